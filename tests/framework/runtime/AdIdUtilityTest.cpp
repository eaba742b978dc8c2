#include "framework/runtime/AdIdUtility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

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

}  // namespace
}  // namespace CorvaneGames::Pellmark
