#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine {

// A set of targets that a virtual camera frames as one: a camera whose follow or look-at target carries the
// group aims at the group's centre. Only members that exist and have a weight above 0 count.
class TargetGroup final : public Component {
    ENGINE_COMPONENT(TargetGroup)

    struct Member {
        Handle<Transform> target;
        float weight = 1.0f;
        float radius = 0.0f;

        static void DescribeFields(FieldTableBuilder<Member>& t);
    };

    struct GroupBounds {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        glm::vec3 center() const { return (min + max) * 0.5f; }
        glm::vec3 size() const { return max - min; }
    };

    std::vector<Member> targets;

    static void DescribeFields(FieldTableBuilder<TargetGroup>& t);

    // Adds the target, or updates its weight and radius when it is a member already.
    void AddMember(Transform* target, float weight, float radius);
    void RemoveMember(const Transform* target);
    // The member's index, -1 when it is not one.
    int FindMember(const Transform* target) const;
    // No member counts (none left, or every weight 0).
    bool IsEmpty() const;

    // The box around every counting member's sphere (position, radius); a zero box at the group's own
    // position when the group is empty.
    GroupBounds BoundingBox() const;
    // The centre of BoundingBox().
    glm::vec3 Center() const { return BoundingBox().center(); }
    // The members' positions averaged by weight (the group's own position when empty).
    glm::vec3 AveragePosition() const;
};

}  // namespace Engine
