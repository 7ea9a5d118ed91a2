/*
 * Reads a box trigger's settings from a template and ties the collider to its world's
 * PhysicsSystem, registering it on creation and unregistering it on destruction. ReactsTo then
 * decides which partners' contacts the node's components hear.
 */
#include "engine/physics/box_collider_2d.h"

#include <algorithm>

#include "engine/object/attribute_reader.h"
#include "engine/object/world.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

std::vector<std::string> SplitTags(std::string_view text) {
    std::vector<std::string> tags;
    std::size_t start = 0;
    // Without a further comma, `comma` is the text's size and `start` moves one past it, which
    // ends the loop. Blank entries are dropped: "Goal, ,Wall" gives Goal and Wall.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view tag = text.substr(start, comma - start);
        while (!tag.empty() && tag.front() == ' ') tag.remove_prefix(1);
        while (!tag.empty() && tag.back() == ' ') tag.remove_suffix(1);
        if (!tag.empty()) tags.emplace_back(tag);
        start = comma + 1;
    }
    return tags;
}

}  // namespace

Status BoxCollider2D::Configure(AttributeReader& attributes) {
    bool trigger = true;
    std::string reactTo;
    for (Status status :
         {attributes.Read("w", _size.x), attributes.Read("h", _size.y), attributes.Read("offset", _offset),
          attributes.Read("trigger", trigger), attributes.Read("reactTo", reactTo)}) {
        if (!status) return status;
    }
    if (!trigger)
        return attributes.ErrorAt("trigger", "only trigger colliders are supported (trigger=\"true\")");
    if (_size.x <= 0.0f || _size.y <= 0.0f)
        return attributes.ErrorAt("w", "a collider needs a width and height above 0");
    _reactTo = SplitTags(reactTo);
    return Status::Success();
}

void BoxCollider2D::OnCreate() {
    // A world without a physics system is allowed; the collider then registers nowhere, and
    // OnDestroy makes the same check.
    if (PhysicsSystem* physics = PhysicsSystem::Of(GetWorld())) physics->Register(*this);
}

void BoxCollider2D::OnDestroy() {
    if (PhysicsSystem* physics = PhysicsSystem::Of(GetWorld())) physics->Unregister(*this);
}

// Tags must match exactly, case included.
bool BoxCollider2D::ReactsTo(std::string_view tag) const {
    return _reactTo.empty() || std::find(_reactTo.begin(), _reactTo.end(), tag) != _reactTo.end();
}

}  // namespace engine
