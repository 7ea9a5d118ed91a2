/*
 * Mirrors each added collider as a Box2D body with one sensor fixture, and turns Box2D's contact
 * callbacks into a list of trigger contacts. A step clears that list, brings the bodies to their
 * nodes, runs Box2D and then appends the stays; enters and exits join the same list from the
 * callbacks while this goes on. A collider has no body until the first step after it was added.
 * Contacts find their way back to colliders through the pointer stored in each fixture.
 */
#include "engine/physics/trigger_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/object/node.h"
#include "engine/physics/box_collider_2d.h"

namespace engine {
namespace {

// Sensors only: Box2D resolves nothing, so its iteration counts do not matter.
constexpr int kVelocityIterations = 1;
constexpr int kPositionIterations = 1;

// Relies on Reshape, which stores the collider's address in the fixture it creates.
BoxCollider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<BoxCollider2D*>(fixture->GetUserData().pointer);
}

// The placement last given to Box2D. It is compared exactly, so a collider that did not move costs
// no Box2D call. Position and angle are in the world; half size and center are in the body's own
// frame.
struct Pose {
    b2Vec2 position;
    float angle = 0.0f;
    b2Vec2 halfSize;
    b2Vec2 center;
    friend bool operator==(const Pose&, const Pose&) = default;
};

Pose PoseOf(const BoxCollider2D& collider) {
    const Node& node = collider.GetNode();
    const Vec2 position = node.WorldPosition();
    const Vec2 scale = node.WorldScale();
    // A mirrored node has a negative scale: the size takes its absolute value, while the offset
    // keeps the sign so that the box lands on the mirrored side. With size 2, offset 1 and scale
    // -3, the half size is 3 and the center -3.
    const Vec2 size = collider.Size() * Vec2{std::abs(scale.x), std::abs(scale.y)};
    const Vec2 offset = collider.Offset() * scale;
    return {{position.x, position.y},
            node.WorldRotation() * kDegreesToRadians,
            {size.x * 0.5f, size.y * 0.5f},
            {offset.x, offset.y}};
}

}  // namespace

// Box2D keeps the address of this listener, so the state must not move while its world lives.
struct TriggerWorld::State final : b2ContactListener {
    struct Body {
        BoxCollider2D* collider = nullptr;
        b2Body* body = nullptr;
        b2Fixture* fixture = nullptr;
        Pose pose;
    };

    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<Body> bodies;
    std::vector<TriggerContact> contacts;
    // Contacts that began in this step. AddStays only compares these pointers, to leave out pairs
    // that have just entered.
    std::vector<const b2Contact*> begun;
    bool muted = false;  // bodies going away say nothing

    State() { world.SetContactListener(this); }

    void BeginContact(b2Contact* contact) override { Record(contact, TriggerPhase::Enter); }
    void EndContact(b2Contact* contact) override { Record(contact, TriggerPhase::Exit); }

