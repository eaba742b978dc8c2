#include "framework/runtime/AdIdUtility.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace CorvaneGames::Pellmark {
namespace {

TEST(AdIdUtilityTest, WithoutAnSdkTheCallbackHearsThereIsNoId) {
    Engine::Runtime runtime;
    std::vector<std::optional<std::string>> heard;
    AdIdUtility::FetchAndDo([&](std::optional<std::string> id) { heard.push_back(id); });
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST(AdIdUtilityTest, TheSdkAnswersWhenItIsReady) {
    Engine::Runtime runtime;
    AdIdUtility::AdIdCallback pending;
    AdIdUtility::SetSource([&](AdIdUtility::AdIdCallback callback) { pending = std::move(callback); });
    std::vector<std::optional<std::string>> heard;
    AdIdUtility::FetchAndDo([&](std::optional<std::string> id) { heard.push_back(id); });
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(pending);
    pending(std::string("gaid-1234"));
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{std::string("gaid-1234")}));
}

TEST(AdIdUtilityTest, ARequestThatThrowsIsLoggedAndHeardAsNoId) {
    Engine::Runtime runtime;
    Engine::LogCapture capture;
    AdIdUtility::SetSource([](AdIdUtility::AdIdCallback) { throw std::runtime_error("no play services"); });
    std::vector<std::optional<std::string>> heard;
    AdIdUtility::FetchAndDo([&](std::optional<std::string> id) { heard.push_back(id); });
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_TRUE(capture.ContainsFragment("AdIdUtility: the advertising id request failed: no play services"));
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
