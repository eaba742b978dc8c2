#include "framework/modules/Module.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/support/FakeModule.h"
#include "framework/support/FrameworkTestFixture.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

using Result = InitializationResult;
using Engine::NetworkReachability;

class ModuleTest : public FrameworkTestFixture {
protected:
    void WriteConfig(bool enabled, bool internetRequired, bool autoInitialize = false,
                     const char* logFlags = "All") {
        WriteAsset("Config/FakeModuleConfig",
                   std::string(R"({"type": "FakeModuleConfig", "fields": {"enabled": )") + (enabled ? "true" : "false") +
                       R"(, "internetRequired": )" + (internetRequired ? "true" : "false") +
                       R"(, "AutoInitialize": )" + (autoInitialize ? "true" : "false") + R"(, "logFlags": ")" +
                       logFlags + R"("}})");
    }

    void Start(NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork) {
        StartRuntime();
        Engine::Application::SetInternetReachability(reachability);
        InternetConnectionManager::Inject();
        Log().Clear();
    }

    FakeModule& Module() { return FakeModule::Instance(); }

    InitializationCallback Waiter(std::vector<Result>* heard) {
        return [heard](Result result) { heard->push_back(result); };
    }

    void SubscribeState() {
        Module().State().Subscribe([this](bool init, Result result) { stateCalls_.emplace_back(init, result); });
    }

    std::string Line(const std::string& message) { return Plain("FAKEMODULE", message); }
    std::string FormattedLine(const std::string& message) { return Formatted("FAKEMODULE", message); }

    std::vector<std::pair<bool, Result>> stateCalls_;
};

TEST_F(ModuleTest, SuccessfulStartUpLogsAndReportsOnce) {
    WriteConfig(true, false);
    Start();
    SubscribeState();
    std::vector<Result> early;
    Module().WhenReady(Waiter(&early));
    Module().Initialize();
    EXPECT_FALSE(Module().Ready());
    ASSERT_TRUE(Module().pending);
    Module().pending(Result::Initialized);
    Module().pending(Result::FailedToInitialize);  // only the first call counts, silently

    EXPECT_TRUE(Module().Ready());
    EXPECT_EQ(early, (std::vector<Result>{Result::Initialized}));
    EXPECT_EQ(stateCalls_, (std::vector<std::pair<bool, Result>>{{true, Result::FailedToInitialize},
                                                                  {false, Result::Initialized}}));
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{
                                 Line("Initializing..."),
                                 FormattedLine("Initialization complete with result: Initialized"),
                             }));
    std::vector<Result> late;
    Module().WhenReady(Waiter(&late));
    EXPECT_EQ(late, (std::vector<Result>{Result::Initialized}));
    EXPECT_EQ(early.size(), 1u);
}

TEST_F(ModuleTest, RepeatsAreRefusedWithoutTouchingStateOrWaiters) {
    WriteConfig(true, false);
    Start();
    std::vector<Result> heard;
    Module().WhenReady(Waiter(&heard));
    Module().Initialize();
    Module().Initialize();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Already initializing!")));
    EXPECT_EQ(Module().bodyRuns, 1);
    EXPECT_TRUE(heard.empty());
    Module().pending(Result::Initialized);
    Log().Clear();
    Module().Initialize();
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{Line("Already initialized!")}));
    EXPECT_EQ(Module().bodyRuns, 1);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Module().State().Value(), Result::Initialized);
}

struct RefusalCase {
    const char* name;
    bool writeConfig;
    bool enabled;
    const char* errorLine;
};

TEST_F(ModuleTest, MissingOrDisabledConfigurationFailsCleanly) {
    const RefusalCase cases[] = {
        {"missing", false, true, "Config is not found!"},
        {"disabled", true, false, "FakeModule is not enabled!"},
    };
    for (const RefusalCase& c : cases) {
        TearDown();
        SetUp();
        if (c.writeConfig) WriteConfig(c.enabled, false);
        Start();
        stateCalls_.clear();
        SubscribeState();
        std::vector<Result> heard;
        Module().WhenReady(Waiter(&heard));
        Module().Initialize();
        EXPECT_EQ(Module().bodyRuns, 0) << c.name;
        EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line(c.errorLine))) << c.name;
        EXPECT_TRUE(Log().Contains(FormattedLine("Initialization complete with result: FailedToInitialize")))
            << c.name;
        EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize})) << c.name;
        EXPECT_EQ(stateCalls_.size(), 1u) << c.name;  // only the subscription call
        EXPECT_FALSE(Module().Ready()) << c.name;
        EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u) << c.name;  // the debug page is still scheduled
        Module().Initialize();
        EXPECT_TRUE(Log().Contains(Line("Already initialized!"))) << c.name;
    }
}

