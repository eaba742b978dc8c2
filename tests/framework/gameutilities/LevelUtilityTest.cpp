#include "framework/gameutilities/LevelUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/gameutilities/GameConfig.h"
#include "framework/gameutilities/GameUtilitiesFixture.h"
#include "framework/gameutilities/LevelBehaviourBase.h"
#include "framework/gameutilities/PlayerData.h"
#include "framework/gameutilities/PlayerDataManager.h"
#include "framework/gameutilities/PrefabLevelBaseSO.h"
#include "framework/gameutilities/SceneLevelBaseSO.h"

namespace CorvaneGames::Pellmark::GameUtilities::Testing {
namespace {

std::vector<std::string>* gSteps = nullptr;

// A level root that reports its own hooks.
class RecordingLevel : public LevelBehaviourBase {
public:
    ENGINE_COMPONENT(RecordingLevel)
    static void DescribeFields(Engine::FieldTableBuilder<RecordingLevel>&) {}
    void Initialize() override { gSteps->push_back("Initialize"); }
    void Dispose() override { gSteps->push_back("Dispose"); }
};

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<RecordingLevel>(), true);

class LevelUtilityTest : public GameUtilitiesFixture {
protected:
    void SetUp() override {
        GameUtilitiesFixture::SetUp();
        gSteps = &steps_;
        WriteGameConfig(R"("_logFlags": "All", "scenesInBuild": ["Boot", "MainGame", "Level2"])");
        WriteAsset("Levels/Level1", R"({"type": "ObjectTemplate", "root": {"name": "Level1",
            "components": [{"type": "RecordingLevel"}]}})");
        WriteAsset(
            "Levels/Level1Asset",
            R"({"type": "PrefabLevelBaseSO", "fields": {"Level": {"_levelPrefab": "Levels/Level1"}}})");
        WriteAsset(
            "Levels/Level2Asset",
            R"({"type": "SceneLevelBaseSO", "fields": {"Level": {"_sceneIndex": 2, "_setAsActiveScene": true}}})");
        WriteAsset("Scenes/Level2", R"({"type": "Scene", "roots": [{"name": "Arena"}]})");
        StartRuntime();
        PlayerDataManager::Instance().Initialize();
    }
    void TearDown() override {
        GameUtilitiesFixture::TearDown();
        gSteps = nullptr;
    }

    std::shared_ptr<LevelBase> PrefabLevel() {
        auto asset = Engine::Resources::Load<PrefabLevelBaseSO>("Levels/Level1Asset");
        return std::shared_ptr<LevelBase>(asset, &asset->Level);
    }
    std::shared_ptr<LevelBase> SceneLevel() {
        auto asset = Engine::Resources::Load<SceneLevelBaseSO>("Levels/Level2Asset");
        return std::shared_ptr<LevelBase>(asset, &asset->Level);
    }
    LevelUtility::Action Step(const char* name) {
        return [this, name] { steps_.push_back(name); };
    }

    std::vector<std::string> steps_;
};

TEST_F(LevelUtilityTest, ATemplateLevelLoadsAndUnloadsInOrder) {
    LevelUtility::LoadLevel(PrefabLevel(), Step("onLoaded"), Step("onLoading"));
    EXPECT_EQ(steps_, (std::vector<std::string>{"onLoading", "onLoaded", "Initialize"}));
    ASSERT_NE(Engine::GameObject::Find("Level1(Clone)"), nullptr);
    steps_.clear();
    LevelUtility::UnloadCurrentLevel(Step("onUnloaded"), Step("onUnloading"));
    EXPECT_EQ(steps_, (std::vector<std::string>{"onUnloading"}));
    EXPECT_NE(LevelUtility::CurrentLevel(), nullptr);
    StepFrames(1);
    EXPECT_EQ(steps_, (std::vector<std::string>{"onUnloading", "Dispose", "onUnloaded"}));
    EXPECT_EQ(LevelUtility::CurrentLevel(), nullptr);
}

TEST_F(LevelUtilityTest, OneLevelIsCurrentAtATime) {
    LevelUtility::UnloadCurrentLevel();
    EXPECT_TRUE(Log().ContainsFragment("CurrentLevel is already null"));
    LevelUtility::LoadLevel(PrefabLevel());
    steps_.clear();
    LevelUtility::LoadLevel(SceneLevel(), Step("onLoaded"), Step("onLoading"));
    EXPECT_TRUE(Log().ContainsFragment("Current Level is not unloaded!"));
    EXPECT_TRUE(steps_.empty());
}

