/*
 * Answers what the canvas groups above an object allow and how far they fade it, by walking from
 * the object up to its root. Nothing is cached, so a changed group or parent counts at the next
 * query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

template <class Fn>
void ForEachGroup(const GameObject& object, Fn&& fn) {
    // A false from fn ends the whole walk, ancestors included, not just the current object.
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !fn(*group)) {
                return;
            }
        }
    }
}

}  // namespace

void CanvasGroup::DescribeFields(FieldTableBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha_);
    t.Field("interactable", &CanvasGroup::interactable_);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.interactable_;
        // Stopping at the first refusal matters: a permissive group higher up would otherwise
        // overwrite false with true.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.blocksRaycasts_;
        return allowed;
    });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. With no enabled group the result
        // stays 1.
        alpha *= group.alpha_;
        return true;
    });
    return alpha;
}

}  // namespace Engine::UI
