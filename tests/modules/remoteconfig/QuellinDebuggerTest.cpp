#include "modules/remoteconfig/QuellinDebugger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/debug/DebugPanel.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/remoteconfig/QuellinTestFixture.h"

namespace CorvaneGames::QuellinModule::Testing {
namespace {

class QuellinDebuggerTest : public QuellinTestFixture {};

TEST_F(QuellinDebuggerTest, ThePageShowsEachProviderAndLogsDefaultsAndCache) {
    Launch();
    Engine::DebugPanel& panel = Engine::DebugPanel::Current();
    panel.Initialize();
    AddProvider("Primary").values = {{"count", RemoteValue(int32_t{9})}};
    AddProvider("Other").answer = Result::FailedToInitialize;
    RegisterTestConfig();
    StartQuellin();
    Runtime().StepSeconds(2.9);
    EXPECT_FALSE(QuellinDebugger::Instance().IsBuilt());
    Runtime().StepSeconds(0.2);  // 3 s of real time after the result
    ASSERT_TRUE(QuellinDebugger::Instance().IsBuilt());

    EXPECT_EQ(panel.Print("Quellin"),
              "== Quellin ==\n"
              "Enabled: True\n"
              "Ready: True\n"
              "State: Initialized\n"
              "LogFlags: All\n"
              "[Initialize]\n"
              "Primary: True\n"
              "Other: False\n"
              "[ExpandOptions]\n");

    ASSERT_TRUE(panel.Press("Quellin", "ExpandOptions"));
    Log().Clear();
    ASSERT_TRUE(panel.Press("Quellin", "Log Default Variables"));
    EXPECT_EQ(QuellinLines(), (std::vector<std::string>{
                                  Formatted("count = 1"),
                                  Formatted("flag = False"),
                                  Formatted("hour = 7"),
                                  Formatted("level = 8"),
                                  Plain("thresholds = [100,500,1000]"),
                                  Plain("token = asset"),
                              }));
    Log().Clear();
    ASSERT_TRUE(panel.Press("Quellin", "Log Cached Variables"));
    EXPECT_EQ(QuellinLines().front(), Formatted("count = 9"));
    EXPECT_EQ(QuellinLines().size(), 6u);
}

TEST_F(QuellinDebuggerTest, ValuesPrintByKind) {
    Launch();
    struct Case {
        RemoteValue value;
        std::string line;
    };
    const std::vector<Case> cases = {
        {RemoteValue(true), Formatted("k = True")},
        {RemoteValue(int64_t{-3}), Formatted("k = -3")},
        {RemoteValue(0.25), Formatted("k = 0.25")},
        {RemoteValue("some text"), Plain("k = some text")},
        {RemoteValue(), Plain("k = null")},
        {RemoteValue(nlohmann::json::array({1, 2})), Plain("k = [1,2]")},
    };
    for (const Case& c : cases) {
        Log().Clear();
        QuellinDebugger::LogValue("k", c.value);
        EXPECT_EQ(QuellinLines(), std::vector<std::string>{c.line});
    }
}

}  // namespace
}  // namespace CorvaneGames::QuellinModule::Testing
