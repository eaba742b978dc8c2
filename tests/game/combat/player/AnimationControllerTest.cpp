/*
 * Runs the animation wrapper against a real Animator whose controller is parsed from a small JSON
 * document. The wrapper remembers the last trigger and the last state it played, and several tests
 * exploit this: they move the Animator back to Idle behind its back, repeat the request and expect
 * it to be ignored. States played directly are visible at once, while triggers need stepped frames
 * before their transition has taken effect.
 */
#include "game/combat/player/AnimationController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldReadContext.h"
#include "engine/core/GameObject.h"
#include "tests/game/flow/GameFlowTestFixture.h"

namespace {

// Only Walk and Stop can be reached through triggers, from any state. Run, Dead and Blend Tree
// have no transition leading to them, so they start only when played directly by name.
constexpr const char* kCharacter = R"({ "type": "AnimatorController", "fields": {
  "parameters": [ { "name": "Walk", "type": "Trigger" }, { "name": "Stop", "type": "Trigger" },
                  { "name": "Value", "type": "Float" } ],
  "layers": [ { "name": "Base Layer", "defaultState": "Idle",
    "states": [ { "name": "Idle", "length": 1, "loop": true }, { "name": "Walk", "length": 1, "loop": true },
                { "name": "Stop", "length": 1, "loop": true }, { "name": "Run", "length": 1, "loop": true },
                { "name": "Dead", "length": 1 }, { "name": "Blend Tree", "length": 1, "loop": true } ],
    "transitions": [
      { "from": "AnyState", "to": "Walk", "conditions": [ { "parameter": "Walk" } ] },
      { "from": "AnyState", "to": "Stop", "conditions": [ { "parameter": "Stop" } ] } ] } ] } })";

class AnimationControllerTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        auto controller = std::make_shared<Engine::AnimatorController>();
        Engine::FieldReadContext context("Character.json");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // controller that was not read.
        ASSERT_TRUE(controller->ReadDocument(nlohmann::json::parse(kCharacter), context));
        character_ = Engine::GameObject::Create("Character");
        animator_ = character_->AddComponent<Engine::Animator>();
        // The Animator has its controller before the wrapper is added to the same object, so the
        // wrapper finds it ready when it starts.
        animator_->SetController(controller);
        wrapper_ = character_->AddComponent<AnimationController>();
        StepFrames(1);
    }

    bool Playing(const char* state) const { return animator_->GetCurrentAnimatorStateInfo(0).IsName(state); }

    Engine::GameObject* character_ = nullptr;
    Engine::Animator* animator_ = nullptr;
    AnimationController* wrapper_ = nullptr;
};

TEST_F(AnimationControllerTest, TheLatestWrapperIsTheSharedOneAndStartsIdle) {
    EXPECT_EQ(AnimationController::animationController(), wrapper_);
    EXPECT_EQ(wrapper_->currAnimState, AnimState::Idle);
    EXPECT_EQ(wrapper_->animAll.Get(), animator_);
}

TEST_F(AnimationControllerTest, ATriggerFiresOnceInARowAndAgainAfterAnother) {
    wrapper_->AnyStateAnimControl("Walk", "Walk", false);
    StepFrames(2);
    EXPECT_TRUE(Playing("Walk"));

    // Goes past the wrapper, which still holds Walk as its last trigger. The next request
    // therefore counts as a repeat and Idle keeps playing.
    animator_->Play("Idle");
    wrapper_->AnyStateAnimControl("Walk", "Walk", false);
    StepFrames(2);
    EXPECT_TRUE(Playing("Idle"));  // the repeat was ignored

    // The third argument ends up in the Animator's applyRootMotion, which can be read before any
    // frame is stepped.
    wrapper_->AnyStateAnimControl("Stop", "Stop", true);
    EXPECT_TRUE(animator_->applyRootMotion);
    StepFrames(2);
    EXPECT_TRUE(Playing("Stop"));
    // Stop came in between, so Walk is no longer the last trigger and fires again.
    wrapper_->AnyStateAnimControl("Walk", "Walk", false);
    StepFrames(2);
    EXPECT_TRUE(Playing("Walk"));
    EXPECT_EQ(wrapper_->triggerState, "Walk");
}