TEST_F(LevelUtilityTest, ASceneLevelLoadsAdditivelyBecomesActiveAndUnloads) {
    std::vector<float> progress;
    auto onProgress = [&progress](float value) { progress.push_back(value); };
    SceneLevelBase::LevelLoadingProgress().Subscribe({&progress, onProgress});
    LevelUtility::LoadLevel(SceneLevel(), Step("onLoaded"), Step("onLoading"));
    EXPECT_EQ(steps_, (std::vector<std::string>{"onLoading"}));
    StepSeconds(1.0);
    EXPECT_EQ(steps_, (std::vector<std::string>{"onLoading", "onLoaded"}));
    EXPECT_FALSE(progress.empty());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Level2");
    ASSERT_NE(Engine::GameObject::Find("Arena"), nullptr);
    LevelUtility::UnloadCurrentLevel(Step("onUnloaded"));
    StepSeconds(1.0);
    EXPECT_EQ(steps_.back(), "onUnloaded");
    EXPECT_EQ(Engine::GameObject::Find("Arena"), nullptr);
    EXPECT_EQ(LevelUtility::CurrentLevel(), nullptr);
}

TEST_F(LevelUtilityTest, LevelUpWithoutSavingOrEventsOnlyRaisesTheLevel) {
    int sends = 0;
    LevelAnalyticsSenders senders;
    senders.firebaseLevelUp = [&sends](int64_t) { ++sends; };
    senders.engineLevelUp = [&sends](int32_t) { ++sends; };
    LevelUtility::SetAnalyticsSenders(senders);
    LevelUtility::LevelUp(false, false);
    EXPECT_EQ(PlayerData::Level(), 2u);
    EXPECT_TRUE(Log().ContainsFragment("Level is now 2"));
    EXPECT_EQ(sends, 0);
    LevelUtility::LevelUp(true, false);
    EXPECT_EQ(sends, 2);
}

TEST_F(LevelUtilityTest, LevelEventsGoToEachAdapterInOrderWithTheStoredLevelForTheEngine) {
    PlayerData::SetLevel(6);
    LevelAnalyticsSenders senders;
    senders.adjustLevelEvent = [this](uint64_t level, const std::string& type) {
        steps_.push_back("adjust level" + std::to_string(level) + "_" + type);
    };
    senders.firebaseLevelStart = [this](const std::string& name) {
        steps_.push_back("firebase start " + name);
    };
    senders.firebaseLevelEnd = [this](const std::string& name, bool success) {
        steps_.push_back("firebase end " + name + (success ? " True" : " False"));
    };
    senders.engineLevelStart = [this](int32_t index) {
        steps_.push_back("engine start " + std::to_string(index));
    };
    senders.engineLevelComplete = [this](int32_t index) {
        steps_.push_back("engine complete " + std::to_string(index));
    };
    LevelUtility::SetAnalyticsSenders(senders);
    LevelUtility::SendLevelStartEvents(3);
    LevelUtility::SendLevelCompleteEvents(3);
    LevelUtility::SendLevelFailEvents(3);
    EXPECT_EQ(steps_, (std::vector<std::string>{"adjust level3_start", "firebase start level3",
                                                "engine start 6", "adjust level3_complete",
                                                "firebase end level3 True", "engine complete 6",
                                                "adjust level3_fail", "firebase end level3 False"}));
    EXPECT_TRUE(Log().ContainsFragment("No analytics adapter for the engine level fail"));
}

TEST_F(LevelUtilityTest, EveryLineOfTheLevelHelpersFollowsTheConfiguredFlags) {
    GameConfig::Load()->_logFlags = Utilities::LogFlags::None;
    Log().Clear();
    LevelUtility::SendLevelFailEvents(3);  // no senders: errors of the level helpers
    LevelUtility::LevelUp(false, false);
    EXPECT_FALSE(Log().ContainsFragment("No analytics adapter"));
    EXPECT_FALSE(Log().ContainsFragment("Level is now"));
    GameConfig::Load()->_logFlags = Utilities::LogFlags::All;
    LevelUtility::LevelUp(false, false);
    EXPECT_TRUE(Log().ContainsFragment("Level is now 3"));
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::GameUtilities::Testing
