// A 2D box trigger: reports overlaps with other colliders to the components of its node through
// Component::OnTriggerEnter, OnTriggerStay (once per physics step while they overlap, from the
// step after the enter) and OnTriggerExit.
//
// Template settings:
//   <BoxCollider2D w="90" h="90" offset="0,0" trigger="true" reactTo="Goal"/>
// The box is `w` by `h` around the node's position plus `offset`, in the node's units, and turns
// and scales with the node. `reactTo` lists the partner tags (comma separated) whose contacts
// this node's components hear; empty hears every partner. Only triggers exist: trigger="false"
// is refused. A collider on an inactive node, or disabled, touches nothing; overlaps it had end
// with an exit. A destroyed collider's overlaps end without one.
//
// Colliders are Box2D sensors. Box2D makes no contact between two bodies that are not dynamic, so
// every collider has a dynamic body (no gravity, never asleep) that the physics moves to its node
// at every step: a moving note and a still zone touch like any other pair.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

class BoxCollider2D final : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.Physics.BoxCollider2D";
    std::string_view TypeName() const override { return kTypeName; }

    BoxCollider2D() = default;
    BoxCollider2D(Vec2 size, Vec2 offset = {}) : _size(size), _offset(offset) {}

    Status Configure(AttributeReader& attributes) override;
    void OnCreate() override;
    void OnDestroy() override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    // The partner tags this node reacts to; empty: every partner.
    const std::vector<std::string>& ReactTo() const { return _reactTo; }
    void SetReactTo(std::vector<std::string> tags) { _reactTo = std::move(tags); }
    bool ReactsTo(std::string_view tag) const;

private:
    Vec2 _size{1.0f, 1.0f};
    Vec2 _offset;
    std::vector<std::string> _reactTo;
};

}  // namespace engine
