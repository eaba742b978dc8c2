/*
 * Drives the analytics registry through its life: adapters register, the start waits for Quellin
 * to end, the adapters are started in order, and the registry ends once they have answered. Sends
 * made too early wait in their adapter and are delivered or dropped depending on how the start
 * ends. The tests script the answers of Quellin's provider and of the adapters, then compare log
 * lines, waiter results and delivered sends. Most steps run synchronously inside the call that
 * triggers them, so the order of Start, Register, StartQuellin and StartBrisko decides which path
 * is tested.
 */
#include "modules/analytics/Brisko.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime/LoadTimeEntries.h"
#include "modules/analytics/AnalyticsTestFixture.h"
#include "modules/remoteconfig/Quellin.h"

namespace CorvaneGames::BriskoModule::Testing {
namespace {

using QuellinModule::Quellin;
using QuellinModule::RemoteValue;

class BriskoTest : public AnalyticsTestFixture {
protected:
    static std::string Line(const std::string& message) { return Plain("BRISKO", message); }
    // Used for the lines that report a result, per service and for the whole start; the registry's
    // other lines are matched through Line.
    static std::string FormattedLine(const std::string& message) { return Formatted("BRISKO", message); }
};

// No adapter implements this interface, so a lookup by it has to come back empty.
class UnknownInterface : public IAnalyticsService {};

TEST_F(BriskoTest, RegistrationKeepsOrderRefusesDuplicatesAndFindsByInterface) {
    Start();
    AlphaAnalytics::Instance().Register();
    BetaAnalytics::Instance().Register();
    // The same instance again: it must add a warning but no second entry, or the adapter would be
    // started and counted twice.
    AlphaAnalytics::Instance().Register();

    EXPECT_EQ(Brisko::Services(),
              (std::vector<IAnalyticsService*>{&AlphaAnalytics::Instance(), &BetaAnalytics::Instance()}));
    EXPECT_EQ(LinesOf("BRISKO"), (std::vector<std::string>{
                                     Line("AlphaAnalytics is registered to Brisko"),
                                     Line("BetaAnalytics is registered to Brisko"),
                                     Line("AlphaAnalytics is already added to Brisko"),
                                 }));
    // LinesOf compares texts alone, so the warning level needs its own check.
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning, Line("AlphaAnalytics is already added to Brisko")));
    // The first registered adapter that implements the interface; nothing (and no line) for none.
    EXPECT_EQ(Brisko::Service<ITestAnalyticsService>(), &AlphaAnalytics::Instance());
    // Clearing first makes the empty-log check below cover just the failed lookup.
    Log().Clear();
    EXPECT_EQ(Brisko::Service<UnknownInterface>(), nullptr);
    EXPECT_TRUE(Log().Texts().empty());
}

// Quellin enabled (it ends Initialized) or disabled (it ends FailedToInitialize).
class BriskoAfterQuellinTest : public BriskoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BriskoAfterQuellinTest, StartsTheAdaptersInRegistrationOrderOnlyAfterQuellinWhateverItsResult) {
    const bool quellinEnabled = GetParam();
    Start(kBriskoFields, quellinEnabled);
    AlphaAnalytics::Instance().Register();
    BetaAnalytics::Instance().Register();
    Log().Clear();

    // StartBrisko returns a copy of what the waiter has heard so far; empty means the registry has
    // started but is still waiting for Quellin.
    EXPECT_TRUE(StartBrisko().empty());
    EXPECT_EQ(AlphaAnalytics::Instance().initializeCalls, 0);

    // The provider and both adapters answer at once by default, so Quellin's end, both adapter
    // starts and the registry's end all happen within this call.
    StartQuellin();
    EXPECT_EQ(Quellin::Instance().State().Value(),
              quellinEnabled ? Result::Initialized : Result::FailedToInitialize);
    // One result, and the same for both parameters: a failed Quellin releases the registry but
    // does not make it fail.
    EXPECT_EQ(Heard(), std::vector<Result>{Result::Initialized});
    EXPECT_EQ(LinesOf("BRISKO"),
              (std::vector<std::string>{
                  Line("Initializing..."),
                  Line("Quellin is required for Brisko. Will continue after Quellin initialization"),
                  Line("Initializing AlphaAnalytics"),
                  FormattedLine("Service 1 / 2: \"AlphaAnalytics\" initialization result: Initialized"),
                  Line("Initializing BetaAnalytics"),
                  FormattedLine("Service 2 / 2: \"BetaAnalytics\" initialization result: Initialized"),
                  FormattedLine("Initialization complete with result: Initialized"),
              }));
    EXPECT_TRUE(
        Log().Contains(Engine::LogLevel::Warning,
                       Line("Quellin is required for Brisko. Will continue after Quellin initialization")));
}

