/*
 * Passes a component's requests on to the world of its node, which keeps the tick list and runs
 * the routines under the component's id. Node::AddComponent sets _node before OnCreate, so these
 * calls work from OnCreate onwards but not in a constructor.
 */
#include "engine/object/component.h"

#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"

namespace engine {

// The world's tick list holds raw pointers, so a ticking component must leave it before its memory
// goes.
Component::~Component() {
    if (_ticking && _node) _node->GetWorld().SetTicking(*this, false);
}

World& Component::GetWorld() const {
    return _node->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _node->ActiveInHierarchy();
}

bool Component::IsDestroying() const {
    return _destroying || _node->IsDestroying();
}

Status Component::Configure(AttributeReader& /*attributes*/) {
    return Status::Success();
}

// World::SetTicking appends on every enable; without this test a repeated call would tick the
// component twice a frame.
void Component::SetTicking(bool ticking) {
    if (ticking != _ticking) GetWorld().SetTicking(*this, ticking);
}

void Component::StartRoutine(std::string name, Routine routine) {
    GetWorld().Routines().Start(*this, TypeName(), std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    GetWorld().Routines().Stop(Id(), name);
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(Id());
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return GetWorld().Routines().IsRunning(Id(), name);
}

}  // namespace engine
