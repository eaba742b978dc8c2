/*
 * Drives an Animator through whole frames and checks its states, times, events and log lines. The
 * main fixture puts an Animator with the kHero controller and an EventRecorder on one object; a
 * test sets parameters, steps the runtime and reads layer 0 back through Current. Transitions are
 * taken by the next step, while Play and CrossFade act at once. The frame counts in the tests
 * follow from the clip lengths and event times in kHero, so the two must change together. The last
 * fixture loads controllers from files in a temporary folder instead.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "support/TempPaths.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/assets/FieldReadContext.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

// The animator played by the frame loop at 120 frames a second.
namespace Engine {
namespace {

// Details the tests lean on: Open lists its events out of time order, Walk may restart itself from
// AnyState while Idle may not, Nobody has no handler, and Draw exists only on the second layer.
constexpr const char* kHero = R"({ "type": "AnimatorController", "fields": {
  "parameters": [
    { "name": "Walk", "type": "Trigger" }, { "name": "Stop", "type": "Trigger" },
    { "name": "open", "type": "Bool" }, { "name": "Speed", "type": "Float", "defaultFloat": 1 },
    { "name": "Hits", "type": "Int" } ],
  "layers": [ { "name": "Base Layer", "defaultState": "Idle",
    "states": [
      { "name": "Idle", "length": 1, "loop": true },
      { "name": "Walk", "length": 0.5, "loop": true, "tag": "Moving", "speedParameter": "Speed",
        "events": [ { "time": 0.26, "functionName": "OnStep", "floatParameter": 2.5 } ] },
      { "name": "Open", "length": 1, "tag": "Opened",
        "events": [ { "time": 1, "functionName": "OnOpened", "intParameter": 7 },
                    { "time": 0, "functionName": "OnOpenStart" },
                    { "time": 0.5, "functionName": "OnHalf", "stringParameter": "half" },
                    { "time": 0.5, "functionName": "OnWhole" } ] },
      { "name": "Closed", "length": 1 },
      { "name": "Hit", "length": 0.4, "events": [ { "time": 0.1, "functionName": "Nobody" } ] } ],
    "transitions": [
      { "from": "AnyState", "to": "Walk", "conditions": [ { "parameter": "Walk" } ] },
      { "from": "AnyState", "to": "Idle", "conditions": [ { "parameter": "Stop" } ], "canTransitionToSelf": false },
      { "from": "Idle", "to": "Open", "conditions": [ { "parameter": "open" } ] },
      { "from": "Open", "to": "Closed", "conditions": [ { "parameter": "open", "mode": "IfNot" } ],
        "hasExitTime": true, "exitTime": 1 },
      { "from": "Walk", "to": "Hit", "conditions": [ { "parameter": "Hits", "mode": "Greater", "threshold": 2 } ] } ] },
    { "name": "Upper", "states": [ { "name": "Aim", "length": 1, "loop": true }, { "name": "Draw", "length": 1 } ] } ] } })";

std::shared_ptr<AnimatorController> LoadHero() {
    auto controller = std::make_shared<AnimatorController>();
    FieldReadContext context("Hero.json");
    EXPECT_TRUE(controller->ReadDocument(nlohmann::json::parse(kHero), context));
    return controller;
}

// Answers the timeline's events and records them.
class EventRecorder : public Behaviour, public AnimationEventReceiver {
    ENGINE_COMPONENT(EventRecorder)

    EventRecorder() {
        // The names must match functionName in the timeline. The handlers take a float, nothing,
        // an int, a string and the whole event, so each registration exercises a different form of
        // argument.
        RegisterAnimationEvent("OnStep", &EventRecorder::OnStep);
        RegisterAnimationEvent("OnOpenStart", &EventRecorder::OnOpenStart);
        RegisterAnimationEvent("OnOpened", &EventRecorder::OnOpened);
        RegisterAnimationEvent("OnHalf", &EventRecorder::OnHalf);
        RegisterAnimationEvent("OnWhole", &EventRecorder::OnWhole);
    }
    // to_string gives "2.500000", and the first three characters leave "2.5".
    void OnStep(float value) { calls.push_back("OnStep " + std::to_string(value).substr(0, 3)); }
    void OnOpenStart() { calls.push_back("OnOpenStart"); }
    void OnOpened(int value) { calls.push_back("OnOpened " + std::to_string(value)); }
    void OnHalf(const std::string& text) { calls.push_back("OnHalf " + text); }
    void OnWhole(const AnimationEvent& event) {
        calls.push_back("OnWhole " + std::string(event.stateName) + " " +
                        std::to_string(event.time).substr(0, 3));
    }

    std::vector<std::string> calls;
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        animator = object->AddComponent<Animator>();
        recorder = object->AddComponent<EventRecorder>();
        animator->SetController(LoadHero());
    }
    AnimatorStateInfo Current() const { return animator->GetCurrentAnimatorStateInfo(0); }

    // Declared before object, so the runtime exists when GameObject::Create runs and outlives the
    // other members.
    Runtime runtime;
    GameObject* object = GameObject::Create("Hero");
    Animator* animator = nullptr;
    EventRecorder* recorder = nullptr;
};

TEST_F(AnimatorTest, DefaultStateAdvancesWithScaledTimeOrRealTime) {
    EXPECT_TRUE(Current().IsName("Idle"));
    EXPECT_TRUE(Current().IsName("Base Layer.Idle"));
    EXPECT_FALSE(Current().IsName("Walk"));
    runtime.StepFrames(60);
    EXPECT_NEAR(Current().normalizedTime, 0.5f, 1e-3f);
    // With the scale at 0 the default update mode stands still: the time stays at 0.5.
    Time::SetTimeScale(0.0f);
    runtime.StepFrames(60);
    EXPECT_NEAR(Current().normalizedTime, 0.5f, 1e-3f);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    runtime.StepFrames(60);
    EXPECT_NEAR(Current().normalizedTime, 1.0f, 1e-3f);  // loops count on: 1.0 = one loop done
    // Half speed turns the next 60 frames into 0.25 s, so 1.0 becomes 1.25.
    animator->speed = 0.5f;
    runtime.StepFrames(60);
    EXPECT_NEAR(Current().normalizedTime, 1.25f, 1e-3f);
}

TEST_F(AnimatorTest, TriggerFiresTheTransitionOnceAndIsConsumed) {
    animator->SetTrigger("Walk");
    EXPECT_TRUE(Current().IsName("Idle"));  // transitions are taken by the next update
    runtime.Step();
    EXPECT_TRUE(Current().IsName("Walk"));
    EXPECT_TRUE(Current().IsTag("Moving"));
    // The frame that takes the transition does not advance the new state, so later counts start
    // from exactly 0.
    EXPECT_EQ(Current().normalizedTime, 0.0f);
    runtime.StepFrames(30);
    // Still the same Walk: a trigger left set would restart it every frame.
    EXPECT_NEAR(Current().normalizedTime, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ResetTriggerCancelsIt) {
    animator->SetTrigger("Walk");
    animator->ResetTrigger("Walk");
    runtime.StepFrames(3);
    EXPECT_TRUE(Current().IsName("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionMayRefuseToRestartItsTarget) {
    runtime.StepFrames(30);
    animator->SetTrigger("Stop");  // Idle -> Idle is not allowed: the trigger waits
    runtime.Step();
    // 31 frames into Idle the time is about 0.26; a restart would have put it back to 0.
    EXPECT_GT(Current().normalizedTime, 0.2f);
    animator->SetTrigger("Walk");  // the waiting Stop trigger returns to Idle afterwards
    runtime.Step();
    EXPECT_TRUE(Current().IsName("Walk"));
    // One transition is taken per step: Walk won the last one, and the Stop trigger that was still
    // waiting is used up now, since the state is no longer Idle.
    runtime.Step();
    EXPECT_TRUE(Current().IsName("Idle"));
}

TEST_F(AnimatorTest, TimelineEventsFireWhenTheirTimeIsPassedOnEveryLoop) {
    animator->SetTrigger("Walk");
    runtime.Step();  // enters Walk at time 0
    runtime.StepFrames(31);
    EXPECT_TRUE(recorder->calls.empty());  // 31 / 120 s < 0.26 s
    runtime.Step();
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"OnStep 2.5"});
    runtime.StepFrames(60);  // the next loop passes 0.76 s
    EXPECT_EQ(recorder->calls.size(), 2u);
    animator->SetFloat("Speed", 2.0f);  // the speed parameter doubles the clip's pace
    // At double pace the clip runs from 0.767 s to 1.767 s and passes 1.26 s and 1.76 s, which
    // takes the count from 2 to 4.
    runtime.StepFrames(60);             // 1 s of clip time: two more loops pass 0.26 s
    EXPECT_EQ(recorder->calls.size(), 4u);
}

TEST_F(AnimatorTest, EventsOfANonLoopingStateFireOnceWithTheirArguments) {
    animator->SetBool("open", true);
    runtime.Step();
    ASSERT_TRUE(Current().IsName("Open"));
    EXPECT_TRUE(Current().IsTag("Opened"));
    runtime.Step();
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"OnOpenStart"});
    // 201 frames in all reach 1.675 s, well past the last event at 1 s. If the state looped, the
    // events at 0 and 0.5 s would show up twice.
    runtime.StepFrames(200);
    // Events fire in order of time, not of the document, and the two at 0.5 s keep their document
    // order.
    const std::vector<std::string> expected = {"OnOpenStart", "OnHalf half", "OnWhole Open 0.5",
                                               "OnOpened 7"};
    EXPECT_EQ(recorder->calls, expected);
    EXPECT_TRUE(Current().IsName("Open"));  // "open" still set: the exit transition waits
    EXPECT_GT(Current().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, ExitTimeHoldsTheTransitionUntilTheClipEnds) {
    animator->SetBool("open", true);
    runtime.Step();
    runtime.StepFrames(60);
    animator->SetBool("open", false);
    // The condition already holds, but 90 frames are only 0.75 of the clip and the exit time is 1.
    runtime.StepFrames(30);
    EXPECT_TRUE(Current().IsName("Open"));
    runtime.StepFrames(35);
    EXPECT_TRUE(Current().IsName("Closed"));
}

TEST_F(AnimatorTest, IntConditionsCompareWithTheThreshold) {
    animator->SetTrigger("Walk");
    runtime.Step();
    // Greater is strict: with a threshold of 2, the value 2 keeps Walk and 3 leaves it.
    animator->SetInteger("Hits", 2);
    runtime.Step();
    EXPECT_TRUE(Current().IsName("Walk"));
    animator->SetInteger("Hits", 3);
    EXPECT_EQ(animator->GetInteger("Hits"), 3);
    runtime.Step();
    EXPECT_TRUE(Current().IsName("Hit"));
}

TEST_F(AnimatorTest, CrossFadeKeepsTheSourceCurrentUntilTheFadeEnds) {
    runtime.StepFrames(12);
    // Idle lasts 1 s, so a fade of 0.25 spans 30 frames. The checks after 29 and 31 steps leave a
    // frame on either side for rounding.
    animator->CrossFade("Walk", 0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(Current().IsName("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    runtime.StepFrames(29);
    EXPECT_TRUE(animator->IsInTransition(0));
    runtime.StepFrames(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(Current().IsName("Walk"));
    // Walk has been advancing since the fade began, so its time covers all 31 frames: 0.258 s over
    // a 0.5 s clip, about 0.517.
    EXPECT_NEAR(Current().normalizedTime, 31.0f / 120.0f / 0.5f, 1e-3f);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsEmpty());
}

TEST_F(AnimatorTest, PlayJumpsAndKeepsTheTimeOfTheStateAlreadyPlaying) {
    runtime.StepFrames(60);
    // Without a start time, playing the current state changes nothing; an explicit 0 below
    // restarts it.
    animator->Play("Idle");
    EXPECT_NEAR(Current().normalizedTime, 0.5f, 1e-3f);
    animator->Play("Idle", 0, 0.0f);
    EXPECT_EQ(Current().normalizedTime, 0.0f);
    // Layer -1 leaves the layer open, and the jump takes effect without a step.
    animator->Play("Closed", -1, 0.25f);
    EXPECT_TRUE(Current().IsName("Closed"));
    EXPECT_NEAR(Current().normalizedTime, 0.25f, 1e-6f);
    animator->Play("Draw");  // found on the second layer
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Draw"));
    EXPECT_TRUE(Current().IsName("Closed"));
    EXPECT_EQ(animator->LayerCount(), 2);
}

TEST_F(AnimatorTest, MistakesAreWarnedAndChangeNothing) {
    struct Case {
        std::function<void()> call;
        std::string warning;
    };
    const Case cases[] = {
        {[&] { animator->Play("Jump"); }, "Animator 'Hero': state 'Jump' could not be found"},
        {[&] { animator->SetTrigger("Run"); }, "Animator 'Hero': parameter 'Run' does not exist"},
        {[&] { animator->SetFloat("open", 1.0f); }, "Animator 'Hero': parameter 'open' is not a Float"},
        {[&] { animator->SetBool("Walk", true); }, "Animator 'Hero': parameter 'Walk' is not a Bool"},
        {[&] { animator->Play("Draw", 0); }, "Animator 'Hero': state 'Draw' could not be found"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps an earlier warning from satisfying a later check.
        LogCapture capture;
        c.call();
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.warning)) << c.warning;
    }
    EXPECT_TRUE(Current().IsName("Idle"));
    // A step is needed to prove it: a refused call that had still set open or Walk would leave
    // Idle only now.
    runtime.Step();
    EXPECT_TRUE(Current().IsName("Idle"));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsAnError) {
    LogCapture capture;
    animator->SetTrigger("Walk");
    animator->SetInteger("Hits", 5);
    // Step 1 enters Walk, step 2 moves on to Hit because 5 exceeds 2, and the remaining 18 frames
    // pass the event at 0.1 s.
    runtime.StepFrames(20);
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "AnimationEvent 'Nobody' on state 'Hit' of 'Hero' has no receiver"));
}

TEST_F(AnimatorTest, TurningItOffStopsAndResetsUnlessKeepingItsState) {
    animator->SetTrigger("Walk");
    runtime.StepFrames(10);
    // Disabling resets at once to the default state at time 0, before another frame runs.
    animator->SetEnabled(false);
    EXPECT_TRUE(Current().IsName("Idle"));
    EXPECT_EQ(Current().normalizedTime, 0.0f);
    runtime.StepFrames(10);
    EXPECT_EQ(Current().normalizedTime, 0.0f);
    animator->SetEnabled(true);
    animator->keepAnimatorStateOnDisable = true;
    animator->SetFloat("Speed", 3.0f);
    animator->SetTrigger("Walk");
    runtime.StepFrames(5);
    // Turned off through the object this time; with the flag set, both the state and the Speed
    // value survive.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(Current().IsName("Walk"));
    EXPECT_EQ(animator->GetFloat("Speed"), 3.0f);
}

// Disables its own animator from an event, as a death animation hands over to the ragdoll.
class DeathHandler : public Behaviour, public AnimationEventReceiver {
    ENGINE_COMPONENT(DeathHandler)
    DeathHandler() { RegisterAnimationEvent("OnStep", &DeathHandler::OnStep); }
    void OnStep() {
        ++calls;
        // Runs while the animator is still delivering its events, so the animator must stand being
        // disabled in the middle of its update.
        GetComponent<Animator>()->SetEnabled(false);
    }
    int calls = 0;
};

TEST_F(AnimatorTest, HandlerMayDisableTheAnimator) {
    auto* handler = object->AddComponent<DeathHandler>();
    animator->SetTrigger("Walk");
    // After the entering step, 99 frames would pass both 0.26 s and 0.76 s, so a single call shows
    // that the disabled animator stopped.
    runtime.StepFrames(100);
    EXPECT_EQ(handler->calls, 1);
    EXPECT_EQ(recorder->calls.size(), 1u);  // both receivers of the object heard it
    EXPECT_FALSE(animator->Enabled());
}

TEST(AnimatorWithoutControllerTest, WarnsOnceAndIgnoresCalls) {
    Runtime runtime;
    auto* animator = GameObject::Create("Empty")->AddComponent<Animator>();
    LogCapture capture;
    animator->SetTrigger("Walk");
    animator->Play("Idle");
    runtime.Step();
    EXPECT_EQ(capture.Count("Animator 'Empty' has no controller"), 1u);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsEmpty());
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName(""));
}

// Controllers come from assets/Animators/ and reach animators through templates.
class AnimatorAssetTest : public ::testing::Test {
protected:
    AnimatorAssetTest() {
        std::filesystem::create_directories(root / "Animators");
        Write("Animators/Hero.json", kHero);
        Write("Animators/Broken.json",
              R"({ "type": "AnimatorController", "fields": { "layers": [ { "states": [
            { "name": "Idle" } ], "transitions": [ { "from": "Idle", "to": "Gone", "hasExitTime": true } ] } ] } })");
    }
    ~AnimatorAssetTest() override { std::filesystem::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    static RuntimeOptions Options(const std::filesystem::path& assets) {
        RuntimeOptions options;
        options.assetsPath = assets.string();
        return options;
    }

    // Must stay above runtime: members are initialised in declaration order, and runtime's options
    // are built from this path.
    std::filesystem::path root = TestSupport::UniqueTempPath("animator-assets");
    Runtime runtime{Options(root)};
};

TEST_F(AnimatorAssetTest, TemplateAnimatorPlaysTheLoadedController) {
    auto controller = Resources::Load<AnimatorController>("Animators/Hero");
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsBuilt());
    const auto document = nlohmann::json::parse(R"({ "type": "ObjectTemplate", "root": { "name": "Enemy",
        "components": [ { "type": "Animator", "fields": { "controller": "Animators/Hero", "applyRootMotion": true,
                                                          "updateMode": "UnscaledTime" } } ] } })");
    auto source = ObjectTemplate::FromDocument(document, "Enemy.json", &Resources::Cache());
    ASSERT_NE(source, nullptr);
    GameObject* enemy = Instantiate(source);
    auto* animator = enemy->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller, controller);  // one shared instance per path
    EXPECT_TRUE(animator->applyRootMotion);
    // Scaled time stands still from here, so progress proves that the template's UnscaledTime
    // reached the animator.
    Time::SetTimeScale(0.0f);
    animator->SetTrigger("Walk");
    // One step enters Walk and 30 advance it by 0.25 s, half its clip.
    runtime.StepFrames(31);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
}

// A controller that fails to build loads as null instead of half built, and the logged error still
// points into the JSON.
TEST_F(AnimatorAssetTest, FaultyControllerFileLoadsAsNoneWithItsPath) {
    LogCapture capture;
    EXPECT_EQ(Resources::Load<AnimatorController>("Animators/Broken"), nullptr);
    EXPECT_TRUE(capture.ContainsFragment("$.fields.layers[0].transitions[0].to: unknown state 'Gone'"));
}

}  // namespace
}  // namespace Engine
