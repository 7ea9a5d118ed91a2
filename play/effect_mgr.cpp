/*
 * Plays named particle effects from two sets of queues, one of playing instances and one of
 * sleeping ones. PlayEffect takes a sleeping instance or makes a new one, places it and queues it
 * as playing; Tick later passes it to StopEffect, which hides it and puts it back to sleep. Both
 * sets are filed under the node's name, so reuse depends on the node keeping the effect's name.
 * Elements hold their nodes by handle, and a null ParticleObj() marks an entry to drop or skip.
 */
#include "play/effect_mgr.h"

#include <algorithm>

#include "app/resource_mgr.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"

namespace Framework::Effect {

Vec3 EffectElement::Position() const {
    const engine::Node* node = _particleObj.Get();
    if (!node) return {};
    const engine::Vec2 position = node->WorldPosition();
    return {position.x, position.y, _depth};
}

void EffectMgr::OnCreate() {
    SetTicking(true);
    noParentsEffectPool = GetWorld().CreateNode(std::string(kPoolNodeName), &GetNode());
    Init();
}

bool EffectMgr::Initialize(engine::Node* parent) {
    if (!ValidateComponent(parent)) return false;
    SetHideFlags(engine::HideFlags::None);
    Init();
    return true;
}

void EffectMgr::Init() {
    autoReleaseEffectDic.clear();
    sleepEffectDic.clear();
}

EffectMgr::Element EffectMgr::PlayEffect(std::string_view name, const EffectPlacement& placement) {
    Element effect = TakeSleeping(name);
    if (!effect) effect = MakeElement(name);
    if (!effect) return nullptr;
    // TakeSleeping and MakeElement return either null or an element with a node, so the node needs
    // no check here.
    engine::Node& node = *effect->ParticleObj();
    effect->_effectType = placement.type;
    effect->_autoRelease = true;
    effect->_targetPos = placement.targetPos;
    effect->_depth = kEffectZ;
    // The caller's z gives way to kEffectZ, while the target's z counts as given: from (0, 0) to a
    // target at (30, 0, 10) the difference is (30, 0, 40), its length 50 and the direction (0.6,
    // 0, 0.8).
    const Vec3 placed{placement.pos.x, placement.pos.y, kEffectZ};
    if (placement.type == eEffectType::EFFECT_TYPE_TARGET_MOVE)
        effect->_targetDir = (placement.targetPos - placed).Normalized();

    node.SetParent(placement.parent);
    // Tests the parent the node really has, so a null placement.parent ends up under the pool
    // node.
    if (!node.Parent()) node.SetParent(noParentsEffectPool.Get());
    // Set after the parent, so that the effect lands on this world point wherever its parent
    // stands.
    node.SetWorldPosition({placed.x, placed.y});
    node.SetLocalRotation(placement.rotate.z);
    node.SetLocalScale({placement.scale.x, placement.scale.y});

    autoReleaseEffectDic[node.Name()].push_back(effect);
    // Shown only once it is placed, so that a reused instance does not appear at its last spot.
    node.SetActive(true);
    if (engine::ParticleSystem* particles = effect->Particles()) particles->Play();
    return effect;
}

void EffectMgr::Prewarm(std::string_view name, std::size_t count) {
    if (name.empty()) return;
    // Room for all of them playing at once, and all asleep again, so that playing them allocates nothing.
    for (auto* lists : {&autoReleaseEffectDic, &sleepEffectDic}) {
        Queue& list = lists->try_emplace(std::string(name)).first->second;
        list.reserve(std::max(list.capacity(), count));
    }
    // Counts up from what already sleeps: with 2 asleep and a count of 5, three are made. A
    // missing template ends the loop at once.
    for (std::size_t sleeping = SleepingCount(name); sleeping < count; ++sleeping) {
        Element effect = MakeElement(name);
        if (!effect) return;
        effect->ParticleObj()->SetActive(false);
        if (engine::ParticleSystem* particles = effect->Particles()) particles->PreloadTexture();
        SetSleepEffect(effect);
    }
}

EffectMgr::Element EffectMgr::PopFront(Queue& queue) {
    Element front = std::move(queue.front());
    queue.erase(queue.begin());
    return front;
}

EffectMgr::Element EffectMgr::TakeSleeping(std::string_view name) {
    const auto pool = sleepEffectDic.find(name);
    if (pool == sleepEffectDic.end()) return nullptr;
    // Instances destroyed with a parent they were played under cannot come back.
    while (!pool->second.empty()) {
        Element effect = PopFront(pool->second);
        if (effect->ParticleObj()) return effect;
    }
    return nullptr;
}

EffectMgr::Element EffectMgr::MakeElement(std::string_view name) {
    engine::Node* node = Resource::ResourceMgr::Instance().GetFXObj(name);
    if (!node) return nullptr;
    auto effect = std::make_shared<EffectElement>();
    effect->_particleObj = node;
    effect->_particleSystem = node->GetComponent<engine::ParticleSystem>();
    return effect;
}

void EffectMgr::Tick() {
    // Only the front of each queue is tested, so an effect that finished early waits for the older
    // ones ahead of it. An instance without a particle system counts as finished.
    for (auto& [name, playing] : autoReleaseEffectDic) {
        while (!playing.empty() && !playing.front()->ParticleObj()) PopFront(playing);
        if (playing.empty()) continue;
        const engine::ParticleSystem* particles = playing.front()->Particles();
        if (particles && particles->IsPlaying()) continue;
        // Holds its own reference, because the queue has already given the element up when
        // StopEffect works on it.
        const Element finished = PopFront(playing);
        StopEffect(finished, false);
    }
}

void EffectMgr::StopEffect(const Element& effect, bool bNoResetParent) {
    if (!effect) return;
    // Done while the node is still there, since its name is the key to the playing queue. For an
    // effect coming from Tick, already popped, this finds nothing.
    ForgetPlaying(effect);
    if (engine::Node* node = effect->ParticleObj()) {
        if (!bNoResetParent) node->SetParent(nullptr);
        // Cleared, so that a reused instance does not start with the last play's particles.
        if (engine::ParticleSystem* particles = effect->Particles()) particles->Stop(true);
        node->SetActive(false);
    }
    SetSleepEffect(effect);
}

void EffectMgr::ForgetPlaying(const Element& effect) {
    const engine::Node* node = effect->ParticleObj();
    if (!node) return;
    const auto pool = autoReleaseEffectDic.find(node->Name());
    if (pool != autoReleaseEffectDic.end()) std::erase(pool->second, effect);
}

void EffectMgr::SetSleepEffect(const Element& effect) {
    engine::Node* node = effect ? effect->ParticleObj() : nullptr;
    if (!node) return;
    Queue& sleeping = sleepEffectDic[node->Name()];
    // An instance may be put to sleep twice; a second entry would let two plays share one node.
    if (std::find(sleeping.begin(), sleeping.end(), effect) == sleeping.end()) sleeping.push_back(effect);
    node->SetParent(noParentsEffectPool.Get());
}

void EffectMgr::GetAutoReleaseEffect(std::string_view name) {
    const auto pool = autoReleaseEffectDic.find(name);
    if (pool == autoReleaseEffectDic.end() || pool->second.empty()) return;
    const Element oldest = PopFront(pool->second);
    SetSleepEffect(oldest);
}

void EffectMgr::Release(const Element& effect) {
    engine::Node* node = effect ? effect->ParticleObj() : nullptr;
    // The queues are left alone: once the node is gone, Tick drops the entry when it reaches the
    // front, and TakeSleeping passes over it.
    if (node) GetWorld().Destroy(*node);
}

void EffectMgr::DestroyAll(Pools& pools) {
    for (auto& [name, effects] : pools) {
        for (const Element& effect : effects) {
            if (engine::Node* node = effect->ParticleObj()) node->GetWorld().Destroy(*node);
        }
    }
    pools.clear();
}

void EffectMgr::ReleaseAll() {
    DestroyAll(sleepEffectDic);
    DestroyAll(autoReleaseEffectDic);
}

std::size_t EffectMgr::CountIn(const Pools& pools, std::string_view name) {
    const auto pool = pools.find(name);
    return pool == pools.end() ? 0 : pool->second.size();
}

}  // namespace Framework::Effect
