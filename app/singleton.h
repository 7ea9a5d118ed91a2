// Framework::Misc::Singleton<T>: a plain manager object with no scene node, created on first
// access. T declares `static constexpr std::string_view kTypeName` (its full type name), which the
// release line names.
#pragma once

#include <memory>
#include <string>

#include "engine/core/log.h"

namespace Framework::Misc {

template <typename T>
class Singleton {
public:
    // The registered instance; created and registered first if there is none.
    static T& Instance() {
        if (!_instance) _instance.reset(new T());
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

    // Disposes and forgets the instance, logging "<type> Destroy!"; nothing if there is none.
    static void ReleaseComponent() {
        if (!_instance) return;
        std::unique_ptr<T> released = std::move(_instance);
        released->Dispose();
        engine::LogInfo(std::string(T::kTypeName) + " Destroy!");
    }

    void Dispose() { Dispose(true); }
    virtual void Dispose(bool /*disposing*/) { m_bDisposed = true; }
    bool IsDisposed() const { return m_bDisposed; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
    bool m_bDisposed = false;
};

}  // namespace Framework::Misc
