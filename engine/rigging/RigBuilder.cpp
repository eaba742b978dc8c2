/*
 * Has each AimConstraint found under the object choose its target again, on Start and on every
 * Build call, and counts passes even when none is found.
 */
#include "engine/rigging/RigBuilder.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/rigging/AimConstraint.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<RigBuilder>(), true);
}

void RigBuilder::DescribeFields(FieldTableBuilder<RigBuilder>&) {}

void RigBuilder::Start() { Build(); }

void RigBuilder::Build() {
    for (AimConstraint* constraint : gameObject().GetComponentsInChildren<AimConstraint>(true)) constraint->Bind();
    ++buildCount_;
}

}  // namespace Engine
