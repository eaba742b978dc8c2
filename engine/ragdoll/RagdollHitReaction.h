#pragma once

#include <glm/vec3.hpp>

#include "engine/ragdoll/BodyPart.h"

namespace Engine {

// One hit taken by a ragdoll, as recorded: which part, the impulse, its direction (unit length, zero for a
// zero impulse), when (scaled game time) and whether it threw the whole body (a full ragdoll) or only made
// the animated body react.
struct RagdollHitReaction {
    int partIndex = -1;
    BodyPart bodyPart = BodyPart::Spine;
    glm::vec3 force{0.0f};
    glm::vec3 direction{0.0f};
    float timeSec = 0.0f;
    bool fullRagdoll = false;
};

}  // namespace Engine