INSTANTIATE_TEST_SUITE_P(QuellinResults, BriskoAfterQuellinTest, ::testing::Bool());

TEST_F(BriskoTest, AStartAfterQuellinEndedGoesOnAtOnceWithoutTheWarning) {
    Start();
    AlphaAnalytics::Instance().Register();
    StartQuellin();
    Log().Clear();

    // The returned copy already holds the result, because with Quellin ended and the adapter
    // answering at once nothing is left to wait for.
    EXPECT_EQ(StartBrisko(), std::vector<Result>{Result::Initialized});
    EXPECT_FALSE(Log().ContainsFragment("Quellin is required"));
}

TEST_F(BriskoTest, EndsInitializedAfterTheLastAnswerEvenWhenEveryAdapterFailed) {
    Start();
    // Holding both answers back lets the test choose their order, here the reverse of
    // registration.
    AlphaAnalytics::Instance().answerAtOnce = false;
    BetaAnalytics::Instance().answerAtOnce = false;
    AlphaAnalytics::Instance().Register();
    BetaAnalytics::Instance().Register();
    StartQuellin();
    StartBrisko();

    // The first of two answers must not end the registry. The count goes to 1 although the answer
    // is a failure, so it counts answers, not successes.
    BetaAnalytics::Instance().Answer(Result::FailedToInitialize);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Brisko::InitializedServiceCount(), 1);
    AlphaAnalytics::Instance().Answer(Result::FailedToInitialize);
    EXPECT_EQ(Heard(), std::vector<Result>{Result::Initialized});
    // The position in this line follows the order of answers: Alpha registered first but answered
    // second, so it is 2 / 2.
    EXPECT_TRUE(Log().Contains(
        FormattedLine("Service 2 / 2: \"AlphaAnalytics\" initialization result: FailedToInitialize")));
}

TEST_F(BriskoTest, WithoutAdaptersTheStartFails) {
    Start();
    StartQuellin();
    // Quellin ended well here, so the failure comes from the empty adapter list alone.
    EXPECT_EQ(StartBrisko(), std::vector<Result>{Result::FailedToInitialize});
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("There is no service registered!")));
}

TEST_F(BriskoTest, SendsMadeBeforeTheStartRunInOrderAfterASuccessAndAreDroppedAfterAFailure) {
    Start();
    AlphaAnalytics& alpha = AlphaAnalytics::Instance();
    BetaAnalytics& beta = BetaAnalytics::Instance();
    // Set before the start, since the adapter passes this on as its result as soon as it is
    // initialized.
    beta.answer = Result::FailedToInitialize;
    alpha.Register();
    beta.Register();
    // Two kinds of send are mixed so that the delivery check covers one common order across both,
    // not one order per method.
    alpha.SendCustom("level1_start", std::nullopt);
    alpha.SendPing("a");
    alpha.SendCustom("level1_complete", std::nullopt);
    beta.SendPing("b");
    EXPECT_TRUE(Log().Contains(
        Engine::LogLevel::Warning,
        Plain("ALPHAANALYTICS", "SendCustom will be invoked after successful initialization")));
    EXPECT_TRUE(alpha.delivered.empty());

    StartQuellin();
    StartBrisko();
    EXPECT_EQ(alpha.delivered, (std::vector<std::string>{"SendCustom:level1_start", "SendPing:a",
                                                         "SendCustom:level1_complete"}));
    EXPECT_EQ(Log().Count(Plain("ALPHAANALYTICS", "SendPing invoked after successful initialization")), 1u);
    // Beta's waiting send is discarded when its own start fails, even though the registry as a
    // whole ends Initialized.
    EXPECT_TRUE(beta.delivered.empty());

    // After the end, with either result, a send runs at once.
    alpha.SendPing("later");
    beta.SendPing("later");
    EXPECT_EQ(alpha.delivered.back(), "SendPing:later");
    EXPECT_EQ(beta.delivered, std::vector<std::string>{"SendPing:later"});
}

