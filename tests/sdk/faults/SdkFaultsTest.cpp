#include "sdk/faults/SdkFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk/admost/Admost.h"
#include "sdk/analytics/OnlineServices.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace Sdk {
namespace {

// What a start call answered: success, and the thread it ran on.
struct StartAnswer {
    bool success = false;
    std::thread::id thread;
};
using StartCall = std::function<void(std::optional<StartAnswer>&)>;

struct StandIn {
    const char* name;
    StartCall start;
};

const std::vector<StandIn>& StandIns() {
    static const std::vector<StandIn> standIns = {
        {"Admost",
         [](std::optional<StartAnswer>& answer) {
             Admost::Admost::Instance().Initialize({"app"}, [&answer](bool success, const std::string&) {
                 answer = StartAnswer{success, std::this_thread::get_id()};
             });
         }},
        {"Firebase",
         [](std::optional<StartAnswer>& answer) {
             Firebase::FirebaseApp::Instance().CheckAndFixDependenciesAsync(
                 [&answer](Firebase::DependencyStatus status, const std::string& error) {
                     answer = StartAnswer{status == Firebase::DependencyStatus::Available && error.empty(),
                                          std::this_thread::get_id()};
                 });
         }},
        {"FirebaseRemoteConfig",
         [](std::optional<StartAnswer>& answer) {
             Firebase::FirebaseRemoteConfig::Instance().FetchAsync(0, [&answer](const std::string& error) {
                 answer = StartAnswer{error.empty(), std::this_thread::get_id()};
             });
         }},
        {"OnlineServices",
         [](std::optional<StartAnswer>& answer) {
             OnlineServices::Instance().Initialize([&answer](bool success, const std::string&) {
                 answer = StartAnswer{success, std::this_thread::get_id()};
             });
         }},
    };
    return standIns;
}

TEST(SdkFaultsTest, FaultNamesReadBack) {
    for (SdkFault fault : AllSdkFaults()) EXPECT_EQ(ParseSdkFault(SdkFaultName(fault)), fault);
    EXPECT_FALSE(ParseSdkFault("sometimes"));
}

TEST(SdkFaultsTest, EachStandInFailsToStartInEachWayItCan) {
    for (const StandIn& standIn : StandIns()) {
        for (std::optional<SdkFault> fault : std::vector<std::optional<SdkFault>>{
                 std::nullopt, SdkFault::NeverAnswers, SdkFault::AnswersLate, SdkFault::FailsToStart,
                 SdkFault::CallbackOffMainThread, SdkFault::ThrowsFromCall}) {
            if (fault && !SdkFaultBoard::Supports(standIn.name, *fault)) continue;
            SCOPED_TRACE(std::string(standIn.name) + " " + (fault ? std::string(SdkFaultName(*fault)) : "none"));
            Engine::Runtime runtime;
            if (fault) SdkFaultBoard::Instance().Set(standIn.name, *fault);
            std::optional<StartAnswer> answer;
            if (fault == SdkFault::ThrowsFromCall) {
                EXPECT_THROW(standIn.start(answer), SdkCallError);
                continue;
            }
            standIn.start(answer);
            runtime.StepSeconds(SdkFaultBoard::kSharedTimeoutSec - 1.0);
            if (fault == SdkFault::NeverAnswers || fault == SdkFault::AnswersLate) {
                EXPECT_FALSE(answer);
                runtime.StepSeconds(SdkFaultBoard::kLateAnswerSec);
                EXPECT_EQ(answer.has_value(), fault == SdkFault::AnswersLate);
                runtime.StepSeconds(600.0);
                EXPECT_EQ(answer.has_value(), fault == SdkFault::AnswersLate);
                continue;
            }
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->success, fault != SdkFault::FailsToStart);
            EXPECT_EQ(answer->thread != std::this_thread::get_id(), fault == SdkFault::CallbackOffMainThread);
        }
    }
}

}  // namespace
}  // namespace Sdk