TEST_F(AnimationControllerTest, TheStringVariantsSkipTheStatePlayedLast) {
    wrapper_->ChangeAnimStateString("Run");
    EXPECT_TRUE(Playing("Run"));
    animator_->Play("Idle");
    wrapper_->ChangeAnimStateString("Run");
    EXPECT_TRUE(Playing("Idle"));

    // The wrapper still regards Run as current, so the call does nothing at all, whichever of the
    // two names would have been drawn.
    wrapper_->ChangeAnimStateStringRandom("Walk", "Run");
    EXPECT_TRUE(Playing("Idle"));  // one of the two is the current state

    wrapper_->ChangeAnimStateStringRandom("Walk", "Stop");
    // The draw is random, so the expectation follows randomAnimInt: 0 stands for the first name,
    // anything else for the second.
    EXPECT_TRUE(Playing(wrapper_->randomAnimInt == 0 ? "Walk" : "Stop"));
    EXPECT_EQ(wrapper_->currentState, wrapper_->randomAnimInt == 0 ? "Walk" : "Stop");
}

TEST_F(AnimationControllerTest, WithoutAnAnimatorTheStringVariantsDoNothing) {
    // This object has no Animator, so both calls must return without playing or recording a state.
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    auto* wrapper = bare->AddComponent<AnimationController>();
    wrapper->ChangeAnimStateString("Run");
    wrapper->ChangeAnimStateStringRandom("Walk", "Run");
    EXPECT_EQ(wrapper->currentState, "");
}

TEST_F(AnimationControllerTest, TheListVariantPlaysOnlyWhenItsFirstElementIsTrue) {
    animator_->Play("Idle");
    // The choice among the names is random, so the call is repeated to keep a lucky draw from
    // hiding a flag that is ignored.
    for (int i = 0; i < 10; ++i) {
        wrapper_->ChangeAnimStateStringRandom({false, std::string("Walk"), std::string("Run")});
        EXPECT_TRUE(Playing("Idle"));
    }
    EXPECT_EQ(wrapper_->currentState, "");
    // With a single name after the flag the draw can have only one result.
    wrapper_->ChangeAnimStateStringRandom({true, std::string("Run")});
    EXPECT_TRUE(Playing("Run"));
    EXPECT_EQ(wrapper_->currentState, "Run");
}

TEST_F(AnimationControllerTest, ChangeAnimStatePlaysTheStateNamedAfterTheValue) {
    wrapper_->ChangeAnimState(AnimState::Dead);
    EXPECT_EQ(wrapper_->currAnimState, AnimState::Dead);
    EXPECT_TRUE(Playing("Dead"));
    // The test document has no state for this value, so the check is limited to the enum the
    // wrapper keeps.
    wrapper_->AnimeStart();
    EXPECT_EQ(wrapper_->currAnimState, AnimState::RifleSprintStart);
}

TEST_F(AnimationControllerTest, TheBlendTreeRoutineEasesValueToItsEnd) {
    // The routine runs up to its first wait inside StartCoroutine, which is why the blend tree
    // already plays before any frame is stepped.
    wrapper_->StartCoroutine(wrapper_->BlendTreeAnimControl(1.0f, 30.0f));
    EXPECT_TRUE(Playing("Blend Tree"));
    StepSeconds(2.0);
    // The value eases towards 1, so the check asks for more than 0.99 and not for equality. The
    // routine must also have ended by itself within the two seconds.
    EXPECT_GT(animator_->GetFloat("Value"), 0.99f);
    EXPECT_EQ(wrapper_->RunningRoutineCount(), 0);
}

}  // namespace
