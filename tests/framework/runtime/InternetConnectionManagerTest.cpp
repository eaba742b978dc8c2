#include "framework/runtime/InternetConnectionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace CorvaneGames::Pellmark {
namespace {

using Engine::NetworkReachability;

constexpr const char* kAppId = "com.corvanegames.quiver";

std::string ChangedLine(const char* name) {
    return std::string("[INTERNETCONNECTIONMANAGER] Internet Reachability changed to: ") + name + "[" + kAppId + "] ";
}

class InternetConnectionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        InternetConnectionManager::NetworkReachabilityChanged().Subscribe(
            {this, &InternetConnectionManagerTest::OnChanged});
    }
    void OnChanged(NetworkReachability reachability) {
        heard_.push_back(reachability);
        capture_.Clear();  // so a test can see that the debug line comes after the event
    }

    Engine::Runtime runtime_;
    Engine::LogCapture capture_;
    std::vector<NetworkReachability> heard_;
};

TEST_F(InternetConnectionManagerTest, FirstPollAnnouncesTheInitialReachability) {
    InternetConnectionManager::Inject();
    EXPECT_EQ(heard_, (std::vector<NetworkReachability>{NetworkReachability::ReachableViaLocalAreaNetwork}));
    EXPECT_EQ(capture_.Texts(), (std::vector<std::string>{ChangedLine("ReachableViaLocalAreaNetwork")}));
    EXPECT_EQ(capture_.Lines()[0].level, Engine::LogLevel::Info);
}

TEST_F(InternetConnectionManagerTest, ReadingFirstKeepsThePlatformAnswerSoTheFirstPollIsQuiet) {
    EXPECT_EQ(InternetConnectionManager::NetworkReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    InternetConnectionManager::Inject();
    EXPECT_TRUE(heard_.empty());
}

TEST_F(InternetConnectionManagerTest, PollsEveryTwoRealSecondsEvenWithTimeStopped) {
    InternetConnectionManager::Inject();
    heard_.clear();
    Engine::Time::SetTimeScale(0.0f);
    Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    runtime_.StepSeconds(1.9);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(InternetConnectionManager::NetworkReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    runtime_.StepSeconds(0.2);
    EXPECT_EQ(heard_, (std::vector<NetworkReachability>{NetworkReachability::ReachableViaCarrierDataNetwork}));
    // The event came first (its handler cleared the capture), then the debug line.
    EXPECT_EQ(capture_.Texts(), (std::vector<std::string>{ChangedLine("ReachableViaCarrierDataNetwork")}));
}

TEST_F(InternetConnectionManagerTest, SameReachabilityAgainRaisesNothing) {
    InternetConnectionManager::Inject();
    heard_.clear();
    capture_.Clear();
    runtime_.StepSeconds(6.5);
    EXPECT_TRUE(heard_.empty());
    EXPECT_TRUE(capture_.Texts().empty());
}

TEST_F(InternetConnectionManagerTest, SettingTheKnownValueDirectlyRaisesOnlyOnChange) {
    InternetConnectionManager::SetNetworkReachability(NetworkReachability::NotReachable);
    InternetConnectionManager::SetNetworkReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(heard_, (std::vector<NetworkReachability>{NetworkReachability::NotReachable}));
    EXPECT_EQ(InternetConnectionManager::NetworkReachability(), NetworkReachability::NotReachable);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
