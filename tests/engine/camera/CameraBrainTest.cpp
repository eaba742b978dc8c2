/*
 * Checks how a CameraBrain chooses among virtual cameras and moves a render camera between their
 * views. The tests create views, change their priority or activity, step the runtime and then read
 * what the render camera shows. A change of view starts a blend whose style and time come from the
 * settings, or a cut when there is none to run. Listeners set up by the fixture note activations
 * and completions with their frame number, so order and timing can be compared as text.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraBlendSettings.h"
#include "engine/camera/RenderCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

// Takes null because the brain reports "no camera" that way, for example as the origin of the very
// first activation.
std::string NameOf(const VirtualCamera* camera) {
    return camera == nullptr ? "none" : camera->gameObject().Name();
}

// A brain on a render camera and views standing still at x = 0, 10, 20...; frames of 0.25 s.
class CameraBrainTest : public ::testing::Test {
protected:
    CameraBrainTest() {
        GameObject* object = GameObject::Create("Main Camera");
        render = object->AddComponent<RenderCamera>();
        brain = object->AddComponent<CameraBrain>();
        // Ties the brain to frames, so that one Step gives one update; fixed steps have a test of
        // their own.
        brain->updateMethod = CameraUpdateMethod::LateUpdate;
        settings = std::make_shared<CameraBlendSettings>();
        settings->defaultBlend = {CameraBlendStyle::Linear, 1.0f};
        // The brain shares this object with the fixture, so a test can change the settings in
        // place and affect the next camera change.
        brain->blendSettings = settings;
        brain->cameraActivated.AddListener([this](VirtualCamera* to, VirtualCamera* from) {
            events.push_back("activated " + NameOf(to) + " from " + NameOf(from) + " at " +
                             std::to_string(Frame()));
        });
        brain->blendComplete.AddListener([this](VirtualCamera* to, VirtualCamera* from) {
            events.push_back("complete " + NameOf(to) + " from " + NameOf(from) + " at " +
                             std::to_string(Frame()));
        });
    }

    // Views differ along x, so the blend weight can be read from the shown x: between 0 and 10, a
    // weight of 0.25 shows 2.5.
    VirtualCamera* MakeView(const std::string& name, float x, int priority, float fieldOfView = 60.0f) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition({x, 0, 0});
        VirtualCamera* camera = object->AddComponent<VirtualCamera>();
        camera->priority = priority;
        camera->lens.fieldOfView = fieldOfView;
        return camera;
    }
    static int Frame() { return Time::FrameCount(); }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // 0.25 is exact in binary, so four frames add up to exactly 1 s and blends end on a
            // predictable frame.
            runtime.Step(0.25);
        }
    }
    float ShownX() const { return render->transform().position().x; }

    Runtime runtime;
    RenderCamera* render = nullptr;
    CameraBrain* brain = nullptr;
    std::shared_ptr<CameraBlendSettings> settings;
    std::vector<std::string> events;
};

TEST_F(CameraBrainTest, ShowsTheHighestPriorityAndTheLatestActivatedOnATie) {
    settings->defaultBlend = {CameraBlendStyle::Cut, 0.0f};
    VirtualCamera* a = MakeView("A", 0, 10);
    VirtualCamera* b = MakeView("B", 10, 10);
    VirtualCamera* c = MakeView("C", 20, 5);
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);  // same priority as A, activated later
    EXPECT_EQ(ShownX(), 10.0f);

    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);  // activated again: now the latest
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);

    // Writing the field is enough: the brain compares current priorities when it updates, without
    // a new activation.
    c->priority = 11;
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);

    // Going away falls back to the best one left: a disabled component, then an inactive object.
    c->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    a->gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(ShownX(), 10.0f);

    // With none live the last picture stays.
    b->gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(ShownX(), 10.0f);
}

struct BlendCase {
    CameraBlendStyle style;
    int framesAfterStart;  // 0.25 s each
    float weight;
};

TEST_F(CameraBrainTest, BlendsPositionAndFieldOfViewOverTheBlendTime) {
    // The EaseInOut weights follow 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, and
    // at 0.75 it is 0.84375.
    const std::vector<BlendCase> cases = {
        {CameraBlendStyle::Linear, 0, 0.0f},        {CameraBlendStyle::Linear, 1, 0.25f},
        {CameraBlendStyle::Linear, 2, 0.5f},        {CameraBlendStyle::Linear, 3, 0.75f},
        {CameraBlendStyle::EaseInOut, 1, 0.15625f}, {CameraBlendStyle::EaseInOut, 2, 0.5f},
        {CameraBlendStyle::EaseInOut, 3, 0.84375f},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.style)) + " after " +
                     std::to_string(c.framesAfterStart));
        settings->defaultBlend = {c.style, 1.0f};
        VirtualCamera* from = MakeView("From", 0, 1, 60.0f);
        // From needs a frame on screen before To exists, otherwise To would be chosen straight
        // away with nothing to blend from.
        StepFrames(1);
        VirtualCamera* to = MakeView("To", 10, 2, 40.0f);
        // The extra frame is the one that starts the blend, at weight 0. Linear with 3 more frames
        // is at 0.75: x = 7.5 and a field of view of 60 - 15 = 45.
        StepFrames(1 + c.framesAfterStart);
        ASSERT_TRUE(brain->IsBlending());
        EXPECT_NEAR(ShownX(), 10.0f * c.weight, 1e-4f);
        EXPECT_NEAR(render->fieldOfView, 60.0f - 20.0f * c.weight, 1e-3f);
        EXPECT_NEAR(brain->ActiveBlend()->weight, c.weight, 1e-5f);
        EXPECT_EQ(brain->ActiveBlend()->from, from);
        EXPECT_EQ(brain->ActiveBlend()->to, to);
        DestroyImmediate(&from->gameObject());
        DestroyImmediate(&to->gameObject());
        // A frame with no camera left ends the round, so the next From is shown whole after its
        // single frame, as the expected values require.
        StepFrames(1);
    }
}

TEST_F(CameraBrainTest, EventsComeInOrderAndBlendCompleteOnTheFrameTheBlendEnds) {
    MakeView("A", 0, 1);
    StepFrames(1);  // frame 1: the first camera is a cut
    MakeView("B", 10, 2);
    StepFrames(4);  // frame 2 starts the 1 s blend, frames 3 to 5 advance it
    EXPECT_TRUE(brain->IsBlending());
    StepFrames(1);  // frame 6: 1 s has passed
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(ShownX(), 10.0f);
    // A cut reports both events in the same frame, activation first. For the blend, completion
    // comes four frames after activation.
    EXPECT_EQ(events, (std::vector<std::string>{"activated A from none at 1", "complete A from none at 1",
                                                "activated B from A at 2", "complete B from A at 6"}));
}

TEST_F(CameraBrainTest, CutFromTheSettingsSwitchesAtOnce) {
    // The pair's own entry has to win over the fixture's one-second Linear default.
    settings->customBlends.push_back({"A", "B", {CameraBlendStyle::Cut, 0.0f}});
    MakeView("A", 0, 1);
    StepFrames(1);
    MakeView("B", 10, 2, 30.0f);
    StepFrames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(ShownX(), 10.0f);
    EXPECT_EQ(render->fieldOfView, 30.0f);
    EXPECT_EQ(events.back(), "complete B from A at 2");
    EXPECT_EQ(events[events.size() - 2], "activated B from A at 2");
}

TEST_F(CameraBrainTest, ANewCameraMidBlendStartsFromThePictureOnScreen) {
    VirtualCamera* a = MakeView("A", 0, 1);
    StepFrames(1);
    VirtualCamera* b = MakeView("B", 10, 2);
    StepFrames(3);  // half way: x = 5
    ASSERT_NEAR(ShownX(), 5.0f, 1e-4f);
    MakeView("C", 20, 3);
    // The first frame of the new blend has weight 0, so the picture must not jump: x stays at 5.
    StepFrames(1);
    EXPECT_NEAR(ShownX(), 5.0f, 1e-4f);
    // The blend names B as its origin, although the picture it starts from is a mix of A and B. A
    // is no longer live from here on.
    EXPECT_EQ(brain->ActiveBlend()->from, b);
    StepFrames(2);
    EXPECT_NEAR(ShownX(), 12.5f, 1e-4f);  // half way from 5 to 20
    EXPECT_FALSE(brain->IsLive(*a));
    EXPECT_EQ(events.back(), "activated C from B at 5");
}

TEST_F(CameraBrainTest, TheOutgoingCameraKeepsMovingWhileItIsLive) {
    VirtualCamera* a = MakeView("A", 0, 1);
    StepFrames(1);
    MakeView("B", 10, 2);
    StepFrames(1);
    // Moved after the blend has begun. Were the outgoing view frozen at its starting x = 0, half
    // way would show 5 instead of 0.
    a->transform().SetPosition({-10, 0, 0});
    StepFrames(2);  // half way between -10 and 10
    EXPECT_NEAR(ShownX(), 0.0f, 1e-4f);
    EXPECT_TRUE(brain->IsLive(*a));
}

TEST_F(CameraBrainTest, FixedUpdateModeUpdatesOnlyInFixedSteps) {
    settings->defaultBlend = {CameraBlendStyle::Cut, 0.0f};
    brain->updateMethod = CameraUpdateMethod::FixedUpdate;
    Time::SetTimeScale(0.0f);  // no fixed steps
    VirtualCamera* a = MakeView("A", 3, 1);
    StepFrames(2);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    Time::SetTimeScale(1.0f);
    // A frame at normal scale brings fixed steps again, and with them the first choice of a
    // camera.
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_EQ(ShownX(), 3.0f);

    // SmartUpdate must work even while the time scale allows no fixed steps, so B appears after
    // one frame.
    brain->updateMethod = CameraUpdateMethod::SmartUpdate;
    Time::SetTimeScale(0.0f);
    MakeView("B", 7, 2);
    StepFrames(1);
    EXPECT_EQ(ShownX(), 7.0f);
}

TEST_F(CameraBrainTest, WithoutSettingsEveryChangeEasesOverTwoSeconds) {
    // Drops the brain's reference; the fixture still holds the settings object, which no longer
    // has any effect.
    brain->blendSettings.reset();
    MakeView("A", 0, 1);
    StepFrames(1);
    MakeView("B", 10, 2);
    // One frame starts the blend and four advance it by 1 s. Easing is symmetric, so half the time
    // is also half the way; the next four frames reach 2 s.
    StepFrames(5);  // 1 s of 2
    EXPECT_NEAR(ShownX(), 5.0f, 1e-4f);
    StepFrames(4);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, DestroyedCameraLeavesItsPictureToBlendFrom) {
    VirtualCamera* a = MakeView("A", 4, 1);
    StepFrames(1);
    // B's lower priority keeps it off screen until A is gone.
    MakeView("B", 8, 0);
    DestroyImmediate(&a->gameObject());
    StepFrames(3);  // the blend started on the first of these frames: half way from 4 to 8
    EXPECT_NEAR(ShownX(), 6.0f, 1e-4f);
    // The origin is reported as none because the camera no longer exists, yet the blend still runs
    // from its last picture: 4 + 0.5 * 4 = 6.
    EXPECT_EQ(events.back(), "activated B from none at 2");
}

}  // namespace
}  // namespace Engine
