/*
 * Checks how LevelManager picks, loads, reports and replaces levels, using small level templates
 * written as assets before each test. The stored last-played index selects a name, LoadLevel turns
 * that name into an instance held in CurrentLevel, and a level's outcome comes back through the
 * static LevelCompleted event, which the fixture records. Later tests read the global state that a
 * load touches: fog, the fixed time step, the environment light and the player rig. A second
 * fixture starts a whole runtime on the project's own assets and loads every listed level once.
 */
#include "game/flow/LevelManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/effects/RenderSettings.h"
#include "engine/physics/BoxCollider.h"
#include "game/flow/EndOfLine.h"
#include "game/flow/GameFlowTestFixture.h"
#include "game/flow/Level.h"
#include "game/flow/services/PlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/player/PlayerController.h"
#include "engine/scene/SceneManager.h"
#include "support/SandboxFolders.h"

namespace GameFlowTesting {
namespace {

using Behaviours::LevelBehaviour;
using Managers::LevelFinishedArgs;
using Managers::LevelManager;
using Models::PlayerData;

// The arguments are pasted into the JSON without escaping, so a quote or backslash in a name would
// break the template. The fog start of 12.5 is fixed here because the fog test compares the render
// settings with that number.
std::string LevelTemplate(const std::string& name, const std::string& rootType = "LevelBehaviour",
                          const std::string& timeType = "Day", bool active = true) {
    return R"({ "type": "ObjectTemplate", "root": { "name": ")" + name + R"(", "active": )" +
           (active ? "true" : "false") + R"(, "components": [ { "type": ")" + rootType +
           R"(", "fields": { "LevelTimeType": ")" + timeType +
           R"(", "fogAdd": true, "fogStartValue": 12.5 } } ] } })";
}

class LevelManagerTest : public GameFlowTestFixture {
protected:
    // Templates and both name lists must be in place before a test calls LoadLevel, since a load
    // picks a name from the lists and then looks for the template behind it.
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        // These are exactly the names put into the two lists below; a listed name without a
        // template would take the path tested with "Nowhere".
        for (const char* name : {"Main0", "Main1", "Main2", "Loop0", "Loop1"})
            WriteAsset(std::string("LevelPrefabs/") + name, LevelTemplate(name));
        Engine::GameObject* root = Engine::GameObject::Create("Levels");
        manager_ = root->AddComponent<LevelManager>();
        manager_->levelNameList = {"Main0", "Main1", "Main2"};
        manager_->loopedLevelNameList = {"Loop0", "Loop1"};
        // The handlers capture this, so neither event may be raised once the fixture is gone.
        LevelManager::LevelLoaded().Subscribe([this] { ++loadedCount_; });
        LevelManager::LevelCompleted().Subscribe([this](LevelFinishedArgs args) { outcomes_.push_back(args.success); });
    }

    // An empty string means no level is loaded, so a failed load shows up as a name mismatch and
    // not as a null dereference.
    std::string LoadedName() {
        LevelBehaviour* level = manager_->CurrentLevel.Get();
        return level != nullptr ? level->gameObject().Name() : "";
    }

    // The template a loaded level came from: its name without the instance suffix.
    std::string LoadedTemplate() {
        std::string name = LoadedName();
        const std::string suffix = "(Clone)";
        // The size test comes first because the subtraction is unsigned and would wrap for a short
        // name. "Main0(Clone)" has 12 characters, the suffix 7, so the first 5 remain: "Main0". A
        // name without the suffix passes through unchanged.
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            name.resize(name.size() - suffix.size());
        return name;
    }

    // Belongs to the "Levels" object made in SetUp; the fixture does not delete it.
    LevelManager* manager_ = nullptr;
    int loadedCount_ = 0;
    // One entry per report the manager forwards, in order of arrival; true stands for a completed
    // level.
    std::vector<bool> outcomes_;
};

// Indices 0 to 2 read the main list, and later ones wrap around the looped list. Index 5 lies 5 -
// 3 = 2 past the main list, and 2 modulo the 2 looped names is 0, which gives "Loop0" again.
TEST_F(LevelManagerTest, LevelNamesFollowTheMainListThenLoopTheLoopedList) {
    const std::vector<std::string> expected = {"Main0", "Main1", "Main2", "Loop0", "Loop1", "Loop0", "Loop1"};
    for (int index = 0; index < static_cast<int>(expected.size()); ++index) {
        PlayerData::SetLastPlayedLevel(index);
        manager_->LoadLevel();
        StepFrames(1);
        EXPECT_EQ(LoadedTemplate(), expected[static_cast<size_t>(index)]) << "index " << index;
    }
    // Each of the seven loads announces itself once, including the six that replace an earlier
    // level.
    EXPECT_EQ(loadedCount_, 7);
}

