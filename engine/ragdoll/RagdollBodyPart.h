#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/ragdoll/BodyPart.h"

namespace Engine {

class Collider;
class RagdollManager;
class Rigidbody;

// Marks one part of a character's ragdoll: an object with its collider and rigid body, under the object that
// carries the RagdollManager. Hit zones find it on the struck collider's object to learn which part was hit.
class RagdollBodyPart final : public Behaviour {
    ENGINE_COMPONENT(RagdollBodyPart)

    BodyPart bodyPart = BodyPart::Spine;

    static void DescribeFields(FieldTableBuilder<RagdollBodyPart>& t);

    // The nearest ragdoll manager at or above the part (none when there is none).
    RagdollManager* Manager() const;
    // Its place in the manager's part list; -1 without a manager.
    int Index() const;
    Rigidbody* Body() const;
    Collider* PartCollider() const;
};

}  // namespace Engine
