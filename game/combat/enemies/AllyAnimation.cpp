/*
 * At start, hands the configured AnimName to the AnimationController on the same object; where the
 * object has no such component, the name goes unused and nothing is posed.
 */
#include "game/combat/enemies/AllyAnimation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/combat/player/AnimationController.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<AllyAnimation>(), true);
}

void AllyAnimation::DescribeFields(Engine::FieldTableBuilder<AllyAnimation>& t) {
    t.Field("AnimName", &AllyAnimation::AnimName);
}

void AllyAnimation::Start() {
    if (auto* controller = gameObject().GetComponent<AnimationController>()) controller->ChangeAnimStateString(AnimName);
}
