#include "engine/physics/physics_system.h"

#include <cmath>

#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/trigger_world.h"

namespace engine {
namespace {

// A step is due once the clock is within this of its time: the world's clock is a sum of
// frame deltas, exact to far better than a microsecond.
constexpr double kClockSlack = 1e-7;

bool Gone(const BoxCollider2D& collider) {
    return collider.IsDestroying();
}

// Hands one side of a contact to the components of `self`'s node, stopping as soon as either
// node is marked for destruction by a handler.
void Deliver(const BoxCollider2D& self, const BoxCollider2D& other, TriggerPhase phase) {
    if (!self.ReactsTo(other.GetNode().Tag())) return;
    Node& node = self.GetNode();
    Node& partner = other.GetNode();
    // By index: a handler may add components to the node.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        if (Gone(self) || Gone(other)) return;
        Component& component = node.ComponentAt(i);
        if (component.IsDestroying()) continue;
        switch (phase) {
            case TriggerPhase::Enter:
                component.OnTriggerEnter(partner);
                break;
            case TriggerPhase::Stay:
                component.OnTriggerStay(partner);
                break;
            case TriggerPhase::Exit:
                component.OnTriggerExit(partner);
                break;
        }
    }
}

}  // namespace

struct PhysicsSystem::Simulation {
    TriggerWorld triggers;
};

PhysicsSystem::PhysicsSystem(World& world)
    : WorldAttached(world), _world(world), _simulation(std::make_unique<Simulation>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Register(BoxCollider2D& collider) {
    _simulation->triggers.Add(collider);
}

void PhysicsSystem::Unregister(BoxCollider2D& collider) {
    _simulation->triggers.Remove(collider);
}

std::size_t PhysicsSystem::ColliderCount() const {
    return _simulation->triggers.ColliderCount();
}

std::size_t PhysicsSystem::TouchingCount() const {
    return _simulation->triggers.TouchingCount();
}

void PhysicsSystem::StepSimulation(double /*scaledDeltaSeconds*/) {
    // The frame's delta is already in the world's clock, which counts without rounding drift.
    const auto due =
        static_cast<std::uint64_t>(std::floor(_world.Time().Time() / kStepSeconds + kClockSlack));
    if (due <= _steps) return;
    if (due - _steps > kMaxStepsPerFrame) _steps = due - kMaxStepsPerFrame;
    while (_steps < due) Step();
}

void PhysicsSystem::Step() {
    ++_steps;
    const std::vector<TriggerContact>& contacts =
        _simulation->triggers.Step(static_cast<float>(kStepSeconds));
    for (const TriggerContact& contact : contacts) {
        const BoxCollider2D* a = contact.a.Get();
        const BoxCollider2D* b = contact.b.Get();
        if (!a || !b || Gone(*a) || Gone(*b)) continue;
        Deliver(*a, *b, contact.phase);
        Deliver(*b, *a, contact.phase);
    }
}

}  // namespace engine
