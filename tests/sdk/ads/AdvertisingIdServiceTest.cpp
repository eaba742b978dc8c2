/*
 * Checks that a request for the advertising id answers with the id held when the request was made,
 * on a worker thread by default and inside the request itself when told so.
 */
#include "sdk/ads/AdvertisingIdService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"

namespace Sdk {
namespace {

TEST(AdvertisingIdServiceTest, AnswersOnAWorkerThreadWithTheIdAsItStoodAtTheRequest) {
    Engine::Runtime runtime;
    AdvertisingIdService& phone = AdvertisingIdService::Instance();
    std::optional<std::string> heard;
    std::thread::id answeredOn;
    phone.RequestAdvertisingId([&](std::optional<std::string> id) {
        heard = std::move(id);
        answeredOn = std::this_thread::get_id();
    });
    // Changed after the request was made, so the answer must still carry the default id.
    phone.SetAdvertisingId("later");
    // The callback writes both locals on another thread, so they may be read only after this wait.
    phone.WaitForAnswers();

    EXPECT_EQ(heard, std::optional<std::string>(AdvertisingIdService::kDefaultAdvertisingId));
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(phone.LastAnswerThread(), answeredOn);
    EXPECT_EQ(phone.RequestCount(), 1);
}

TEST(AdvertisingIdServiceTest, CanAnswerInsideTheRequestAndWithoutAnId) {
    Engine::Runtime runtime;
    AdvertisingIdService& phone = AdvertisingIdService::Instance();
    phone.SetAnswersOnWorkerThread(false);
    phone.SetAdvertisingId(std::nullopt);
    bool answered = false;
    phone.RequestAdvertisingId([&](std::optional<std::string> id) {
        answered = true;
        EXPECT_FALSE(id.has_value());
    });
    // Without this check, a callback that never ran would let the test pass, as its own
    // expectation would not run either.
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace Sdk
