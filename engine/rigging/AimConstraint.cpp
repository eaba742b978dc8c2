/*
 * Turns the object toward a target that Bind picks from the sources; LateUpdate reads only the
 * bound handle and does nothing once that target is gone.
 */
#include "engine/rigging/AimConstraint.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<AimConstraint>(), true);
}

void AimConstraint::DescribeFields(FieldTableBuilder<AimConstraint>& t) {
    t.Field("sources", &AimConstraint::sources);
    t.Field("weight", &AimConstraint::weight);
}

void AimConstraint::Bind() {
    bound_.Reset();
    for (const auto& source : sources) {
        if (source) {
            bound_ = source;
            return;
        }
    }
}

void AimConstraint::LateUpdate() {
    Transform* target = bound_.Get();
    if (target == nullptr || weight <= 0.0f) return;
    const glm::vec3 to = target->position() - transform().position();
    const float length = glm::length(to);
    // Coinciding positions give no direction, and dividing by a zero length would yield NaN.
    if (length <= 1e-5f) return;
    const glm::vec3 d = to / length;
    // The up vector must not be parallel to d: for d = (0, 1, 0) the Z axis takes over.
    const glm::vec3 up = std::abs(d.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::quat aimed = glm::quatLookAtLH(d, up);
    transform().SetRotation(glm::slerp(transform().rotation(), aimed, std::clamp(weight, 0.0f, 1.0f)));
}

}  // namespace Engine
