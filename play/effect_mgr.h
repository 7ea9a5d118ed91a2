// Framework::Effect::EffectMgr: particle effects by name, from pools.
//
// An effect is a template "Prefabs/FX/fx_item/" + name whose root carries a particle system.
// Playing a name reuses a sleeping instance of it when there is one, else instantiates the
// template. Each frame, per name, the oldest playing instance is put back to sleep once its
// particles have finished (at most one per name and frame, in the order they were played).
// Sleeping instances are hidden under the pool node. ReleaseAll destroys every instance.
//
// The engine draws in 2D: an effect's depth is kept on its element (always kEffectZ), and only
// the rotation about the z axis turns it.
#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/component_singleton.h"
#include "app/i_common_mgr.h"
#include "engine/object/handle.h"
#include "engine/particles/particle_system.h"

namespace Framework::Effect {

enum class eEffectType : int { EFFECT_TYPE_FIX = 0, EFFECT_TYPE_TARGET_MOVE = 1 };

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    // The unit vector along this one; zero stays zero.
    Vec3 Normalized() const {
        const float length = std::sqrt(x * x + y * y + z * z);
        return length > 0.0f ? Vec3{x / length, y / length, z / length} : Vec3{};
    }
};

// One effect instance: its node (named after the effect) and the particles on the node's root.
class EffectElement {
public:
    engine::Node* ParticleObj() const { return _particleObj.Get(); }
    engine::ParticleSystem* Particles() const { return _particleSystem.Get(); }
    bool AutoRelease() const { return _autoRelease; }
    eEffectType EffectType() const { return _effectType; }
    Vec3 TargetPos() const { return _targetPos; }
    // For EFFECT_TYPE_TARGET_MOVE: the unit vector from where it was played towards the target.
    Vec3 TargetDir() const { return _targetDir; }
    // The node's world position with the effect's depth; zero when the node is gone.
    Vec3 Position() const;

private:
    friend class EffectMgr;
    engine::Handle<engine::ParticleSystem> _particleSystem;
    engine::Handle<engine::Node> _particleObj;
    bool _autoRelease = false;
    eEffectType _effectType = eEffectType::EFFECT_TYPE_FIX;
    Vec3 _targetPos;
    Vec3 _targetDir;
    float _depth = 0.0f;
};

// Where and how an effect plays: by default under the pool node, unturned, full size and fixed.
struct EffectPlacement {
    engine::Node* parent = nullptr;
    Vec3 pos;  // its z is always EffectMgr::kEffectZ
    Vec3 rotate;
    Vec3 scale{1, 1, 1};
    Vec3 targetPos;  // where a target-move effect heads
    eEffectType type = eEffectType::EFFECT_TYPE_FIX;
};

class EffectMgr final : public Misc::ComponentSingleton<EffectMgr>, public Interface::ICommonMgr {
public:
    static constexpr std::string_view kTypeName = "Framework.Effect.EffectMgr";
    std::string_view TypeName() const override { return kTypeName; }

    using Element = std::shared_ptr<EffectElement>;
    static constexpr float kEffectZ = -30.0f;
    static constexpr std::string_view kPoolNodeName = "noParentsEffectPool";

    // Makes the pool node (a child of the manager's node) and the empty pools; ticks each frame.
    void OnCreate() override;
    bool Initialize(engine::Node* parent) override;
    void Terminate() override { ReleaseAll(); }
    // Empty pools again (instances in them are forgotten, not destroyed).
    void Init();

    // Plays `name` as placed; the template says whether its particles loop. Null when the template
    // is missing (logged by the resource manager) or the name is empty.
    Element PlayEffect(std::string_view name, const EffectPlacement& placement);
    // How every caller of the game plays: at `pos`, placed by default.
    Element PlayEffect(std::string_view name, Vec3 pos) {
        EffectPlacement placement;
        placement.pos = pos;
        return PlayEffect(name, placement);
    }
    // Makes sure `count` instances of `name` sleep in its pool, so that the first plays during a
    // stage instantiate nothing.
    void Prewarm(std::string_view name, std::size_t count);
    // Stops and hides it and puts it to sleep (taking it out of the playing effects).
    void StopEffect(const Element& effect, bool bNoResetParent);
    void SetSleepEffect(const Element& effect);
    // Moves the oldest playing effect of that name to sleep as it is, without stopping it.
    void GetAutoReleaseEffect(std::string_view name);
    // Destroys the effect's node.
    void Release(const Element& effect);
    void ReleaseAll();

    // The finished-effect sweep.
    void Tick() override;

    engine::Node* NoParentsEffectPool() const { return noParentsEffectPool.Get(); }
    std::size_t PlayingCount(std::string_view name) const { return CountIn(autoReleaseEffectDic, name); }
    std::size_t SleepingCount(std::string_view name) const { return CountIn(sleepEffectDic, name); }

private:
    // Keyed by the effect name itself: a hash of it could let two names share a pool.
    // Oldest first. The queues stay short (the effects of a few hits), so a vector that keeps its
    // room beats a deque, whose blocks come and go as it cycles.
    using Queue = std::vector<Element>;
    using Pools = std::map<std::string, Queue, std::less<>>;
    static Element PopFront(Queue& queue);
    static std::size_t CountIn(const Pools& pools, std::string_view name);
    static void DestroyAll(Pools& pools);
    Element TakeSleeping(std::string_view name);
    Element MakeElement(std::string_view name);
    void ForgetPlaying(const Element& effect);

    engine::Handle<engine::Node> noParentsEffectPool;
    Pools autoReleaseEffectDic;
    Pools sleepEffectDic;
};

}  // namespace Framework::Effect