TEST_F(LevelManagerTest, LevelNameForHasNoNameWithoutAList) {
    // An empty main list yields no name, even though the looped list has one to offer.
    EXPECT_EQ(LevelManager::LevelNameFor(0, {}, {"L"}), std::nullopt);
    // Index 2 is past the single main name, and an empty looped list leaves nothing to wrap
    // around.
    EXPECT_EQ(LevelManager::LevelNameFor(2, {"M"}, {}), std::nullopt);
    EXPECT_EQ(LevelManager::LevelNameFor(-1, {"M"}, {"L"}), std::nullopt);
    // 1 - 1 = 0, so the first index past the main list takes the first looped name.
    EXPECT_EQ(LevelManager::LevelNameFor(1, {"M"}, {"L"}), "L");
}

TEST_F(LevelManagerTest, OnlyTheFirstReportOfALoadedLevelIsForwarded) {
    manager_->LoadLevel();
    LevelBehaviour* level = manager_->CurrentLevel.Get();
    ASSERT_NE(level, nullptr);
    // The two reports differ on purpose: the single recorded value then shows that the first one
    // got through, not the second.
    level->LevelCompleteState(true);
    level->LevelCompleteState(false);
    EXPECT_EQ(outcomes_, std::vector<bool>{true});

    // ResumeLevel opens the way for one more report without a reload, which is why the same level
    // pointer can be used again.
    manager_->ResumeLevel();
    level->LevelCompleteState(false);
    EXPECT_EQ(outcomes_, (std::vector<bool>{true, false}));
}

// The trigger callback is sent by hand, so no physics step is needed. The intruder carries just a
// collider, and its entry alone counts as a loss.
TEST_F(LevelManagerTest, EndOfLineTriggerLosesTheCurrentLevel) {
    manager_->LoadLevel();
    Engine::GameObject* end = Engine::GameObject::Create("End");
    end->AddComponent<Controller::EndOfLine>();
    Engine::BoxCollider* intruder = Engine::GameObject::Create("Enemy")->AddComponent<Engine::BoxCollider>();
    end->SendTriggerEnter(*intruder);
    EXPECT_EQ(outcomes_, std::vector<bool>{false});
}

TEST_F(LevelManagerTest, LoadingAgainDisposesTheOldLevelFirst) {
    manager_->LoadLevel();
    // A handle is kept instead of a raw pointer because it can still be tested after the level it
    // refers to is destroyed.
    Engine::Handle<LevelBehaviour> first = manager_->CurrentLevel;
    manager_->LoadLevel();
    // The frame gives a deferred destruction time to finish before the old handle is checked.
    StepFrames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(manager_->CurrentLevel);
    // The old level's late report no longer reaches the flow.
    EXPECT_TRUE(outcomes_.empty());
}

TEST_F(LevelManagerTest, AnInactiveTemplateRootIsActivatedAndDerivedRootsWork) {
    // Replaces the template from SetUp. No index is set here, so the test relies on an unset index
    // selecting the first main name.
    WriteAsset("LevelPrefabs/Main0", LevelTemplate("Main0", "Level", "Night", false));
    manager_->LoadLevel();
    LevelBehaviour* level = manager_->CurrentLevel.Get();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->gameObject().ActiveInHierarchy());
    EXPECT_NE(dynamic_cast<Controller::Level*>(level), nullptr);
    EXPECT_EQ(loadedCount_, 1);
}

TEST_F(LevelManagerTest, LoadSetsFogPhysicsStepAndDayLight) {
    Engine::GameObject* lightObject = Engine::GameObject::Create("Sun");
    manager_->environmentLight = lightObject->AddComponent<Engine::Light>();
    // Starts from a step other than 0.02, so the check below proves that the load wrote the value.
    Engine::Time::SetFixedDeltaTime(0.005f);
    manager_->LoadLevel();
    EXPECT_TRUE(Engine::RenderSettings::Fog());
    EXPECT_FLOAT_EQ(Engine::RenderSettings::FogStartDistance(), 12.5f);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(manager_->environmentLight->intensity, 0.7f);
}