TEST_F(BriskoTest, RemoteKillSwitchFailsTheAutoStartedRegistryOnceQuellinHasAppliedIt) {
    Start(R"("Enabled": true, "LogFlags": "All", "AutoInitialize": true)");
    // The provider now serves false for this key instead of Quellin's default. It takes effect
    // when Quellin applies its values, not when it is set here.
    Provider().values["analyticsEnabled"] = RemoteValue(false);
    AlphaAnalytics::Instance().Register();
    Brisko::Inject();  // registers the configuration with Quellin and starts the registry
    AlphaAnalytics::Instance().SendPing("waiting");
    AlphaAnalytics::Instance().SendCustom("waiting", std::nullopt);
    // The asset still says enabled at this point, so the registry was not refused at its start and
    // is waiting for Quellin with two sends queued.
    ASSERT_TRUE(Brisko::Config()->Enabled());  // read before Quellin applied anything

    // Quellin applies the remote false to the configuration before the registry goes on, so the
    // registry finds itself disabled and fails without starting an adapter.
    StartQuellin();
    EXPECT_FALSE(Brisko::Config()->Enabled());
    EXPECT_FALSE(Brisko::Instance().Ready());
    EXPECT_EQ(Brisko::Instance().State().Value(), Result::FailedToInitialize);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Brisko is not enabled!")));
    EXPECT_EQ(AlphaAnalytics::Instance().initializeCalls, 0);
    // The waiting sends are dropped with one warning, and so are later ones.
    EXPECT_EQ(
        Log().Count(Line("Brisko is disabled: 2 waiting analytics sends dropped; later sends are dropped "
                         "as well")),
        1u);
    Log().Clear();
    AlphaAnalytics::Instance().SendPing("later");
    // A send after the drop leaves no line at all, neither the usual notice about a later
    // invocation nor a second warning.
    EXPECT_TRUE(Log().Texts().empty());
    // Returns the number of sends discarded; 0 shows that the queue was emptied by the first drop
    // and that the later send was not queued.
    EXPECT_EQ(AlphaAnalytics::Instance().DropWaitingSends(), 0u);
    EXPECT_TRUE(AlphaAnalytics::Instance().delivered.empty());
}

TEST_F(BriskoTest, ARegistryRefusedForBeingDisabledDropsItsWaitingSends) {
    Start(R"("Enabled": false, "LogFlags": "All")");
    AlphaAnalytics::Instance().Register();
    AlphaAnalytics::Instance().SendPing("waiting");

    // Quellin is not started in this test: a registry disabled by its own asset is refused at once
    // instead of waiting.
    EXPECT_EQ(StartBrisko(), std::vector<Result>{Result::FailedToInitialize});
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Brisko is not enabled!")));
    EXPECT_EQ(
        Log().Count(Line("Brisko is disabled: 1 waiting analytics sends dropped; later sends are dropped "
                         "as well")),
        1u);
    EXPECT_TRUE(Brisko::SendsDropped());

    // A repeated start is refused again; the warning is not repeated.
    Brisko::Instance().Initialize();
    // The log was not cleared in between, so a count of 1 covers both starts.
    EXPECT_EQ(
        Log().Count(Line("Brisko is disabled: 1 waiting analytics sends dropped; later sends are dropped "
                         "as well")),
        1u);
}

