#include "sdk/facebook/FacebookSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace Sdk {
namespace {

TEST(FacebookSdkTest, InitAnswersInTheNextFrameWithItsState) {
    Engine::Runtime runtime;
    FacebookSdk& sdk = FacebookSdk::Instance();
    std::vector<bool> answers;
    // Reading the state inside the callback proves that it is set before the callback runs.
    sdk.Init([&] { answers.push_back(sdk.IsInitialized()); });
    EXPECT_TRUE(answers.empty());
    runtime.Step();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    sdk.ActivateApp();
    sdk.SetAdvertiserTrackingEnabled(true);
    EXPECT_EQ(sdk.Calls(),
              (std::vector<std::string>{"Init", "ActivateApp", "SetAdvertiserTrackingEnabled(true)"}));
}

TEST(FacebookSdkTest, AFailedInitStaysUninitialized) {
    Engine::Runtime runtime;
    FacebookSdk& sdk = FacebookSdk::Instance();
    sdk.SetInitSucceeds(false);
    bool answered = false;
    sdk.Init([&] { answered = true; });
    runtime.Step();
    // A failed start still answers, so a callback alone must not be taken as success.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(sdk.IsInitialized());
}

}  // namespace
}  // namespace Sdk
