#include "modules/analytics/null/NullGameAnalyticsService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/logging/Logging.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/analytics/AnalyticsTestFixture.h"

namespace CorvaneGames::BriskoModule::Testing {
namespace {

using namespace Services::GameAnalytics;

class NullGameAnalyticsServiceTest : public AnalyticsTestFixture {
protected:
    // The text is the same for each send and does not name the method called, so a single expected
    // string serves the whole call table.
    static std::string Warning() {
        return Plain("NULLGAMEANALYTICSSERVICE",
                     "You are using game analytics service without importing it! Is this intentional?");
    }
};

// Finds the service by its interface after the load-time stage has run, then goes through the
// sends.
TEST_F(NullGameAnalyticsServiceTest, RegistersAndEveryCallOnlyWarnsOnce) {
    // The registry's own log level must not hide the warning.
    Start(R"("Enabled": true, "LogFlags": "Error")");
    NullGameAnalyticsService::RegisterLoadTimeEntries();
    // This entry runs in the stage before the first scene, so the lookup on the next line already
    // finds the service.
    Pellmark::LoadTimeEntries::RunBeforeFirstScene();
    IGameAnalyticsService* service = Brisko::Service<IGameAnalyticsService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->TypeName(), "NullGameAnalyticsService");

    // Overloads have rows of their own: SendAdEvent with a number and with an AdError,
    // SendProgressionEvent with three names and with one. The explicit int64_t makes clear which
    // ad overload is meant.
    const std::function<void(IGameAnalyticsService&)> calls[] = {
        [](IGameAnalyticsService& s) { s.SendCustom("x"); },
        [](IGameAnalyticsService& s) { s.SendDesignEvent("x", 1.5f); },
        [](IGameAnalyticsService& s) {
            s.SendErrorEvent(ErrorSeverity::Critical, "m", AnalyticsParameters{});
        },
        [](IGameAnalyticsService& s) { s.SendResourceEvent(ResourceFlowType::Sink, "coin", 3.0f, "t", "i"); },
        [](IGameAnalyticsService& s) {
            s.SendAdEvent(AdAction::Show, AdType::Banner, "max", "p", int64_t{5});
        },
        [](IGameAnalyticsService& s) {
            s.SendAdEvent(AdAction::FailedShow, AdType::Video, "max", "p", AdError::NoFill);
        },
        [](IGameAnalyticsService& s) { s.SendProgressionEvent(ProgressionStatus::Start, "a", "b", "c", 9); },
        [](IGameAnalyticsService& s) { s.SendProgressionEvent(ProgressionStatus::Fail, "a", 3); },
        [](IGameAnalyticsService& s) {
            s.SendImpressionEvent("u", "f", "n", "p", "c", 0.5, "TR", "sdk", "1.0", "{}");
        },
    };
    for (const auto& call : calls) {
        // Cleared before each call so that the comparison below proves exactly one warning per
        // call, not one in total.
        Log().Clear();
        call(*service);
        EXPECT_EQ(Log().Texts(Engine::LogLevel::Warning), std::vector<std::string>{Warning()});
    }
}

// The result must be there without any start, and one failing service must not make the registry
// itself fail.
TEST_F(NullGameAnalyticsServiceTest, AnswersFailureAtOnceAndTheRegistryCountsIt) {
    Start();
    NullGameAnalyticsService::Inject();
    IGameAnalyticsService& service = *Brisko::Service<IGameAnalyticsService>();
    std::vector<Result> heard;
    // The callback runs inside WhenReady: the result is checked right after it with no frame
    // stepped, and the registry has not been started yet.
    service.WhenReady([&heard](Result result) { heard.push_back(result); });
    EXPECT_EQ(heard, std::vector<Result>{Result::FailedToInitialize});
    service.WhenReady({});  // an absent callback is ignored

    StartQuellin();
    // The registry reports Initialized although its only service failed; the failure shows only in
    // the service's own state and in the count line.
    EXPECT_EQ(StartBrisko(), std::vector<Result>{Result::Initialized});
    EXPECT_FALSE(service.Ready());
    EXPECT_TRUE(Log().Contains(Formatted("BRISKO",
                                         "Service 1 / 1: \"NullGameAnalyticsService\" initialization "
                                         "result: FailedToInitialize")));
}

}  // namespace
}  // namespace CorvaneGames::BriskoModule::Testing
