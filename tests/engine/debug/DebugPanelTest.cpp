/*
 * Drives a panel that gathers buttons and value rows, added singly or through shared containers,
 * and lists them by page. Tests find rows by category and name, then press them, set them from
 * text or print the page. Callbacks capture locals by reference, so the effect of a press or an
 * edit is read straight from those variables.
 */
#include "engine/debug/DebugPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

std::vector<std::string> Names(const std::vector<std::shared_ptr<DebugOption>>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row->Name());
    return out;
}

// Lower priorities come first: -10 leads, 5 ends the page although it was added first, and the
// three rows at 0 fall back on arrival.
TEST(DebugPanelTest, RowsSortByPriorityThenArrival) {
    DebugPanel panel;
    panel.AddOption(DebugOption::Button("late", [] {}, "Page", 5));
    panel.AddOption(DebugOption::Button("first", [] {}, "Page", -10));
    auto container = std::make_shared<DebugOptionContainer>();
    container->AddOption(DebugOption::Button("inContainer", [] {}, "Page", 0));
    panel.AddOptionContainer(container);
    panel.AddOption(DebugOption::Button("afterContainer", [] {}, "Page", 0));
    panel.AddOption(DebugOption::Button("elsewhere", [] {}, "Other", 0));
    // A row added to a container already on the panel joins the container's place.
    container->AddOption(DebugOption::Button("inContainerLater", [] {}, "Page", 0));

    EXPECT_EQ(Names(panel.Rows("Page")),
              (std::vector<std::string>{"first", "inContainer", "inContainerLater", "afterContainer", "late"}));
    // Not alphabetical: "Page" was used before "Other".
    EXPECT_EQ(panel.Categories(), (std::vector<std::string>{"Page", "Other"}));
}

TEST(DebugPanelTest, ValueRowsReadEditAndRefuse) {
    DebugPanel panel;
    int count = 3;
    bool flag = true;
    panel.AddOption(DebugOption::Value<int>("Count", [&] { return count; }, [&](int v) { count = v; }, "P", 0));
    // The empty setter is what makes this row read only.
    panel.AddOption(DebugOption::Value<bool>("Flag", [&] { return flag; }, {}, "P", 1));

    EXPECT_EQ(panel.Find("P", "Count")->ValueText(), "3");
    EXPECT_TRUE(panel.SetValue("P", "Count", "12"));
    EXPECT_EQ(count, 12);
    // Text that is no int is refused, and count must keep the 12 from the edit before.
    EXPECT_FALSE(panel.SetValue("P", "Count", "twelve"));
    EXPECT_EQ(count, 12);
    EXPECT_FALSE(panel.SetValue("P", "Flag", "False"));  // read only
    EXPECT_TRUE(flag);
    EXPECT_FALSE(panel.SetValue("P", "Missing", "1"));
    EXPECT_TRUE(panel.Find("P", "Flag")->IsReadOnly());
}

TEST(DebugPanelTest, ButtonsPressAndValuesDoNot) {
    DebugPanel panel;
    int presses = 0;
    panel.AddOption(DebugOption::Button("Go", [&] { ++presses; }, "P", 0));
    panel.AddOption(DebugOption::Value<std::string>("Name", [] { return std::string("x"); }, {}, "P", 0));
    EXPECT_TRUE(panel.Press("P", "Go"));
    EXPECT_FALSE(panel.Press("P", "Name"));
    // The name exists, but on page P: a lookup needs category and name to match.
    EXPECT_FALSE(panel.Press("Q", "Go"));
    EXPECT_EQ(presses, 1);
}

// The callback changes the panel's containers while Press is still running, and takes off the one
// holding the pressed button. Press therefore can't rely on its place in those lists once the
// callback has run.
TEST(DebugPanelTest, PressThatSwapsContainersIsSafe) {
    DebugPanel panel;
    auto collapsed = std::make_shared<DebugOptionContainer>();
    auto expanded = std::make_shared<DebugOptionContainer>();
    // Captured by reference on purpose: a copy of collapsed held by its own button would be a
    // cycle of shared pointers that is never freed.
    collapsed->AddOption(DebugOption::Button("Expand", [&] {
        panel.AddOptionContainer(expanded);
        panel.RemoveOptionContainer(collapsed);
    }, "P", 0));
    expanded->AddOption(DebugOption::Button("Collapse", [] {}, "P", 0));
    panel.AddOptionContainer(collapsed);
    EXPECT_TRUE(panel.Press("P", "Expand"));
    EXPECT_EQ(Names(panel.Rows("P")), (std::vector<std::string>{"Collapse"}));
    EXPECT_TRUE(panel.HasOptionContainer(expanded));
    EXPECT_FALSE(panel.HasOptionContainer(collapsed));
}

TEST(DebugPanelTest, RemoveTakesSingleOptionsAndContainersOff) {
    DebugPanel panel;
    auto option = DebugOption::Button("Go", [] {}, "P", 0);
    auto container = std::make_shared<DebugOptionContainer>();
    container->AddOption(DebugOption::Button("Inner", [] {}, "P", 0));
    panel.AddOption(option);
    panel.AddOptionContainer(container);
    EXPECT_TRUE(panel.RemoveOption(option));
    // The second removal finds nothing and says so with false.
    EXPECT_FALSE(panel.RemoveOption(option));
    EXPECT_TRUE(panel.RemoveOptionContainer(container));
    EXPECT_TRUE(panel.Rows("P").empty());
    // A page without rows prints nothing, not even its heading.
    EXPECT_EQ(panel.Print("P"), "");
}

TEST(DebugPanelTest, PrintListsOnePage) {
    DebugPanel panel;
    int level = 2;
    panel.AddOption(DebugOption::Value<bool>("Ready", [] { return false; }, {}, "Mod", -2));
    panel.AddOption(DebugOption::Value<int>("Level", [&] { return level; }, [&](int v) { level = v; }, "Mod", 0));
    panel.AddOption(DebugOption::Button("Initialize", [] {}, "Mod", -1));
    // Rows follow priority -2, -1, 0 rather than the order added. Ready has no setter, so it lacks
    // the "(editable)" mark that Level carries; the button shows in brackets.
    EXPECT_EQ(panel.Print("Mod"), "== Mod ==\nReady: False\n[Initialize]\nLevel: 2 (editable)\n");
}

// The other tests never call Initialize, so adding, pressing and printing have to work before it.
TEST(DebugPanelTest, StartsNotInitialized) {
    DebugPanel panel;
    EXPECT_FALSE(panel.IsInitialized());
    panel.Initialize();
    EXPECT_TRUE(panel.IsInitialized());
}

}  // namespace
}  // namespace Engine
