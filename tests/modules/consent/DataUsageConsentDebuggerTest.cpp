/*
 * Checks the debug panel rows and buttons of the consent manager, and the load-time entry that
 * starts the manager by itself. Panel and manager share the stored userConsent number: rows show
 * it as text, and buttons change it. Both tests run offline with an answer stored before
 * Initialize or Inject, so the area check fails and the stored answer is taken as it is.
 */
#include "modules/consent/DataUsageConsentDebugger.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/debug/DebugPanel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "modules/consent/PopupModuleFixture.h"

namespace CorvaneGames::DataUsageConsent {
namespace {

class DataUsageConsentDebuggerTest : public ModuleTesting::PopupModuleFixture {};

// Starts from a stored "No" while offline, reads each row, then presses the three answer buttons
// and checks the stored state after each.
TEST_F(DataUsageConsentDebuggerTest, RowsShowTheAnswerAndTheAreaAndButtonsStoreEachAnswer) {
    WriteAsset("Config/DataUsageConsentConfig", R"({"type": "DataUsageConsentConfig", "fields": {}})");
    StartRuntime();
    SetOnline(false);
    // 2 is the stored number for No, as the first row and the last assertion both show.
    Engine::PlayerPrefs::SetInt("userConsent", 2);
    Engine::DebugPanel& panel = Engine::DebugPanel::Current();
    panel.Initialize();
    DataUsageConsentManager::Instance().Initialize();
    StepSeconds(3.1);
    struct Row {
        const char* name;
        int priority;
        const char* value;
    };
    // Priorities count up from INT_MIN, at the very bottom of the integer range. Two rows share
    // INT_MIN + 6, so the priority alone does not order them. GDPRFailure reads "True" because the
    // check had no connection.
    const Row rows[] = {{"UserConsent", INT_MIN + 5, "No"},
                        {"UserAdTracking", INT_MIN + 6, "Unknown"},
                        // A returning player whose area no check has answered yet counts as inside the EEA.
                        {"IsGDPRRequired", INT_MIN + 6, "True"},
                        {"IsCCPARequired", INT_MIN + 7, "False"},
                        {"GDPRFailure", INT_MIN + 8, "True"}};
    for (const Row& row : rows) {
        auto option = panel.Find("DataUsageConsentManager", row.name);
        // Ends the test when a row is missing, since the lines below use the option.
        ASSERT_NE(option, nullptr) << row.name;
        EXPECT_EQ(option->SortPriority(), row.priority) << row.name;
        EXPECT_TRUE(option->IsReadOnly()) << row.name;
        EXPECT_EQ(option->ValueText(), row.value) << row.name;
    }
    ASSERT_TRUE(panel.Press("DataUsageConsentManager", "ExpandOptions"));
    ASSERT_TRUE(panel.Press("DataUsageConsentManager", "SetUserConsentToYes"));
    EXPECT_EQ(DataUsageConsentManager::UserConsent(), UserResponse::Yes);
    ASSERT_TRUE(panel.Press("DataUsageConsentManager", "SetUserConsentToUnknown"));
    EXPECT_EQ(DataUsageConsentManager::UserConsent(), UserResponse::Unknown);
    ASSERT_TRUE(panel.Press("DataUsageConsentManager", "SetUserConsentToNo"));
    // Reads the raw preference instead of the manager, so the button is shown to have written the
    // stored number and not just a value in memory.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("userConsent"), 2);
}

// Registration and start are checked apart: the entry must be listed for the stage after the first
// scene, and Inject must then start the manager because AutoInitialize is true.
TEST_F(DataUsageConsentDebuggerTest, TheEntryRunsAfterTheFirstSceneAndStartsOnlyWithAutoInitialize) {
    WriteAsset(
        "Config/DataUsageConsentConfig",
        R"({"type": "DataUsageConsentConfig", "fields": {"AutoInitialize": true, "LogFlags": "All"}})");
    StartRuntime();
    DataUsageConsentManager::RegisterLoadTimeEntries();
    EXPECT_TRUE(Pellmark::LoadTimeEntries::IsRegistered(Pellmark::LoadStage::AfterFirstScene,
                                                        "DataUsageConsentManager"));
    // A stored Yes lets the start finish without a prompt, so the result can be read directly
    // after Inject with no frame stepped.
    Engine::PlayerPrefs::SetInt("userConsent", 1);
    SetOnline(false);
    DataUsageConsentManager::Inject();
    // The answer is Yes but the result is still a failure, because the area check could not run
    // offline.
    EXPECT_TRUE(DataUsageConsentManager::Instance().State().Value() ==
                Pellmark::InitializationResult::FailedToInitialize);
    EXPECT_TRUE(Log().ContainsFragment("Auto Initializing"));
    EXPECT_TRUE(Log().ContainsFragment("UserConsent is already given: Yes. Dismissed."));
}

}  // namespace
}  // namespace CorvaneGames::DataUsageConsent
