// The 2D trigger physics of one world: fixed steps of 0.02 s of scaled game time, run in frame
// step 2 (before the frame tick). Each step first moves every collider's body to its node, then
// lets Box2D find the overlaps, then delivers the step's contacts: enters and exits in the order
// they happened, then a stay for every pair that still overlaps and did not enter in this step.
//
// Contacts are collected during the Box2D step and delivered after it, so the physics is
// consistent while components react, and a component may destroy nodes in a callback: a node
// marked for destruction hears nothing more, and its overlaps end without an exit.
//
// Steps are counted from the world's clock in double precision, so a long run neither gains nor
// loses steps to rounded frame deltas; a frame that falls far behind runs at most
// kMaxStepsPerFrame steps and skips the rest (a hitch must not snowball).
//
// The runtime creates one per world; colliders find it with PhysicsSystem::Of(world).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/host/frame_system.h"
#include "engine/object/world_attached.h"

namespace engine {

class BoxCollider2D;
class World;

class PhysicsSystem final : public FrameSystem, public WorldAttached<PhysicsSystem> {
public:
    static constexpr double kStepSeconds = 0.02;
    static constexpr int kMaxStepsPerFrame = 8;

    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    // Runs the steps that the world's clock has made due.
    void StepSimulation(double scaledDeltaSeconds) override;
    // One fixed step, whatever the clock says.
    void Step();

    std::uint64_t StepCount() const { return _steps; }
    std::size_t ColliderCount() const;
    // Pairs of colliders overlapping after the last step.
    std::size_t TouchingCount() const;

private:
    friend class BoxCollider2D;
    void Register(BoxCollider2D& collider);
    void Unregister(BoxCollider2D& collider);

    struct Simulation;
    World& _world;
    std::unique_ptr<Simulation> _simulation;
    std::uint64_t _steps = 0;
};

}  // namespace engine
