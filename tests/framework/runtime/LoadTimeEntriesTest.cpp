#include "framework/runtime/LoadTimeEntries.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/PauseStateManager.h"

namespace CorvaneGames::Pellmark {
namespace {

class LoadTimeEntriesTest : public ::testing::Test {
protected:
    Engine::Runtime runtime_;
    Engine::LogCapture capture_;
    std::vector<std::string> ran_;

    void Add(LoadStage stage, const std::string& name, int order = 0) {
        LoadTimeEntries::Register(stage, name, [this, name] { ran_.push_back(name); }, order);
    }
};

TEST_F(LoadTimeEntriesTest, StagesRunByOrderThenRegistrationAndOnlyOnce) {
    Add(LoadStage::AfterFirstScene, "after");
    Add(LoadStage::BeforeFirstScene, "second");
    Add(LoadStage::BeforeFirstScene, "first", -5);
    Add(LoadStage::BeforeFirstScene, "third");
    LoadTimeEntries::RunBeforeFirstScene();
    EXPECT_EQ(ran_, (std::vector<std::string>{"first", "second", "third"}));
    LoadTimeEntries::RunBeforeFirstScene();
    EXPECT_EQ(ran_.size(), 3u);
    LoadTimeEntries::RunAfterFirstScene();
    EXPECT_EQ(ran_.back(), "after");
}

TEST_F(LoadTimeEntriesTest, FailingEntryIsLoggedAndTheOthersRun) {
    LoadTimeEntries::Register(LoadStage::BeforeFirstScene, "Broken", [] { throw std::runtime_error("no asset"); });
    Add(LoadStage::BeforeFirstScene, "fine");
    LoadTimeEntries::RunBeforeFirstScene();
    EXPECT_EQ(ran_, (std::vector<std::string>{"fine"}));
    EXPECT_TRUE(capture_.Contains(Engine::LogLevel::Exception, "Load-time entry Broken failed: no asset"));
}

TEST_F(LoadTimeEntriesTest, EntryRegisteredWhileItsStageRunsWaitsForTheNextRun) {
    LoadTimeEntries::Register(LoadStage::BeforeFirstScene, "registrar",
                              [this] { Add(LoadStage::BeforeFirstScene, "late"); });
    LoadTimeEntries::RunBeforeFirstScene();
    EXPECT_TRUE(ran_.empty());
    LoadTimeEntries::RunBeforeFirstScene();
    EXPECT_EQ(ran_, (std::vector<std::string>{"late"}));
}

TEST_F(LoadTimeEntriesTest, FrameworkEntriesMakeTheManagersAroundTheFirstScene) {
    Add(LoadStage::BeforeFirstScene, "module");
    LoadTimeEntries::RegisterFrameworkEntries();
    EXPECT_EQ(LoadTimeEntries::Names(LoadStage::BeforeFirstScene),
              (std::vector<std::string>{"GlobalEventsManager", "InternetConnectionManager", "module"}));
    LoadTimeEntries::RunBeforeFirstScene();
    EXPECT_NE(Engine::GameObject::Find("Global Events Manager"), nullptr);
    EXPECT_NE(Engine::GameObject::Find("[InternetConnectionManager]"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("[PauseStateManager]"), nullptr);
    LoadTimeEntries::RunAfterFirstScene();
    EXPECT_NE(Engine::GameObject::Find("[PauseStateManager]"), nullptr);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
