/*
 * Runs the bridge singleton through its SDK dependency check and compares two ways of hearing the
 * outcome. Each test calls Start first, which registers a result listener and a held action, and
 * then starts the bridge directly or through the load-time entries. While online, the SDK's answer
 * arrives on a later frame, so the tests step one frame before they read heard_ and actionsRun_.
 * Offline, the failure comes without a frame, and a returning network starts the check late.
 */
#include "modules/firebase/QZFirebaseBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "framework/support/FrameworkTestFixture.h"
#include "sdk/firebase/FirebaseApp.h"

namespace CorvaneGames::FirebaseModule {
namespace {

using Pellmark::InitializationResult;
using Sdk::Firebase::DependencyStatus;

class QZFirebaseBridgeTest : public Pellmark::Testing::FrameworkTestFixture {
protected:
    // The reachability is set before the connection manager is injected, so the manager comes up
    // with the wanted network state. The log is cleared last, which limits the log checks to lines
    // written after this setup.
    void Start(bool online = true) {
        StartRuntime();
        Engine::Application::SetInternetReachability(
            online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : Engine::NetworkReachability::NotReachable);
        Pellmark::InternetConnectionManager::Inject();
        QZFirebaseBridge::Instance().WhenReady(
            Pellmark::InitializationCallback([this](InitializationResult r) { heard_.push_back(r); }));
        QZFirebaseBridge::Instance().WhenInitialized([this] { ++actionsRun_; });
        Log().Clear();
    }
    static Sdk::Firebase::FirebaseApp& App() { return Sdk::Firebase::FirebaseApp::Instance(); }
    static std::string Line(const std::string& message) { return Plain("QZFIREBASEBRIDGE", message); }

    std::vector<InitializationResult> heard_;
    // Counts runs of the held action. It stays 0 after a failure and becomes 1 after a normal or a
    // late success.
    int actionsRun_ = 0;
};

TEST_F(QZFirebaseBridgeTest, TheLoadTimeEntryStartsItAfterTheFirstSceneAndAnAvailableCheckSucceeds) {
    Start();
    QZFirebaseBridge::RegisterLoadTimeEntries();
    Pellmark::LoadTimeEntries::RunBeforeFirstScene();
    EXPECT_EQ(App().CheckCalls(), 0);
    Pellmark::LoadTimeEntries::RunAfterFirstScene();
    EXPECT_EQ(App().CheckCalls(), 1);
    EXPECT_TRUE(heard_.empty());  // the SDK answers later
    StepFrames(1);
    EXPECT_EQ(heard_, std::vector<InitializationResult>{InitializationResult::Initialized});
    EXPECT_EQ(actionsRun_, 1);
    EXPECT_NE(QZFirebaseBridge::Instance().FirebaseApp(), nullptr);
    EXPECT_TRUE(Log().Contains(Line("Firebase app initialization completed.")));
}

TEST_F(QZFirebaseBridgeTest, AnUnavailableStatusFailsWithItsName) {
    Start();
    App().SetDependencyStatus(DependencyStatus::UnavailableUpdateRequired);
    QZFirebaseBridge::Instance().Initialize();
    StepFrames(1);
    EXPECT_EQ(heard_, std::vector<InitializationResult>{InitializationResult::FailedToInitialize});
    EXPECT_EQ(actionsRun_, 0);
    EXPECT_TRUE(
        Log().Contains(Engine::LogLevel::Error, Line("Firebase app init result: UnavailableUpdateRequired")));
    EXPECT_EQ(QZFirebaseBridge::Instance().FirebaseApp(), nullptr);
    // A waiter after the end hears at once; a held action stays held past the failure, a new one runs.
    int late = 0;
    // The action runs inside this call, with no frame stepped, although FirebaseApp() is still
    // null after the failure. Having been run is therefore no proof that an app exists.
    QZFirebaseBridge::Instance().WhenInitialized([&late] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(QZFirebaseBridgeTest, ACheckThatFailsIsLoggedAndReportedAsAFailure) {
    Start();
    App().SetCheckError("play services crashed");
    QZFirebaseBridge::Instance().Initialize();
    StepFrames(1);
    EXPECT_EQ(heard_, std::vector<InitializationResult>{InitializationResult::FailedToInitialize});
    // The check's own error is logged at Exception level, and the bridge adds its own line after
    // the failure. The unavailable status above is logged at Error level instead.
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Exception, "play services crashed"));
    EXPECT_TRUE(Log().Contains(Line("Couldn't initialized.")));
}

TEST_F(QZFirebaseBridgeTest, OfflineItFailsAtOnceAndStartsLateWhenTheNetworkReturns) {
    Start(/*online=*/false);
    QZFirebaseBridge::Instance().Initialize();
    // No frame is stepped before this check: the failure is reported inside Initialize, and the
    // SDK is not asked.
    EXPECT_EQ(heard_, std::vector<InitializationResult>{InitializationResult::FailedToInitialize});
    EXPECT_EQ(App().CheckCalls(), 0);
    EXPECT_EQ(actionsRun_, 0);

    // Only the engine's value changes here. The connection manager has to notice it by polling,
    // which is why time is stepped instead of a single frame.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    StepSeconds(2.5);  // the connectivity poll sees the change
    EXPECT_EQ(App().CheckCalls(), 1);
    EXPECT_TRUE(QZFirebaseBridge::Instance().LateInitialized());
    EXPECT_EQ(actionsRun_, 1);
    EXPECT_TRUE(QZFirebaseBridge::Instance().Ready());
    EXPECT_TRUE(Log().Contains(
        Formatted("QZFIREBASEBRIDGE", "LateInitialization complete with result: Initialized")));
}

TEST_F(QZFirebaseBridgeTest, ASecondStartIsRefused) {
    Start();
    QZFirebaseBridge::Instance().Initialize();
    StepFrames(1);
    QZFirebaseBridge::Instance().Initialize();
    EXPECT_EQ(App().CheckCalls(), 1);
    EXPECT_TRUE(Log().Contains(Line("Already initialized!")));
}

}  // namespace
}  // namespace CorvaneGames::FirebaseModule
