#include "framework/inventory/FendrelDebugger.h"

#include <gtest/gtest.h>

#include "engine/debug/DebugPanel.h"
#include "framework/inventory/InventoryFixture.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

class FendrelDebuggerTest : public InventoryFixture {};

TEST_F(FendrelDebuggerTest, OptionalSectionShowsOwnedEntriesAndRebuildsOnRefresh) {
    StartInventory();
    Fendrel::AddItem("coin", 120);
    Fendrel::AddItem("bow", 1);
    Restart();  // the page lists what a launch loads
    Engine::DebugPanel& relaunched = Engine::DebugPanel::Current();
    relaunched.Initialize();
    StartInventory();
    Engine::Runtime::Current().StepSeconds(3.1);
    ASSERT_TRUE(FendrelDebugger::Instance().IsBuilt());

    ASSERT_TRUE(relaunched.Press("Fendrel", "ExpandOptions"));
    Fendrel::AddItem("coin", 5);  // rows read the quantity each time
    EXPECT_EQ(relaunched.Print("Fendrel"),
              "== Fendrel ==\n"
              "Enabled: True\n"
              "Ready: True\n"
              "State: Initialized\n"
              "LogFlags: Error\n"
              "[Initialize]\n"
              "[CollapseOptions]\n"
              "coin: 125\n"
              "bow: 1\n"
              "[RefreshOptionalContainer]\n");

    Fendrel::AddItem("arrows", 2);
    ASSERT_TRUE(relaunched.Press("Fendrel", "RefreshOptionalContainer"));
    ASSERT_TRUE(relaunched.Press("Fendrel", "ExpandOptions"));
    EXPECT_EQ(relaunched.Print("Fendrel"),
              "== Fendrel ==\n"
              "Enabled: True\n"
              "Ready: True\n"
              "State: Initialized\n"
              "LogFlags: Error\n"
              "[Initialize]\n"
              "[CollapseOptions]\n"
              "coin: 125\n"
              "bow: 1\n"
              "arrows: 2\n"
              "[RefreshOptionalContainer]\n");
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
