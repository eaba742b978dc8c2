#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

// Animator state names the wrapper can jump to by value.
enum class AnimState {
    Idle = 0,
    RifleSprintStart = 1,
    RifleSprintLoop = 2,
    RifleWalkStop = 3,
    FiretoCrouch = 4,
    CrouchtoFire = 5,
    RifleCrouchLoop = 6,
    Crawl_Start = 7,
    Crawl_Stop = 8,
    Jump = 9,
    Dead = 10,
    SprintStopPB = 11,
    VaultPB = 12,
    PaintballDead = 13,
};

template <>
struct Engine::EnumTraits<AnimState> {
    static constexpr EnumEntry<AnimState> kEntries[] = {
        {AnimState::Idle, "Idle"},
        {AnimState::RifleSprintStart, "RifleSprintStart"},
        {AnimState::RifleSprintLoop, "RifleSprintLoop"},
        {AnimState::RifleWalkStop, "RifleWalkStop"},
        {AnimState::FiretoCrouch, "FiretoCrouch"},
        {AnimState::CrouchtoFire, "CrouchtoFire"},
        {AnimState::RifleCrouchLoop, "RifleCrouchLoop"},
        {AnimState::Crawl_Start, "Crawl_Start"},
        {AnimState::Crawl_Stop, "Crawl_Stop"},
        {AnimState::Jump, "Jump"},
        {AnimState::Dead, "Dead"},
        {AnimState::SprintStopPB, "SprintStopPB"},
        {AnimState::VaultPB, "VaultPB"},
        {AnimState::PaintballDead, "PaintballDead"},
    };
};

// Drives a character's animator by state and trigger names, skipping a replay of the state already
// played and a refire of the trigger fired last.
class AnimationController : public Engine::Behaviour {
    ENGINE_COMPONENT(AnimationController)

public:
    // The instance created last.
    static AnimationController* animationController();

    float speed = 1.0f;
    Engine::Handle<Engine::Animator> animAll;
    AnimState currAnimState = AnimState::Idle;
    std::string currentState;
    std::string triggerState;
    float currSpeed = 0.0f;
    int randomAnimInt = 0;

    static void DescribeFields(Engine::FieldTableBuilder<AnimationController>& t);

    // Fires the trigger named `state` unless `trigger` equals the last one fired here; sets root motion.
    void AnyStateAnimControl(std::string_view state, std::string_view trigger, bool rootmotion);
    void ChangeAnimStateString(std::string_view newState);
    // Plays one of two states at random (even odds) unless either is the one played last.
    void ChangeAnimStateStringRandom(std::string_view newState, std::string_view newState2);
    // t[0]: a bool (play); t[1..]: state names (std::string or const char*).
    void ChangeAnimStateStringRandom(const std::vector<std::any>& t);
    void ChangeAnimState(AnimState state);
    void AnimeStart();
    // Eases the animator float "Value" towards 0 or 1 in steps of 0.01 s of real time.
    Engine::Routine BlendTreeAnimControl(float value, float time);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TakeAnimator();
};
