/*
 * Compares the registry's page in the debug panel with its full expected text, after the panel,
 * two adapters, Quellin and the registry have been brought up in turn.
 */
#include "modules/analytics/BriskoDebugger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/debug/DebugPanel.h"
#include "modules/analytics/AnalyticsTestFixture.h"
#include "modules/analytics/engine/EngineAnalyticsService.h"
#include "modules/analytics/null/NullGameAnalyticsService.h"

namespace CorvaneGames::BriskoModule::Testing {
namespace {

using BriskoDebuggerTest = AnalyticsTestFixture;

TEST_F(BriskoDebuggerTest, ListsTheFrameworkRowsThenOneReadinessRowPerAdapter) {
    Start();
    Engine::DebugPanel::Current().Initialize();
    Services::EngineAnalytics::EngineAnalyticsService::Inject();
    Services::GameAnalytics::NullGameAnalyticsService::Inject();
    StartQuellin();
    StartBrisko();
    StepSeconds(3.1);

    // Ends the test if the page was not built within the stepped 3.1 seconds, so that a missing
    // page does not show up as a text mismatch.
    ASSERT_TRUE(BriskoDebugger::Instance().IsBuilt());
    // Adapter rows follow injection order and show each adapter's own readiness, so one can read
    // False while the registry is Ready and Initialized.
    EXPECT_EQ(Engine::DebugPanel::Current().Print("Brisko"),
              "== Brisko ==\n"
              "Enabled: True\n"
              "Ready: True\n"
              "State: Initialized\n"
              "LogFlags: All\n"
              "[Initialize]\n"
              "EngineAnalyticsService: True\n"
              "NullGameAnalyticsService: False\n"
              "[ExpandOptions]\n");
}

}  // namespace
}  // namespace CorvaneGames::BriskoModule::Testing