TEST_F(ModuleTest, OfflineStartFailsThenStartsLateWhenTheNetworkReturns) {
    WriteConfig(true, true);
    Start(NetworkReachability::NotReachable);
    SubscribeState();
    std::vector<Result> early;
    Module().WhenReady(Waiter(&early));
    Module().Initialize();
    EXPECT_EQ(Module().bodyRuns, 0);
    EXPECT_EQ(early, (std::vector<Result>{Result::FailedToInitialize}));
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{
                                 Line("App is offline, will initialize again after being online."),
                                 FormattedLine("Initialization complete with result: FailedToInitialize"),
                             }));

    // During the offline wait a waiter hears the failure at once.
    std::vector<Result> offline;
    Module().WhenReady(Waiter(&offline));
    EXPECT_EQ(offline, (std::vector<Result>{Result::FailedToInitialize}));

    // Still offline at the next polls: nothing happens.
    StepSeconds(4.1);
    EXPECT_EQ(Module().bodyRuns, 0);

    Log().Clear();
    Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    StepSeconds(2.1);
    ASSERT_EQ(Module().bodyRuns, 1);
    EXPECT_TRUE(Module().LateInitialized());
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Info, Line("LateInitializing...")));

    // Between the network's return and the late result a waiter waits for the late result.
    std::vector<Result> between;
    Module().WhenReady(Waiter(&between));
    EXPECT_TRUE(between.empty());
    Module().pending(Result::Initialized);

    EXPECT_TRUE(Log().Contains(FormattedLine("LateInitialization complete with result: Initialized")));
    EXPECT_EQ(between, (std::vector<Result>{Result::Initialized}));
    EXPECT_EQ(early.size(), 1u);  // those who heard the failure are not called again
    EXPECT_EQ(offline.size(), 1u);
    EXPECT_EQ(stateCalls_, (std::vector<std::pair<bool, Result>>{{true, Result::FailedToInitialize},
                                                                  {false, Result::Initialized}}));
    EXPECT_TRUE(Module().Ready());

    // The handler is gone: later reachability changes start nothing.
    Engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    StepSeconds(2.1);
    Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    StepSeconds(2.1);
    EXPECT_EQ(Module().bodyRuns, 1);
}

TEST_F(ModuleTest, LateStartThatFindsTheDeviceOfflineAgainWaitsAgain) {
    WriteConfig(true, true);
    Start(NetworkReachability::NotReachable);
    // Heard before the module's handler: the network drops again at once, before the late start reads it.
    bool dropOnce = true;
    InternetConnectionManager::NetworkReachabilityChanged().Subscribe(
        Callback<NetworkReachability>(this, [&dropOnce](NetworkReachability reachability) {
            if (dropOnce && reachability != NetworkReachability::NotReachable) {
                dropOnce = false;
                InternetConnectionManager::SetNetworkReachability(NetworkReachability::NotReachable);
            }
        }));
    Module().Initialize();
    Log().Clear();
    InternetConnectionManager::SetNetworkReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Module().bodyRuns, 0);
    EXPECT_TRUE(Log().Contains(Line("App is offline, will initialize again after being online.")));
    EXPECT_TRUE(Log().Contains(FormattedLine("LateInitialization complete with result: FailedToInitialize")));

    InternetConnectionManager::SetNetworkReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_EQ(Module().bodyRuns, 1);
    Module().pending(Result::Initialized);
    EXPECT_TRUE(Module().Ready());
}

TEST_F(ModuleTest, NetworkIsNotCheckedWhenNotRequired) {
    WriteConfig(true, false);
    Start(NetworkReachability::NotReachable);
    Module().answerAtOnce = true;
    Module().Initialize();
    EXPECT_TRUE(Module().Ready());
}

TEST_F(ModuleTest, AbsentWaiterIsIgnored) {
    WriteConfig(true, false);
    Start();
    Module().WhenReady({});
    Module().Initialize();
    Module().pending(Result::Initialized);
    Module().WhenReady({});
    EXPECT_TRUE(Module().Ready());
}

TEST_F(ModuleTest, LoggerTakesTheConfigurationFlagsOnceWhenFirstUsed) {
    WriteConfig(true, false, false, "Error");
    Start();
    Module().Initialize();  // the info line is filtered out
    EXPECT_TRUE(Log().Texts().empty());
    FakeModule::Config()->SetLogFlags(Utilities::LogFlags::All);
    Module().Logger().Info("still filtered");
    EXPECT_TRUE(Log().Texts().empty());
    EXPECT_EQ(Module().Logger().Prefix, "FakeModule");
}

TEST_F(ModuleTest, LoggerWithoutConfigurationWritesEveryLevel) {
    Start();
    Module().Logger().Debug("hello");
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{Line("hello")}));
}

TEST_F(ModuleTest, ConfigIsLoadedOnceAndLookedForAgainWhileMissing) {
    Start();
    EXPECT_EQ(FakeModule::Config(), nullptr);
    WriteConfig(true, false);
    FakeModuleConfig* config = FakeModule::Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(FakeModule::Config(), config);
    EXPECT_TRUE(config->Enabled());
}

TEST_F(ModuleTest, LoadTimeEntryStartsOnlyWithAutoInitialize) {
    WriteConfig(true, false, true);
    Start();
    FakeModule::RunLoadTimeEntry();
    EXPECT_EQ(Log().Texts().front(), Line("Auto Initializing"));
    EXPECT_EQ(Module().bodyRuns, 1);
}

TEST_F(ModuleTest, LoadTimeEntryWithoutAutoInitializeDoesNothing) {
    WriteConfig(true, false, false);
    Start();
    FakeModule::Inject();
    EXPECT_EQ(Module().bodyRuns, 0);
    EXPECT_TRUE(Log().Texts().empty());
}

TEST_F(ModuleTest, LoadTimeEntryWithoutConfigurationReportsItInsteadOfCrashing) {
    Start();
    std::vector<Result> heard;
    Module().WhenReady(Waiter(&heard));
    FakeModule::Inject();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Config is not found!")));
    EXPECT_EQ(heard, (std::vector<Result>{Result::FailedToInitialize}));
}

TEST_F(ModuleTest, ModuleAndConfigurationAreOnePerSession) {
    WriteConfig(true, false);
    Start();
    EXPECT_EQ(&FakeModule::Instance(), &FakeModule::Instance());
    Module().answerAtOnce = true;
    Module().Initialize();
    EXPECT_TRUE(Module().Ready());
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