TEST_F(LevelManagerTest, TimeOfDaySetsSkyAndLightAndTutorialKeepsThem) {
    manager_->DaySkyBox = std::make_shared<Engine::Material>();
    manager_->NightSkyBox = std::make_shared<Engine::Material>();
    Engine::Light* light = Engine::GameObject::Create("Sun")->AddComponent<Engine::Light>();
    manager_->environmentLight = light;
    LevelBehaviour* level = Engine::GameObject::Create("L")->AddComponent<LevelBehaviour>();

    // Night has to come before Tutorial: the tutorial step passes only if sky and light still hold
    // the values that Night set. Day then shows that they can change again.
    level->LevelTimeType = LevelBehaviour::LevelTypes::Night;
    level->DayModeState();
    EXPECT_EQ(Engine::RenderSettings::Skybox(), manager_->NightSkyBox);
    EXPECT_FLOAT_EQ(light->intensity, 0.1f);

    level->LevelTimeType = LevelBehaviour::LevelTypes::Tutorial;
    level->DayModeState();
    EXPECT_EQ(Engine::RenderSettings::Skybox(), manager_->NightSkyBox);
    EXPECT_FLOAT_EQ(light->intensity, 0.1f);

    level->LevelTimeType = LevelBehaviour::LevelTypes::Day;
    level->DayModeState();
    EXPECT_EQ(Engine::RenderSettings::Skybox(), manager_->DaySkyBox);
    EXPECT_FLOAT_EQ(light->intensity, 0.7f);
}

TEST_F(LevelManagerTest, LoadingResetsThePlayerRig) {
    Engine::GameObject* rigObject = Engine::GameObject::Create("Rig");
    auto* animator = rigObject->AddComponent<Engine::Animator>();
    auto* rig = rigObject->AddComponent<PlayerController>();
    auto* body = Engine::GameObject::Create("Spine", &rigObject->transform())->AddComponent<Engine::Rigidbody>();
    rig->m_ragdollBodies = {body};
    // The frame runs before the state is disturbed, so start-up work of the components cannot be
    // mistaken for the reset. After LoadLevel no frame is stepped, which means the reset must
    // happen within the call.
    StepFrames(1);
    rig->isGunControl = true;
    animator->applyRootMotion = true;
    animator->SetEnabled(false);
    body->SetIsKinematic(false);

    manager_->LoadLevel();
    EXPECT_FALSE(rig->isGunControl);
    EXPECT_FALSE(animator->applyRootMotion);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(body->isKinematic());
}

// A load that finds no template must leave CurrentLevel empty, raise no LevelLoaded and log the
// full asset path, here "LevelPrefabs/" plus the listed name.
TEST_F(LevelManagerTest, AMissingTemplateIsLoggedAndLeavesNoLevel) {
    manager_->levelNameList = {"Nowhere"};
    manager_->LoadLevel();
    EXPECT_FALSE(manager_->CurrentLevel);
    EXPECT_EQ(loadedCount_, 0);
    EXPECT_TRUE(Log().ContainsFragment("LevelPrefabs/Nowhere"));
}

// The shipped main scene and level templates, from the project's own assets.
class ShippedLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RuntimeOptions options = folders_.Options();
        // Only the assets path is redirected to the source tree; the other options stay as the
        // sandbox folders gave them.
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }
    void TearDown() override { runtime_.reset(); }

    TestSupport::SandboxFolders folders_{"shipped-levels"};
    // Declared ahead of runtime_, so it is already there while the runtime is constructed and
    // still there while it is destroyed.
    Engine::LogCapture capture_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(ShippedLevelsTest, TheMainSceneStartsAndEveryListedLevelLoads) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("MainGame"));
    // Simulated time, not a single frame, because the first level appears only after the fade has
    // run.
    runtime_->StepSeconds(2.0);
    LevelManager* manager = LevelManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->CurrentLevel) << "the first level loads behind the fade";
    // Covers both lists in one pass: with 3 main and 2 looped names, indices 0 to 4 would reach
    // each entry once.
    const int count = static_cast<int>(manager->levelNameList.size() + manager->loopedLevelNameList.size());
    ASSERT_GT(count, 0);
    for (int index = 0; index < count; ++index) {
        PlayerData::SetLastPlayedLevel(index);
        manager->LoadLevel();
        runtime_->StepFrames(1);
        EXPECT_TRUE(manager->CurrentLevel) << "index " << index;
    }
    EXPECT_FALSE(capture_.ContainsFragment("no level is loaded"));
}

}  // namespace
}  // namespace GameFlowTesting
