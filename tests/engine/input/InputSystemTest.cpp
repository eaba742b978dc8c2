/*
 * Feeds pointer, touch and key actions to Input, directly or through an InputScript, then steps
 * the runtime and checks what the polling calls report for that frame. Queued actions take effect
 * at the next Step, and a press and a release queued together are spread over two frames so that
 * both can be seen. Finger 0, mouse button 0 and the mouse axes show the same pointer, while other
 * fingers appear as touches alone.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace {

using Engine::Input;
using Engine::InputScript;
using Engine::TouchPhase;

class InputSystemTest : public ::testing::Test {
protected:
    Engine::Runtime runtime_;
};

// The state of the pointer in one frame.
struct PointerFrame {
    int touchCount;
    TouchPhase phase;  // of touch 0 when touchCount > 0
    bool down;
    bool held;
    bool up;
    // In these tests the axis is a tenth of the frame's movement: 100 to 130 pixels gives 3.0.
    float mouseX;
    // Also the expected position of touch 0 when there is one.
    glm::vec2 mousePosition;
};

// The touch count is asserted first because GetTouch(0) needs a touch to read. A failed ASSERT
// leaves this helper only, so the calling test goes on to its next frame.
void ExpectFrame(int frame, const PointerFrame& expected) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_EQ(Input::touchCount(), expected.touchCount);
    if (expected.touchCount > 0) {
        EXPECT_EQ(Input::GetTouch(0).phase, expected.phase);
        EXPECT_EQ(Input::GetTouch(0).position, expected.mousePosition);
    }
    EXPECT_EQ(Input::GetMouseButtonDown(0), expected.down);
    EXPECT_EQ(Input::GetMouseButton(0), expected.held);
    EXPECT_EQ(Input::GetMouseButtonUp(0), expected.up);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), expected.mouseX);
    EXPECT_EQ(Input::mousePosition(), expected.mousePosition);
}

TEST_F(InputSystemTest, APointerGoesThroughItsPhasesFrameByFrame) {
    InputScript script;
    // Waits count frames from the press: the press lands in frame 0, the first move in frame 2,
    // the repeated position in frame 3, and the last move together with the release in frame 4.
    script.PressPointer({100.0f, 200.0f})
        .Wait(2)
        .MovePointer({130.0f, 190.0f})
        .Wait()
        .MovePointer({130.0f, 190.0f})  // no change: stationary
        .Wait()
        .MovePointer({120.0f, 190.0f})
        .ReleasePointer();
    Input::Play(script);
    // Frame 4 shows the move and the release at once: Ended, with 120 - 130 = -10 pixels as -1.0.
    // The phase in the last row is not compared, since its touch count is 0.
    const std::vector<PointerFrame> frames{
        {1, TouchPhase::Began, true, true, false, 0.0f, {100.0f, 200.0f}},
        {1, TouchPhase::Stationary, false, true, false, 0.0f, {100.0f, 200.0f}},
        {1, TouchPhase::Moved, false, true, false, 3.0f, {130.0f, 190.0f}},
        {1, TouchPhase::Stationary, false, true, false, 0.0f, {130.0f, 190.0f}},
        {1, TouchPhase::Ended, false, false, true, -1.0f, {120.0f, 190.0f}},
        {0, TouchPhase::Canceled, false, false, false, 0.0f, {120.0f, 190.0f}},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        runtime_.Step();
        ExpectFrame(static_cast<int>(i), frames[i]);
    }
    EXPECT_FALSE(Input::IsScriptRunning());
}

TEST_F(InputSystemTest, PressAndReleaseQueuedTogetherTakeOneFrameEach) {
    // All four calls come before the first Step. The press takes that frame alone, and the moves
    // and the release wait for the next one.
    Input::PressPointer({10.0f, 10.0f});
    Input::MovePointer({12.0f, 10.0f});
    Input::MovePointer({15.0f, 14.0f});
    Input::ReleasePointer();
    runtime_.Step();
    ExpectFrame(0, {1, TouchPhase::Began, true, true, false, 0.0f, {10.0f, 10.0f}});
    runtime_.Step();
    // The moves before the release are merged into one delta.
    ExpectFrame(1, {1, TouchPhase::Ended, false, false, true, 0.5f, {15.0f, 14.0f}});
    // Measured from the press at (10, 10) to (15, 14), so the stop at (12, 10) leaves no trace.
    // The axes give 0.5 and 0.4 for it.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5.0f, 4.0f));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.4f);
    runtime_.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, CancelEndsATouchLikeARelease) {
    Input::PressPointer({1.0f, 1.0f});
    runtime_.Step();
    // The cancelled touch stays readable for one frame, with the mouse button reported as
    // released, and is gone in the frame after.
    Input::CancelPointer();
    runtime_.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    runtime_.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, SeveralFingersAndMultiTouchOff) {
    Input::BeginTouch(0, {1.0f, 1.0f});
    // Finger ids need not be consecutive. GetTouch takes an index, so finger 3 is found at index
    // 1.
    Input::BeginTouch(3, {500.0f, 500.0f});
    runtime_.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_EQ(Input::touches().size(), 2u);
    Input::MoveTouch(3, {510.0f, 500.0f});
    runtime_.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // the mouse follows finger 0 only
    // Works without a Step: the count drops to 1 at once, which puts index 1 out of range. Reading
    // it then logs an error and returns a touch whose fingerId is -1.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);
    Engine::LogCapture capture;
    EXPECT_EQ(Input::GetTouch(1).fingerId, -1);
    EXPECT_TRUE(capture.ContainsFragment("out of bounds"));
}

TEST_F(InputSystemTest, HoverMovesTheMouseWithoutAButton) {
    Input::MovePointer({300.0f, 400.0f});
    runtime_.Step();
    // With no touch down, a move still shifts the mouse: 300 to 310 is 10 pixels, or 1.0 on the
    // axis.
    Input::MovePointer({310.0f, 400.0f});
    runtime_.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(310.0f, 400.0f));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
}

TEST_F(InputSystemTest, KeysByNameIgnoringCase) {
    Input::PressKey("C");
    runtime_.Step();
    EXPECT_TRUE(Input::GetKeyDown("c"));
    EXPECT_TRUE(Input::GetKey("C"));
    // GetKeyDown holds for the one frame of the press, while GetKey stays true until the release.
    runtime_.Step();
    EXPECT_FALSE(Input::GetKeyDown("c"));
    EXPECT_TRUE(Input::GetKey("c"));
    Input::ReleaseKey("c");
    Input::PressKey("c");  // waits for the frame after the release
    runtime_.Step();
    EXPECT_TRUE(Input::GetKeyUp("c"));
    EXPECT_FALSE(Input::GetKey("c"));
    runtime_.Step();
    EXPECT_TRUE(Input::GetKeyDown("c"));
    EXPECT_FALSE(Input::GetKey("escape"));
}

TEST_F(InputSystemTest, UnknownAxesAndButtonsAreLoggedErrors) {
    Engine::LogCapture capture;
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // The repeated read must not log again, so the message is counted once.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(capture.Count("Input axis 'Horizontal' is not set up"), 1u);
    // Button 1 is a valid index that is simply not pressed, so the error count stays at the one
    // from the axis. Index 7 is outside the range and is logged.
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(capture.Texts(Engine::LogLevel::Error).size() == 1u);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_TRUE(capture.ContainsFragment("invalid mouse button index 7"));
}

TEST_F(InputSystemTest, PointerOverUiAsksTheUiQuery) {
    // Without a query set, the pointer counts as not over the UI.
    EXPECT_FALSE(Input::IsPointerOverUi());
    std::vector<int> asked;
    // The call without an argument passes -1 to the query and the call for finger 0 passes 0.
    // Finger 4 is not down, so the query is not asked about it and asked ends as {-1, 0}.
    Input::SetPointerOverUiQuery([&](glm::vec2 position, int pointerId) {
        asked.push_back(pointerId);
        return position.y > 1800.0f;
    });
    Input::PressPointer({540.0f, 1850.0f});
    runtime_.Step();
    EXPECT_TRUE(Input::IsPointerOverUi());
    EXPECT_TRUE(Input::IsPointerOverUi(0));
    EXPECT_FALSE(Input::IsPointerOverUi(4));  // no such touch
    EXPECT_EQ(asked, (std::vector<int>{-1, 0}));
}

// Records what the pointer looked like in each fixed step and update.
class PointerProbe : public Engine::Behaviour {
    ENGINE_COMPONENT(PointerProbe)
public:
    std::vector<bool> fixedDown;
    std::vector<bool> updateDown;

protected:
    void FixedUpdate() override { fixedDown.push_back(Input::GetMouseButtonDown(0)); }
    void Update() override { updateDown.push_back(Input::GetMouseButtonDown(0)); }
};

TEST_F(InputSystemTest, FixedStepsOfAFrameSeeThatFramesInput) {
    auto* probe = Engine::GameObject::Create("Probe")->AddComponent<PointerProbe>();
    Engine::Time::SetFixedDeltaTime(0.02f);
    Input::PressPointer({1.0f, 1.0f});
    // A step of 0.04 at 0.02 per fixed step runs FixedUpdate twice and Update once. Both fixed
    // steps see the press because input changes per frame, not per fixed step. The next frame adds
    // one false to each list.
    runtime_.Step(0.04);  // two fixed steps
    runtime_.Step(0.02);
    EXPECT_EQ(probe->fixedDown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(probe->updateDown, (std::vector<bool>{true, false}));
}

TEST_F(InputSystemTest, AScriptStartsNextFrameAndCanBeReplaced) {
    InputScript first;
    first.PressKey("a").Wait(5).ReleaseKey("a");
    Input::Play(first);
    EXPECT_TRUE(Input::IsScriptRunning());
    runtime_.Step();
    EXPECT_TRUE(Input::GetKeyDown("a"));
    InputScript second;
    second.ReleaseKey("a");
    // Drops the rest of the first script, which is still in its wait. The key it pressed stays
    // held until the second script releases it in the next frame.
    Input::Play(second);
    runtime_.Step();
    EXPECT_TRUE(Input::GetKeyUp("a"));
    EXPECT_FALSE(Input::IsScriptRunning());
    // Runs beyond the five-frame wait of the replaced script.
    runtime_.StepFrames(6);
    EXPECT_FALSE(Input::GetKeyUp("a"));
    // The length is the frame offset of the last action: press at 0, release at 5.
    EXPECT_EQ(first.LengthFrames(), 5);
}

}  // namespace
