/*
 * Links one ragdoll part to its neighbours by looking them up on each call and storing no
 * pointers, so a part moved under another manager finds the new one.
 */
#include "engine/ragdoll/RagdollBodyPart.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollManager.h"

namespace Engine {

namespace {
// Registration is a side effect of initialising this constant; the comma expression only supplies
// its value.
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<RagdollBodyPart>(), true);
}  // namespace

void RagdollBodyPart::DescribeFields(FieldTableBuilder<RagdollBodyPart>& t) {
    t.Field("bodyPart", &RagdollBodyPart::bodyPart);
}

RagdollManager* RagdollBodyPart::Manager() const {
    return GetComponentInParent<RagdollManager>(true);
}

int RagdollBodyPart::Index() const {
    RagdollManager* manager = Manager();
    // Also -1 when the manager's list does not hold this part.
    return manager == nullptr ? -1 : manager->IndexOf(*this);
}

Rigidbody* RagdollBodyPart::Body() const {
    return GetComponent<Rigidbody>();
}

Collider* RagdollBodyPart::PartCollider() const {
    return GetComponent<Collider>();
}

}  // namespace Engine