    void Record(b2Contact* contact, TriggerPhase phase) {
        if (muted) return;
        if (phase == TriggerPhase::Enter) begun.push_back(contact);
        contacts.push_back({ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), phase});
    }

    void DestroyBody(Body& entry) {
        if (!entry.body) return;
        // Box2D calls EndContact from inside DestroyBody for pairs that touch; muting drops those
        // exits.
        muted = true;
        world.DestroyBody(entry.body);
        muted = false;
        entry.body = nullptr;
        entry.fixture = nullptr;
    }

    void Reshape(Body& entry, const Pose& pose) {
        // Ends the old fixture's contacts unmuted: a touching pair records an exit here, and an
        // enter once Box2D finds the new fixture overlapping.
        if (entry.fixture) entry.body->DestroyFixture(entry.fixture);
        b2PolygonShape box;
        // A node scaled to 0 has half size 0, which is no valid polygon, hence the lower bound.
        // The box itself is not turned, as the body carries the angle.
        box.SetAsBox(std::max(pose.halfSize.x, b2_linearSlop), std::max(pose.halfSize.y, b2_linearSlop),
                     pose.center, 0.0f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = true;
        fixture.userData.pointer = reinterpret_cast<uintptr_t>(entry.collider);
        entry.fixture = entry.body->CreateFixture(&fixture);
    }

    void Create(Body& entry, const Pose& pose) {
        b2BodyDef definition;
        // Dynamic from the start: Box2D only pairs bodies of which one is dynamic, and a body that
        // changed type later would lose its contacts and report them again.
        definition.type = b2_dynamicBody;
        definition.position = pose.position;
        definition.angle = pose.angle;
        // Box2D skips contacts whose bodies are all asleep, so a sleeping body moved by
        // SetTransform could miss its overlaps.
        definition.allowSleep = false;
        definition.gravityScale = 0.0f;
        entry.body = world.CreateBody(&definition);
        Reshape(entry, pose);
        entry.pose = pose;
    }

    // Brings the body to where the node is now.
    void Follow(Body& entry) {
        // Only the body goes; the entry stays without one until Remove, and later steps pass it by
        // here.
        if (entry.collider->IsDestroying()) {
            DestroyBody(entry);
            return;
        }
        const Pose pose = PoseOf(*entry.collider);
        if (!entry.body) {
            Create(entry, pose);
        } else if (!(pose == entry.pose)) {
            // A mere move or turn keeps the fixture, and with it the contacts, so a lasting
            // overlap goes on as stays.
            if (pose.halfSize != entry.pose.halfSize || pose.center != entry.pose.center)
                Reshape(entry, pose);
            entry.body->SetTransform(pose.position, pose.angle);
            entry.pose = pose;
        }
        const bool live = entry.collider->IsActiveAndEnabled();
        // Disabling a body ends its contacts with exits, unlike destruction. A new body is created
        // enabled and, if its collider is not live, disabled here before Box2D runs.
        if (entry.body->IsEnabled() != live) entry.body->SetEnabled(live);
    }

    void AddStays() {
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            // Box2D already holds a contact when the bounding boxes overlap; the shapes themselves
            // may still be apart.
            if (!contact->IsTouching()) continue;
            if (std::find(begun.begin(), begun.end(), contact) != begun.end()) continue;
            contacts.push_back(
                {ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), TriggerPhase::Stay});
        }
    }
};

TriggerWorld::TriggerWorld() : _state(std::make_unique<State>()) {}

TriggerWorld::~TriggerWorld() {
    for (State::Body& entry : _state->bodies) _state->DestroyBody(entry);
}

// Leaves the node unread; the next step creates the body from the pose the node has then.
void TriggerWorld::Add(BoxCollider2D& collider) {
    State::Body entry;
    entry.collider = &collider;
    _state->bodies.push_back(entry);
}

void TriggerWorld::Remove(BoxCollider2D& collider) {
    auto& bodies = _state->bodies;
    auto it = std::find_if(bodies.begin(), bodies.end(),
                           [&](const State::Body& b) { return b.collider == &collider; });
    if (it == bodies.end()) return;
    _state->DestroyBody(*it);
    bodies.erase(it);
}

const std::vector<TriggerContact>& TriggerWorld::Step(float seconds) {
    State& state = *_state;
    // Must come before Follow, which can already record exits when it reshapes or disables a body.
    state.contacts.clear();
    state.begun.clear();
    for (State::Body& entry : state.bodies) state.Follow(entry);
    state.world.Step(seconds, kVelocityIterations, kPositionIterations);
    state.AddStays();
    return state.contacts;
}

std::size_t TriggerWorld::ColliderCount() const {
    return _state->bodies.size();
}

std::size_t TriggerWorld::TouchingCount() const {
    std::size_t touching = 0;
    for (const b2Contact* contact = _state->world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) ++touching;
    }
    return touching;
}

}  // namespace engine
