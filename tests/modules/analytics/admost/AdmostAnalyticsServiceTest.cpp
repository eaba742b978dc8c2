/*
 * Checks how the Admost adapter decides between ready and failed. After a start, the bridge's
 * action and a shared 10 s window compete, and the first to come settles the result; in the editor
 * the start fails without waiting. The fake bridge lets a test end the SDK's start-up at a chosen
 * moment, while StepSeconds moves the window. Custom events are held until the start and then
 * yield a log line instead of a send.
 */
#include "modules/analytics/admost/AdmostAnalyticsService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/runtime/TimeoutManager.h"
#include "modules/analytics/AnalyticsTestFixture.h"
#include "modules/analytics/FakeAdmostBridge.h"

namespace CorvaneGames::BriskoModule::Testing {
namespace {

using Services::Admost::AdmostAnalyticsService;
using Services::Admost::IAdmostAnalyticsService;
using Services::Admost::IAdmostSdkBridge;

class AdmostAnalyticsServiceTest : public AnalyticsTestFixture {
protected:
    // Passing false leaves the bridge out, which the adapter must treat like one that does not
    // end. The adapter is injected but not started here.
    void StartWithBridge(bool installBridge = true) {
        Start();
        if (installBridge)
            IAdmostSdkBridge::Install(&bridge_);
        AdmostAnalyticsService::Inject();
        StartQuellin();
    }
    IAdmostAnalyticsService& Adapter() { return *Brisko::Service<IAdmostAnalyticsService>(); }
    static std::string Line(const std::string& message) { return Plain("ADMOSTANALYTICSSERVICE", message); }
    static std::string TimeoutLine() { return Line("Initialized with failure. Reason: Timeout"); }

    FakeAdmostBridge bridge_;
};

TEST_F(AdmostAnalyticsServiceTest, BridgeReadyWithinTheWindowWinsAndTheTimeOutChangesNothing) {
    StartWithBridge();
    StartBrisko();
    StepSeconds(2.0);
    EXPECT_TRUE(Heard().empty());
    bridge_.End(true);
    EXPECT_TRUE(Adapter().Ready());
    EXPECT_EQ(Heard(), std::vector<Result>{Result::Initialized});

    // The clock now stands at 12 s, past the window. The time-out must neither be logged nor take
    // back the ready state.
    StepSeconds(10.0);
    EXPECT_FALSE(Log().Contains(TimeoutLine()));
    EXPECT_TRUE(Adapter().Ready());
}

// With a bridge that never starts, or with none installed at all.
class AdmostWithoutReadyBridgeTest : public AdmostAnalyticsServiceTest,
                                     public ::testing::WithParamInterface<bool> {};

TEST_P(AdmostWithoutReadyBridgeTest, FailsWhenTheSharedWindowEnds) {
    StartWithBridge(GetParam());
    StartBrisko();
    // 9.9 s is still inside the window and 10.1 s is past it, which pins the limit to about 10 s.
    StepSeconds(9.9);
    EXPECT_TRUE(Heard().empty());
    StepSeconds(0.2);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Info, TimeoutLine()));
    EXPECT_FALSE(Adapter().Ready());
    EXPECT_EQ(Heard(), std::vector<Result>{Result::Initialized});  // the registry counts the failure
    EXPECT_TRUE(Log().Contains(Formatted("BRISKO",
                                         "Service 1 / 1: \"AdmostAnalyticsService\" initialization "
                                         "result: FailedToInitialize")));
}

INSTANTIATE_TEST_SUITE_P(BridgeInstalled, AdmostWithoutReadyBridgeTest, ::testing::Bool());

TEST_F(AdmostAnalyticsServiceTest, ABridgeThatAlreadyEndedCountsAsReadyEvenAfterAFailure) {
    StartWithBridge();
    // After any end the fake runs a new action at once and does not pass on whether the start-up
    // succeeded, so the adapter sees a ready bridge.
    bridge_.End(false);
    StartBrisko();
    EXPECT_TRUE(Adapter().Ready());
    StepSeconds(11.0);
    EXPECT_FALSE(Log().Contains(TimeoutLine()));
}

TEST_F(AdmostAnalyticsServiceTest, AWindowThatClosedBeforeTheStartFailsItEvenWithAReadyBridge) {
    StartWithBridge();
    bridge_.End(true);
    bool earlierListenerHeard = false;
    // An earlier listener on the same context opens the window before the adapter starts. Its flag
    // proves that the time has run out after the 10.1 s step.
    Pellmark::TimeoutManager::Instance()->StartListeningForTimeout(
        "InitializationContext",
        Pellmark::TimeoutManager::TimeoutCallback(&earlierListenerHeard,
                                                  [&earlierListenerHeard] { earlierListenerHeard = true; }));
    StepSeconds(10.1);
    ASSERT_TRUE(earlierListenerHeard);

    // The bridge is ready and the window is closed at this point, and the closed window decides.
    StartBrisko();
    EXPECT_FALSE(Adapter().Ready());
    EXPECT_TRUE(Log().Contains(TimeoutLine()));
}

TEST_F(AdmostAnalyticsServiceTest, InTheEditorItFailsAtOnce) {
    StartWithBridge();
    // The platform is changed before the start. As the bridge is made ready too, the editor is
    // what causes the failure.
    Runtime().App().platform = Engine::RuntimePlatform::LinuxEditor;
    bridge_.End(true);
    StartBrisko();
    EXPECT_FALSE(Adapter().Ready());
    const std::vector<std::string> lines = LinesOf("ADMOSTANALYTICSSERVICE");
    // size() is unsigned, so with fewer than two lines the index below would wrap round.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], Formatted("ADMOSTANALYTICSSERVICE", "Status: FailedToInitialize"));
    EXPECT_EQ(lines.back(), Line("Admost is not available in editor"));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, lines.back()));
}

TEST_F(AdmostAnalyticsServiceTest, CustomEventsWaitThenOnlyWarn) {
    StartWithBridge();
    Adapter().SendCustom("level1_start");
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning,
                               Line("SendCustom will be invoked after successful initialization")));
    EXPECT_FALSE(Log().Contains(Line("Sending custom events is not available")));

    bridge_.End(true);
    StartBrisko();
    // The start releases the held send once, hence one line. The next send goes straight through
    // and makes it two.
    EXPECT_EQ(Log().Count(Line("Sending custom events is not available")), 1u);
    Adapter().SendCustom("level1_complete");
    EXPECT_EQ(Log().Count(Line("Sending custom events is not available")), 2u);
}

}  // namespace
}  // namespace CorvaneGames::BriskoModule::Testing
