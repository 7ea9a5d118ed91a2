// Identity of engine objects (nodes and components) that outlives them.
//
// Every object takes a slot in one registry when it is constructed and frees it when it is
// destroyed; the slot's generation counts up on every reuse, so an id taken before a destruction
// never resolves to a later occupant. This is what makes Handle<T> safe across frames.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    ObjectId Id() const { return _id; }

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The live object with this id, or null once it is gone.
    static Object* Resolve(ObjectId id);
    // Number of live objects; tests use it to prove nothing leaks across a reload.
    static std::size_t LiveCount();

protected:
    Object();
    virtual ~Object();

private:
    ObjectId _id;
};

}  // namespace engine
