/*
 * Plays animator states and triggers by name for the object it sits on, and remembers the last
 * names used so that repeated requests can be dropped. Awake takes the object's Animator and
 * publishes the instance in the framework scope, where the static accessor finds it until
 * OnDestroy withdraws it. Played names are kept in currentState, triggers in triggerState and enum
 * states in currAnimState; the three records are independent, so a change through one does not
 * update the others. The blend routine bypasses all three and drives the animator's "Value" float
 * over time.
 */
#include "game/combat/player/AnimationController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/util/MathUtil.h"
#include "engine/util/Random.h"
#include "framework/core/FrameworkScope.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<AnimationController>(), true);

struct LatestController {
    Engine::Handle<AnimationController> instance;
};

// A list entry as text: std::string, const char* or std::string_view; empty otherwise.
std::string TextOf(const std::any& value) {
    // any_cast matches only the exact stored type, so each text type needs its own attempt; a
    // string literal put into std::any is held as const char*.
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    if (const auto* text = std::any_cast<const char*>(&value))
        return *text != nullptr ? std::string(*text) : std::string();
    if (const auto* text = std::any_cast<std::string_view>(&value))
        return std::string(*text);
    return {};
}

}  // namespace

AnimationController* AnimationController::animationController() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<LatestController>().instance.Get();
}

void AnimationController::DescribeFields(Engine::FieldTableBuilder<AnimationController>& t) {
    t.Field("speed", &AnimationController::speed);
    t.Field("animAll", &AnimationController::animAll);
}

void AnimationController::Awake() {
    TakeAnimator();
    CorvaneGames::Pellmark::FrameworkScope::Get<LatestController>().instance = Engine::Handle(this);
}

void AnimationController::Start() {
    TakeAnimator();
    currAnimState = AnimState::Idle;
    currSpeed = speed;
}

void AnimationController::OnDestroy() {
    auto* latest = CorvaneGames::Pellmark::FrameworkScope::Find<LatestController>();
    // If A wakes before B, destroying A must leave B published, hence the identity check.
    if (latest != nullptr && latest->instance.Get() == this)
        latest->instance.Reset();
}

void AnimationController::TakeAnimator() {
    // Replaces any animAll value set through the field table.
    animAll = Engine::Handle(gameObject().GetComponent<Engine::Animator>());
}

void AnimationController::AnyStateAnimControl(std::string_view state, std::string_view trigger, bool rootmotion) {
    // Only `trigger` is compared: ("Run", "a") followed by ("Walk", "a") fires "Run" and drops
    // "Walk".
    if (trigger == triggerState)
        return;
    triggerState = std::string(trigger);
    Engine::Animator* animator = animAll.Get();
    if (animator == nullptr)
        return;
    animator->SetTrigger(state);
    animator->applyRootMotion = rootmotion;
}

void AnimationController::ChangeAnimStateString(std::string_view newState) {
    Engine::Animator* animator = animAll.Get();
    if (newState == currentState || animator == nullptr)
        return;
    animator->Play(newState);
    currentState = std::string(newState);
}

void AnimationController::ChangeAnimStateStringRandom(std::string_view newState, std::string_view newState2) {
    Engine::Animator* animator = animAll.Get();
    if (currentState == newState || currentState == newState2 || animator == nullptr)
        return;
    // The upper bound is exclusive, so pick is 0 or 1.
    const int pick = Engine::Random::Range(0, 2);
    const std::string_view chosen = pick == 0 ? newState : newState2;
    animator->Play(chosen);
    currentState = std::string(chosen);
    randomAnimInt = pick;
}

void AnimationController::ChangeAnimStateStringRandom(const std::vector<std::any>& t) {
    if (t.size() < 2)
        return;
    // The pointer form of any_cast gives null instead of throwing, so a first entry that is not a
    // bool counts as play = false.
    const auto* playFlag = std::any_cast<bool>(&t[0]);
    const bool play = playFlag != nullptr && *playFlag;
    const int index = Engine::Random::Range(1, static_cast<int>(t.size()));
    const std::string wanted = TextOf(t[static_cast<size_t>(index)]);
    // The first entry with that text (normally the drawn one itself).
    std::string name = wanted;
    for (size_t i = 1; i < t.size(); ++i) {
        if (TextOf(t[i]) == wanted) {
            name = TextOf(t[i]);
            break;
        }
    }
    TakeAnimator();
    Engine::Animator* animator = animAll.Get();
    if (!play || animator == nullptr)
        return;
    if (name != currentState)
        currentState = name;
    // Unlike the other string methods, this one calls Play even when the drawn name is already
    // current.
    animator->Play(name);
}

void AnimationController::ChangeAnimState(AnimState state) {
    currAnimState = state;
    if (Engine::Animator* animator = animAll.Get())
        animator->Play(Engine::EnumName(state));
}

// Records the state only; nothing is played.
void AnimationController::AnimeStart() { currAnimState = AnimState::RifleSprintStart; }

Engine::Routine AnimationController::BlendTreeAnimControl(float value, float time) {
    if (Engine::Animator* animator = animAll.Get())
        animator->Play("Blend Tree");
    while (true) {
        // Fetched again on each pass because the animator can disappear during the wait.
        Engine::Animator* animator = animAll.Get();
        if (animator == nullptr)
            co_return;
        const float current = animator->GetFloat("Value");
        if ((value == 0.0f && current - 0.0f < 0.01f) || (value == 1.0f && 1.0f - current < 0.01f)) {
            Engine::Log::Info("BlendTreeAnimControl finished at " + std::to_string(current));
            co_return;
        }
        if (value == 0.0f || value == 1.0f) {
            // The step is a fraction of the remaining gap, clamped so it cannot overshoot: with
            // value 1, time 10 and a 0.02 s frame, 0 moves to 0.2 and then to 0.36. Unscaled time
            // keeps the easing independent of the game's time scale.
            const float next =
                current + (value - current) * Engine::MathUtil::Clamp01(time * Engine::Time::UnscaledDeltaTime());
            animator->SetFloat("Value", next);
        }
        Engine::Log::Info("BlendTreeAnimControl Value " + std::to_string(animator->GetFloat("Value")));
        co_await Engine::WaitForSecondsRealtime{0.01f};
    }
}
