#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/arrow/AsBullet.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/combat/hits/Hit_Body.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/economy/InventoryManager.h"
#include "sdk/journal/Journal.h"
#include "game/screens/victory/VictoryViewModel.h"
#include "tests/app/MainScenePlay.h"

namespace {

using AppTesting::MainScenePlay;

class PlayLevelOneTest : public MainScenePlay {
protected:
    PlayLevelOneTest() : MainScenePlay("play-level-one") {}
};

// A new player's first level, played by touches: start menu, walk, aim at the head, release, and the rest
// of the level's groups the same way, until the victory popup pays.
TEST_F(PlayLevelOneTest, ANewPlayerWinsTheFirstLevelWithHeadShots) {
    ASSERT_TRUE(EnterMainScene());
    EXPECT_EQ(LevelName().rfind("Level_1", 0), 0u) << LevelName();
    EXPECT_EQ(Models::PlayerData::LastPlayedLevel(), 0);

    ASSERT_TRUE(PassStartMenu());
    ASSERT_TRUE(WalkToStop()) << "the rig never reached its first stop";
    PlayerController* rig = Rig();
    ASSERT_GT(rig->transform().position().z, 1.0f) << "the rig did not walk";

    auto* victory = Velden::Core::UIModule::Get<ViewModels::VictoryViewModel>();
    ASSERT_NE(victory, nullptr);
    int headMoney = 0;
    bool slowMotionSeen = false;
    for (int shot = 0; shot < 12 && outcomes_.empty(); ++shot) {
        if (!rig->isGunControl && !WalkToStop())
            break;
        Engine::GameObject* enemy = FirstEnemy();
        ASSERT_NE(enemy, nullptr) << "a stop without a live enemy";
        auto* damage = enemy->GetComponentInChildren<DamageManager>(true);
        const int hpBefore = damage->hp;
        glm::vec3 head{0.0f};
        ASSERT_TRUE(HeadOf(*enemy, head));
        ASSERT_TRUE(AimAndShoot(head)) << "could not aim at the head of " << enemy->Name();
        ASSERT_TRUE(StepUntil([] { return AsBullet::Instance() != nullptr; }, 1.0)) << "no arrow flew";

        const bool died = StepUntil([&] { return damage->IsDead(); }, 5.0);
        // A chased kill with enemies left slows time to 0.05 (a cleared group sets it back to 1 at once).
        if (Engine::Time::TimeScale() < 1.0f) {
            EXPECT_NEAR(Engine::Time::TimeScale(), 0.05f, 0.01f);  // at most one frame of recovery
            slowMotionSeen = true;
            EXPECT_TRUE(StepUntil([] { return Engine::Time::TimeScale() >= 1.0f; }, 3.5)) << "slow motion stayed";
        }
        ASSERT_TRUE(died) << "the head shot did not kill " << enemy->Name() << " (hp " << hpBefore << " -> "
                          << damage->hp << ")";
        headMoney = victory->Model()->HeadMoney.Value();
        // The ragdoll takes over: the bodies are no longer animated.
        bool physical = false;
        for (Engine::Rigidbody* body : enemy->GetComponentsInChildren<Engine::Rigidbody>(true))
            physical = physical || !body->isKinematic();
        EXPECT_TRUE(physical) << "no ragdoll for " << enemy->Name();
        StepUntil([&] { return !outcomes_.empty() || rig->playerState == PlayerState::Walk || rig->isGunControl; }, 8.0);
    }
    ASSERT_TRUE(StepUntil([&] { return !outcomes_.empty(); }, 10.0)) << "the level never completed";
    EXPECT_TRUE(outcomes_.front());
    EXPECT_GT(headMoney, 0);
    EXPECT_TRUE(slowMotionSeen) << "no chased kill slowed time";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    ASSERT_TRUE(StepUntil([&] { return victory->View()->IsActive(); }, 5.0)) << "no victory popup";
    EXPECT_NEAR(Engine::Time::UnscaledTime() - completedAtSec_, 2.0, 0.05);
    Runtime().StepSeconds(1.0);
    EXPECT_EQ(outcomes_.size(), 1u);
    // The popup pays the level's award and the head-shot money.
    EXPECT_EQ(victory->Model()->EarnedMoney.Value(), 1000 + headMoney);
    EXPECT_EQ(Models::PlayerData::LastPlayedLevel(), 1);
}

// The same first level reached as on the phone, through the loading scene and its consent prompt: the win
// pays the popup's sum into the inventory and the analytics stand-ins receive the level's start and complete.
TEST_F(PlayLevelOneTest, ThroughTheLoadingSceneTheWinIsPaidAndReported) {
    ASSERT_TRUE(EnterThroughLoadingScene());
    EXPECT_NE(Engine::PlayerPrefs::GetInt("userConsent", 0), 0);
    const int coinsBefore = Managers::InventoryManager::Instance()->GetCoin();
    ASSERT_TRUE(PassStartMenu());
    ASSERT_TRUE(WinLevel());
    auto* victory = Velden::Core::UIModule::Get<ViewModels::VictoryViewModel>();
    ASSERT_TRUE(StepUntil([victory] { return victory->View()->CanClose(); }, 8.0));
    const int earned = victory->Model()->EarnedMoney.Value();
    EXPECT_GE(earned, 1000);
    EXPECT_EQ(Managers::InventoryManager::Instance()->GetCoin() - coinsBefore, earned);
    EXPECT_EQ(Models::PlayerData::LastPlayedLevel(), 1);
    bool started = false;
    bool completed = false;
    for (const std::string& line : Sdk::Journal::Instance().Lines()) {
        started = started || line.find("level1_start") != std::string::npos;
        completed = completed || line.find("level1_complete") != std::string::npos;
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(completed);
}

// An arrow in the chest of the first enemy: the kill banner shows the body figure with the torso lit and
// the part's localized name, and nothing else of the figure.
TEST_F(PlayLevelOneTest, AChestShotLightsTheTorsoOnTheKillBanner) {
    ASSERT_TRUE(EnterMainScene());
    ASSERT_TRUE(PassStartMenu());
    ASSERT_TRUE(WalkToStop());
    Engine::GameObject* enemy = FirstEnemy();
    ASSERT_NE(enemy, nullptr);
    Hit_Body* chest = nullptr;
    for (Hit_Body* zone : enemy->GetComponentsInChildren<Hit_Body>(true))
        if (zone->bodyParts == Engine::BodyPart::Chest)
            chest = zone;
    ASSERT_NE(chest, nullptr) << "the enemy has no chest zone";
    auto* collider = chest->gameObject().GetComponent<Engine::Collider>();
    ASSERT_NE(collider, nullptr);
    ASSERT_TRUE(AimAndShoot(collider->bounds().center()));

    DistanceGUIManager* banner = DistanceGUIManager::distanceGUI();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(StepUntil([banner] { return banner->allBodyImage->ActiveSelf(); }, 3.0)) << "no body figure";
    const auto lit = banner->bodyKillparts.at(Engine::BodyPart::Chest).bodypartsObject;
    ASSERT_TRUE(lit);
    EXPECT_TRUE(lit->ActiveSelf());
    EXPECT_EQ(banner->distanceText->text(), "BODY");
    int litParts = 0;
    for (Engine::Transform* part : banner->allBodyImage->transform().Children())
        litParts += part->gameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(litParts, 1);
}

}  // namespace
