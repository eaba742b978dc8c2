#include "framework/debug/ModuleDebugger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/debug/DebugPanel.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/support/FakeModule.h"
#include "framework/support/FrameworkTestFixture.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

using Result = InitializationResult;
using Engine::NetworkReachability;

class ModuleDebuggerTest : public FrameworkTestFixture {
protected:
    void Start(bool autoInitialize, bool internetRequired = false,
               NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork) {
        WriteAsset("Config/FakeModuleConfig",
                   std::string(R"({"type": "FakeModuleConfig", "fields": {"logFlags": "Error", "AutoInitialize": )") +
                       (autoInitialize ? "true" : "false") + R"(, "internetRequired": )" +
                       (internetRequired ? "true" : "false") + "}}");
        StartRuntime();
        Engine::Application::SetInternetReachability(reachability);
        InternetConnectionManager::Inject();
    }
    Engine::DebugPanel& Panel() { return Engine::DebugPanel::Current(); }
    FakeModule& Module() { return FakeModule::Instance(); }
    FakeModuleDebugger& Page() { return FakeModuleDebugger::Instance(); }

    void StartModuleSuccessfully() {
        Module().Initialize();
        Module().pending(Result::Initialized);
    }
};

constexpr const char* kCollapsedPage =
    "== FakeModule ==\n"
    "Enabled: True\n"
    "Ready: True\n"
    "State: Initialized\n"
    "LogFlags: Error\n"
    "[Initialize]\n"
    "[ExpandOptions]\n";

TEST_F(ModuleDebuggerTest, PageIsBuiltThreeRealSecondsAfterTheResult) {
    Start(false);
    Panel().Initialize();
    StartModuleSuccessfully();
    StepSeconds(2.9);
    EXPECT_FALSE(Page().IsBuilt());
    EXPECT_EQ(Panel().Print("FakeModule"), "");
    StepSeconds(0.2);
    EXPECT_TRUE(Page().IsBuilt());
    EXPECT_EQ(Panel().Print("FakeModule"), kCollapsedPage);
}

TEST_F(ModuleDebuggerTest, FixedRowsUseTheLowestPriorities) {
    Start(false);
    Panel().Initialize();
    StartModuleSuccessfully();
    StepSeconds(3.1);
    const auto rows = Panel().Rows("FakeModule");
    ASSERT_EQ(rows.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[i]->SortPriority(), INT_MIN + i) << rows[i]->Name();
    EXPECT_EQ(rows[5]->Name(), "ExpandOptions");
    EXPECT_EQ(rows[5]->SortPriority(), 0);
    EXPECT_TRUE(rows[0]->IsReadOnly());
}

TEST_F(ModuleDebuggerTest, AutoInitializedModuleHasNoInitializeButton) {
    Start(true);
    Panel().Initialize();
    StartModuleSuccessfully();
    StepSeconds(3.1);
    EXPECT_EQ(Panel().Find("FakeModule", "Initialize"), nullptr);
    EXPECT_NE(Panel().Find("FakeModule", "State"), nullptr);
}

TEST_F(ModuleDebuggerTest, InitializeButtonAfterStartUpIsRefused) {
    Start(false);
    Panel().Initialize();
    StartModuleSuccessfully();
    StepSeconds(3.1);
    Log().Clear();
    EXPECT_TRUE(Panel().Press("FakeModule", "Initialize"));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Plain("FAKEMODULE", "Already initialized!")));
}

TEST_F(ModuleDebuggerTest, StateRowsShowAFailedStartUp) {
    Start(false, true, NetworkReachability::NotReachable);
    Panel().Initialize();
    Module().Initialize();  // fails offline, the page is built meanwhile
    StepSeconds(3.1);
    ASSERT_TRUE(Page().IsBuilt());
    EXPECT_EQ(Panel().Find("FakeModule", "State")->ValueText(), "FailedToInitialize");
    EXPECT_EQ(Panel().Find("FakeModule", "Ready")->ValueText(), "False");
}

TEST_F(ModuleDebuggerTest, UnsetPanelLeavesThePageUnbuiltUntilTheNextResult) {
    Start(false, true, NetworkReachability::NotReachable);
    Module().Initialize();  // offline failure: a first result
    StepSeconds(3.1);
    EXPECT_FALSE(Page().IsBuilt());
    Panel().Initialize();
    StepSeconds(5.0);
    EXPECT_FALSE(Page().IsBuilt());

    Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    StepSeconds(2.1);
    Module().pending(Result::Initialized);  // the late result asks again
    StepSeconds(3.1);
    EXPECT_TRUE(Page().IsBuilt());
    EXPECT_EQ(Panel().Print("FakeModule"), kCollapsedPage);
}

TEST_F(ModuleDebuggerTest, TwoResultsWithinThreeSecondsBuildThePageOnce) {
    Start(false, true, NetworkReachability::NotReachable);
    Panel().Initialize();
    Module().Initialize();  // offline failure
    Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    StepSeconds(2.1);
    Module().pending(Result::Initialized);  // late success, within the first build's 3 s
    StepSeconds(6.0);
    EXPECT_EQ(Panel().Rows("FakeModule").size(), 6u);
    EXPECT_EQ(Page().optionalBuilds, 1);
    EXPECT_EQ(Panel().Print("FakeModule"), kCollapsedPage);
}

TEST_F(ModuleDebuggerTest, ExpandAndCollapseSwapTheSections) {
    Start(false);
    Panel().Initialize();
    StartModuleSuccessfully();
    StepSeconds(3.1);
    ASSERT_TRUE(Panel().Press("FakeModule", "ExpandOptions"));
    EXPECT_EQ(Panel().Print("FakeModule"),
              "== FakeModule ==\n"
              "Enabled: True\n"
              "Ready: True\n"
              "State: Initialized\n"
              "LogFlags: Error\n"
              "[Initialize]\n"
              "[CollapseOptions]\n"
              "Level: 1 (editable)\n"
              "[Reset]\n");
    EXPECT_TRUE(Panel().SetValue("FakeModule", "Level", "5"));
    EXPECT_EQ(Page().level, 5);
    ASSERT_TRUE(Panel().Press("FakeModule", "Reset"));
    EXPECT_EQ(Page().level, 0);
    ASSERT_TRUE(Panel().Press("FakeModule", "CollapseOptions"));
    EXPECT_EQ(Panel().Print("FakeModule"), kCollapsedPage);
}

TEST_F(ModuleDebuggerTest, RefreshKeepsOnlyTheCollapseButtonThenRefillsCollapsed) {
    Start(false);
    Panel().Initialize();
    StartModuleSuccessfully();
    StepSeconds(3.1);
    Panel().Press("FakeModule", "ExpandOptions");
    Page().OptionalContainer->AddOption(Engine::DebugOption::Button("Extra", [] {}, "FakeModule", 3));
    Page().RefreshOptionalContainer();
    EXPECT_EQ(Page().optionalBuilds, 2);
    const auto& options = Page().OptionalContainer->Options();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0]->Name(), "CollapseOptions");
    EXPECT_EQ(options[1]->Name(), "Level");
    EXPECT_EQ(options[2]->Name(), "Reset");
    EXPECT_EQ(Panel().Print("FakeModule"), kCollapsedPage);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
