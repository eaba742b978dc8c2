/*
 * Keeps a weighted list of targets and reduces it to one box or one point for a camera to aim at.
 * Both reductions and the empty test share one rule for which members count, so the others may
 * stay in the list without influence. When no member counts, the group's own transform position
 * stands in.
 */
#include "engine/camera/TargetGroup.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Engine {

namespace {

[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<TargetGroup>(), true);

// A negative or NaN weight fails the comparison just as 0 does.
bool Counts(const TargetGroup::Member& member) {
    return member.weight > 0.0f && member.target;
}

}  // namespace

void TargetGroup::Member::DescribeFields(FieldTableBuilder<Member>& t) {
    t.Field("target", &Member::target);
    t.Field("weight", &Member::weight);
    t.Field("radius", &Member::radius);
}

void TargetGroup::DescribeFields(FieldTableBuilder<TargetGroup>& t) {
    t.Field("targets", &TargetGroup::targets);
}

void TargetGroup::AddMember(Transform* target, float weight, float radius) {
    if (target == nullptr) {
        return;
    }
    if (const int index = FindMember(target); index >= 0) {
        targets[static_cast<size_t>(index)].weight = weight;
        targets[static_cast<size_t>(index)].radius = radius;
        return;
    }
    targets.push_back(Member{target, weight, radius});
}

void TargetGroup::RemoveMember(const Transform* target) {
    // A null argument removes the members whose handle resolves to null, whereas FindMember
    // answers -1 for null.
    std::erase_if(targets, [target](const Member& member) { return member.target.Get() == target; });
}

int TargetGroup::FindMember(const Transform* target) const {
    if (target == nullptr) {
        return -1;
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].target.Get() == target) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool TargetGroup::IsEmpty() const {
    return std::none_of(targets.begin(), targets.end(), Counts);
}

TargetGroup::GroupBounds TargetGroup::BoundingBox() const {
    GroupBounds bounds;
    bool any = false;
    for (const Member& member : targets) {
        if (!Counts(member)) {
            continue;
        }
        const glm::vec3 position = member.target->position();
        // A negative radius is taken as 0, because it would otherwise turn the member's box inside
        // out.
        const glm::vec3 extent(std::max(0.0f, member.radius));
        // The first counting member replaces the default box; merging into it would always pull
        // the world origin in. Weights do not shift the result: members at x = 0 (radius 1) and x
        // = 10 (radius 3) span -1 to 13, centre 6.
        if (!any) {
            bounds.min = position - extent;
            bounds.max = position + extent;
            any = true;
        } else {
            bounds.min = glm::min(bounds.min, position - extent);
            bounds.max = glm::max(bounds.max, position + extent);
        }
    }
    if (!any) {
        bounds.min = bounds.max = transform().position();
    }
    return bounds;
}

glm::vec3 TargetGroup::AveragePosition() const {
    glm::vec3 sum(0.0f);
    float totalWeight = 0.0f;
    for (const Member& member : targets) {
        if (Counts(member)) {
            sum += member.target->position() * member.weight;
            totalWeight += member.weight;
        }
    }
    // With weights 1 and 3 at x = 0 and x = 10 the sum is 30 and the average 7.5.
    return totalWeight > 0.0f ? sum / totalWeight : transform().position();
}

}  // namespace Engine
