// A weak reference to a node or component: reads as none once its object has been destroyed
// (at the end of the frame in which it was marked), never as a dangling pointer.
#pragma once

#include <type_traits>

#include "engine/core/object_id.h"

namespace engine {

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : _id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}

    // The object, or null when it is gone or the handle was never set.
    T* Get() const { return static_cast<T*>(Object::Resolve(_id)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a._id == b._id; }

private:
    ObjectId _id;
};

}  // namespace engine
