#include "framework/modules/SDKBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/support/FakeModule.h"
#include "framework/support/FrameworkTestFixture.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

using Result = InitializationResult;
using Engine::NetworkReachability;

class SDKBridgeTest : public FrameworkTestFixture {
protected:
    void Start(NetworkReachability reachability) {
        StartRuntime();
        Engine::Application::SetInternetReachability(reachability);
        InternetConnectionManager::Inject();
        Log().Clear();
    }
    FakeBridge& Bridge() { return FakeBridge::Instance(); }
    std::string Line(const std::string& message) { return Plain("FAKEBRIDGE", message); }
    void ComeOnline() {
        Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        StepSeconds(2.1);
    }
    std::vector<std::string> ran_;
};

TEST_F(SDKBridgeTest, OfflineStartFailsAtOnceAndHeldActionsRunAfterTheLateSuccess) {
    Start(NetworkReachability::NotReachable);
    std::vector<Result> heard;
    Bridge().WhenReady([&](Result r) { heard.push_back(r); });
    Bridge().WhenInitialized([this] { ran_.push_back("before start"); });
    Bridge().Initialize();
    EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{
                                 Line("App is offline, will initialize again after being online."),
                                 Formatted("FAKEBRIDGE", "Initialization complete with result: FailedToInitialize"),
                             }));
    EXPECT_EQ(Bridge().bodyRuns, 0);

    // Made during the offline wait: held too, since the SDK has not started.
    Bridge().WhenInitialized([this] { ran_.push_back("during wait"); });
    EXPECT_TRUE(ran_.empty());

    ComeOnline();
    ASSERT_EQ(Bridge().bodyRuns, 1);
    EXPECT_TRUE(Bridge().LateInitialized());
    EXPECT_TRUE(Log().Contains(Line("LateInitializing...")));
    Bridge().pending(Result::Initialized);
    EXPECT_EQ(ran_, (std::vector<std::string>{"before start", "during wait"}));
    EXPECT_TRUE(Log().Contains(Formatted("FAKEBRIDGE", "LateInitialization complete with result: Initialized")));
    EXPECT_EQ(heard.size(), 1u);

    Bridge().WhenInitialized([this] { ran_.push_back("after"); });
    EXPECT_EQ(ran_.back(), "after");
}

TEST_F(SDKBridgeTest, ActionHeldDuringTheOfflineWaitIsDroppedAfterALateFailure) {
    Start(NetworkReachability::NotReachable);
    Bridge().Initialize();
    Bridge().WhenInitialized([this] { ran_.push_back("during wait"); });
    ComeOnline();
    Bridge().pending(Result::FailedToInitialize);
    EXPECT_TRUE(ran_.empty());
    // The failure was not for being offline: the bridge stays failed and new actions run at once.
    Bridge().WhenInitialized([this] { ran_.push_back("after failure"); });
    EXPECT_EQ(ran_, (std::vector<std::string>{"after failure"}));
}

TEST_F(SDKBridgeTest, OnlineStartRunsTheBodyAndRefusesRepeats) {
    Start(NetworkReachability::ReachableViaCarrierDataNetwork);
    Bridge().Initialize();
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{Line("Initializing...")}));
    Bridge().Initialize();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Already initializing!")));
    EXPECT_EQ(Bridge().bodyRuns, 1);
    Bridge().pending(Result::Initialized);
    Bridge().Initialize();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Already initialized!")));
    EXPECT_TRUE(Bridge().Ready());
    EXPECT_FALSE(Bridge().LateInitialized());
}

TEST_F(SDKBridgeTest, ActionBeforeStartStaysHeldPastAnOfflineFailure) {
    Start(NetworkReachability::NotReachable);
    Bridge().WhenInitialized([this] { ran_.push_back("held"); });
    Bridge().Initialize();
    EXPECT_TRUE(ran_.empty());
    ComeOnline();
    Bridge().pending(Result::Initialized);
    EXPECT_EQ(ran_, (std::vector<std::string>{"held"}));
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