TEST_F(BriskoTest, AnOfflineFailureKeepsTheSendsForTheLateStart) {
    // The network is unreachable from the beginning, so the start fails at once, without waiting
    // for Quellin.
    Start(kBriskoFields, true, Engine::NetworkReachability::NotReachable);
    AlphaAnalytics::Instance().Register();
    AlphaAnalytics::Instance().SendPing("kept");
    EXPECT_EQ(StartBrisko(), std::vector<Result>{Result::FailedToInitialize});
    // Being offline can pass, unlike being disabled, so the queue has to survive this failure.
    EXPECT_FALSE(Brisko::SendsDropped());

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    StepSeconds(2.1);  // the connectivity poll sees the change: the late start waits for Quellin
    EXPECT_TRUE(Log().Contains(Line("LateInitializing...")));
    EXPECT_EQ(AlphaAnalytics::Instance().initializeCalls, 0);
    StartQuellin();
    // The earlier failure is not final: the late start turns the registry ready, and the send
    // queued before the first attempt is delivered.
    EXPECT_TRUE(Brisko::Instance().Ready());
    EXPECT_EQ(AlphaAnalytics::Instance().delivered, std::vector<std::string>{"SendPing:kept"});
}

TEST_F(BriskoTest, AnAdapterThatRegistersAfterTheAdaptersWereStartedIsStartedAndCounted) {
    Start();
    // Alpha's open answer keeps the registry waiting, which leaves time for Beta to join.
    AlphaAnalytics::Instance().answerAtOnce = false;
    AlphaAnalytics::Instance().Register();
    StartQuellin();
    StartBrisko();
    EXPECT_EQ(Brisko::StartedServiceCount(), 1);

    // While the registry waits for Alpha's answer.
    BetaAnalytics::Instance().answerAtOnce = false;
    // The adapters were already started, so registering Beta starts it within this call and raises
    // the total to two.
    BetaAnalytics::Instance().Register();
    EXPECT_EQ(BetaAnalytics::Instance().initializeCalls, 1);
    EXPECT_EQ(Brisko::StartedServiceCount(), 2);
    AlphaAnalytics::Instance().Answer(Result::Initialized);
    // Had Beta not joined the total, Alpha's answer would have been 1 of 1 and would have ended
    // the registry here.
    EXPECT_TRUE(Heard().empty());  // Beta has not answered yet
    BetaAnalytics::Instance().Answer(Result::Initialized);
    EXPECT_EQ(Heard(), std::vector<Result>{Result::Initialized});
    EXPECT_TRUE(
        Log().Contains(FormattedLine("Service 2 / 2: \"BetaAnalytics\" initialization result: Initialized")));

    // After the registry has ended: started at once, and its waiting send delivered.
    GammaAnalytics::Instance().answerAtOnce = false;
    // Queued before Gamma is even registered; the send waits in the adapter itself, so it is still
    // there once Gamma succeeds.
    GammaAnalytics::Instance().SendPing("early");
    GammaAnalytics::Instance().Register();
    EXPECT_EQ(GammaAnalytics::Instance().initializeCalls, 1);
    GammaAnalytics::Instance().Answer(Result::Initialized);
    EXPECT_EQ(GammaAnalytics::Instance().delivered, std::vector<std::string>{"SendPing:early"});
    EXPECT_EQ(Heard(), std::vector<Result>{Result::Initialized});  // the registry's result stands
}

// With AutoInitialize set, or not.
class BriskoLoadTimeTest : public BriskoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BriskoLoadTimeTest, LoadTimeEntryRegistersTheConfigurationAndStartsOnlyWithAutoInitialize) {
    const bool autoInitialize = GetParam();
    Start(autoInitialize ? R"("Enabled": true, "LogFlags": "All", "AutoInitialize": true)" : kBriskoFields);
    Brisko::RegisterLoadTimeEntries();
    EXPECT_TRUE(Pellmark::LoadTimeEntries::IsRegistered(Pellmark::LoadStage::BeforeFirstScene, "Brisko"));

    Pellmark::LoadTimeEntries::RunBeforeFirstScene();
    // Registration with Quellin happens with either parameter, so that remote values can reach the
    // configuration even when the registry is started later by hand.
    EXPECT_TRUE(Quellin::IsRegistered(Brisko::Config()));
    EXPECT_EQ(Log().Contains(Line("Auto Initializing")), autoInitialize);
    // Quellin is not started here, yet the line appears with AutoInitialize because the registry
    // logs it before it begins to wait.
    EXPECT_EQ(Log().Contains(Line("Initializing...")), autoInitialize);
}

INSTANTIATE_TEST_SUITE_P(AutoInitialize, BriskoLoadTimeTest, ::testing::Bool());

}  // namespace
}  // namespace CorvaneGames::BriskoModule::Testing
