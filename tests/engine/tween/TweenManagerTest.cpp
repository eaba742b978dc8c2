/*
 * Checks how a TweenManager finds, ends and counts tweens by their target, and how it copes with
 * callbacks that change its set of tweens while it is working through them. The fixture's helper
 * adds linear float tweens that write straight into the fixture's members, and the tests drive
 * time by calling Update with explicit scaled and unscaled steps. Results are read from those
 * floats, from callback counters and from the manager's own queries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

// Queries and kills over many tweens, and what happens when callbacks add or kill tweens.
namespace Engine {
namespace {

class TweenManagerTest : public ::testing::Test {
protected:
    // The tween keeps references to the float, so the float must outlive it. The target is just an
    // address to search by: the targetA and targetB integers are never read.
    TweenHandle To(float& value, float end, float durationSec, const void* target) {
        auto tween = std::make_shared<ValueTween<float>>([&value] { return value; },
                                                         [&value](float v) { value = v; }, end, durationSec);
        return manager.Add(tween).SetEase(Ease::Linear).SetTarget(target);
    }

    TweenManager manager;
    float a = 0.0f;
    float b = 0.0f;
    int targetA = 0;
    int targetB = 0;
};

TEST_F(TweenManagerTest, KillByTargetStopsOnlyThatTargetsTweens) {
    int kills = 0;
    To(a, 1.0f, 1.0f, &targetA).OnKill([&] { ++kills; });
    To(a, 1.0f, 1.0f, &targetA).SetDelay(3.0f).OnKill([&] { ++kills; });  // delayed ones count too
    To(b, 1.0f, 1.0f, &targetB);
    EXPECT_TRUE(manager.IsTweening(&targetA));
    EXPECT_EQ(manager.Kill(&targetA), 2);
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(manager.IsTweening(&targetA));
    EXPECT_TRUE(manager.IsTweening(&targetB));
    EXPECT_EQ(manager.Kill(static_cast<const void*>(nullptr)), 0);
    EXPECT_FALSE(manager.IsTweening(static_cast<const void*>(nullptr)));
}

TEST_F(TweenManagerTest, KillByTargetWithCompleteLandsOnTheEnd) {
    To(a, 4.0f, 1.0f, &targetA);
    manager.Update(0.25f, 0.25f);
    // With the complete flag, a goes from 1 (a quarter of the way) straight to 4 without another
    // Update.
    manager.Kill(&targetA, true);
    EXPECT_EQ(a, 4.0f);
}

TEST_F(TweenManagerTest, KillAllEndsEverything) {
    To(a, 1.0f, 1.0f, &targetA);
    To(b, 1.0f, 1.0f, &targetB).SetLoops(-1, LoopType::Yoyo);
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(manager.KillAll(), 2);
    EXPECT_EQ(manager.ActiveCount(), 0);
    // A further half second would bring both values to 1 if a killed tween were still written, so
    // staying at 0.5 proves they are gone.
    manager.Update(0.5f, 0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
}

TEST_F(TweenManagerTest, TweenStartedFromACallbackJoinsAtTheNextUpdate) {
    To(a, 1.0f, 0.5f, &targetA).OnComplete([&] { To(b, 1.0f, 1.0f, &targetB); });
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_TRUE(manager.IsTweening(&targetB));
    // The new tween gets no share of the frame that created it; b reaches 0.5 from the second
    // Update alone.
    EXPECT_EQ(b, 0.0f);
    manager.Update(0.5f, 0.5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
}

TEST_F(TweenManagerTest, TweenOnCompleteNoLongerCountsAsTweening) {
    // Screens restart a pulse from OnComplete after asking whether the target is still tweening.
    bool tweeningInside = true;
    To(a, 1.0f, 0.5f, &targetA).OnComplete([&] { tweeningInside = manager.IsTweening(&targetA); });
    manager.Update(1.0f, 1.0f);
    EXPECT_FALSE(tweeningInside);
}

TEST_F(TweenManagerTest, KillFromAnotherTweensKillCallbackIsSafe) {
    int kills = 0;
    To(a, 1.0f, 1.0f, &targetA).OnKill([&] {
        ++kills;
        // This kill arrives while KillAll is still busy. Two kills in total mean that b's callback
        // ran once, not once for each of the two calls.
        manager.Kill(&targetB);
    });
    To(b, 1.0f, 1.0f, &targetB).OnKill([&] { ++kills; });
    manager.KillAll();
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, ThrowingCallbackIsLoggedAndEndsOnlyThatTween) {
    LogCapture capture;
    To(a, 1.0f, 1.0f, &targetA).OnUpdate([] { throw std::runtime_error("boom"); });
    To(b, 1.0f, 1.0f, &targetB);
    manager.Update(0.25f, 0.25f);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Tween callback threw: boom"));
    EXPECT_FALSE(manager.IsTweening(&targetA));
    // The exception does not leave Update, and b keeps its full time: 0.25 + 0.25 = 0.5.
    manager.Update(0.25f, 0.25f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Engine
