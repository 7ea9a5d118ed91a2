// An engine system that belongs to one world (audio, physics): the components of that world reach
// it through System::Of(world), so several runtimes in one process (tests) never share one.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

class World;

template <typename System>
class WorldAttached {
public:
    // The system attached to `world`, or null when the world has none (a bare test world).
    static System* Of(const World& world) {
        for (const auto& [owner, system] : Registry()) {
            if (owner == &world) return static_cast<System*>(system);
        }
        return nullptr;
    }

    WorldAttached(const WorldAttached&) = delete;
    WorldAttached& operator=(const WorldAttached&) = delete;

protected:
    explicit WorldAttached(const World& world) { Registry().emplace_back(&world, this); }
    ~WorldAttached() {
        std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
    }

private:
    // Kept as the base pointer: the system is not fully built while it registers.
    static std::vector<std::pair<const World*, WorldAttached*>>& Registry() {
        static std::vector<std::pair<const World*, WorldAttached*>> registry;
        return registry;
    }
};

}  // namespace engine
