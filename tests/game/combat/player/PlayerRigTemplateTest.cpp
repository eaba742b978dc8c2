/*
 * Loads the camera and player rigs from the project's assets into a real runtime and plays them,
 * so it tests the wiring stored in the templates and not a rig built in code. Each test gets a
 * fresh runtime with its own temporary data folder. One test inspects the links between the loaded
 * parts; the other holds and releases the pointer to take a shot from draw to flight.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/player/ArrowRigController.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/GunHanddle.h"
#include "game/combat/player/PlayerController.h"
#include "tests/game/combat/player/PlayerCombatFixture.h"
#include "tests/support/TempPaths.h"

namespace {

// The shipped player rig and camera rig, played on the virtual clock.
class PlayerRigTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RuntimeOptions options;
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        options.dataPath = dataFolder_.string();
        runtime_ = std::make_unique<Engine::Runtime>(options);
        // Loading needs the runtime, which is given the assets path, so both rigs come after it.
        // The two frames that follow let them start before a test looks at them.
        cameras_ = Engine::Instantiate(Engine::Resources::Load<Engine::ObjectTemplate>("Combat/Player/CameraRig"));
        player_ = Engine::Instantiate(Engine::Resources::Load<Engine::ObjectTemplate>("Combat/Player/PlayerRig"));
        runtime_->StepFrames(2);
    }

    void TearDown() override {
        // The runtime goes first, since it was given this folder for its data and should be gone
        // before the folder is deleted.
        runtime_.reset();
        std::filesystem::remove_all(dataFolder_);
    }

    std::filesystem::path dataFolder_ = TestSupport::UniqueTempPath("player-rig");
    // Built with the fixture, before SetUp runs, so errors logged while the rigs load are caught
    // too.
    Engine::LogCapture log_;
    std::unique_ptr<Engine::Runtime> runtime_;
    Engine::GameObject* cameras_ = nullptr;
    Engine::GameObject* player_ = nullptr;
};

TEST_F(PlayerRigTemplateTest, TheRigsLoadWiredWithoutErrors) {
    ASSERT_NE(cameras_, nullptr);
    ASSERT_NE(player_, nullptr);
    EXPECT_TRUE(log_.Texts(Engine::LogLevel::Error).empty());
    PlayerController* rig = player_->GetComponent<PlayerController>();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->characterControl);
    auto* holder = rig->characterControl->GetComponent<GunHanddle>();
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->CurrentGun.Get(), nullptr);
    // The static accessor and the holder must agree on one and the same gun object.
    EXPECT_EQ(Gun::gun(), holder->CurrentGun.Get());
    CameraFollow* director = cameras_->GetComponentInChildren<CameraFollow>();
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->FPSCamera && director->FullFollowCamera && director->CoverStopCamera);
    EXPECT_TRUE(director->blendRelay);
    EXPECT_TRUE(director->TpsActive());
}

TEST_F(PlayerRigTemplateTest, AtAReadyStopATouchDrawsTheBowAndTheReleaseFiresOneArrow) {
    PlayerController* rig = player_->GetComponent<PlayerController>();
    auto* enemies = Engine::GameObject::Create("Enemies")->AddComponent<EnemyManager>();
    Engine::GameObject* enemy = Engine::GameObject::Create("Soldier");
    enemy->SetTag("Human");
    enemy->transform().SetPosition(glm::vec3(0.0f, 1.6f, 10.0f));
    enemy->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(1.0f, 2.0f, 1.0f));
    enemies->enemyList.emplace_back(enemy);
    enemies->currentLevel_enemyCounter = 1;
    rig->CurrentBullet = PlayerCombatTesting::ArrowTemplate();
    // Puts the rig straight into the ready state of a cover stop, so no path or walk is needed.
    rig->playerState = PlayerState::Idle;
    rig->isGunControl = true;

    // The pointer stays down for the whole 1.5 s. At 0.5 s the aim camera is already active but
    // its blend is not over; by 1.5 s the shot is ready.
    Engine::Input::PressPointer(glm::vec2(540.0f, 960.0f));
    runtime_->StepSeconds(0.5);
    CameraFollow* director = cameras_->GetComponentInChildren<CameraFollow>();
    EXPECT_TRUE(director->FpsActive());
    EXPECT_FALSE(HasShotBits(rig->shotState, ShotState::FpsisReady));  // still blending
    runtime_->StepSeconds(1.0);
    EXPECT_TRUE(rig->isGunControl);
    // An exact comparison, not a bit test, so no other shot bit may be set at this point.
    EXPECT_EQ(rig->shotState, ShotState::ShotisReady);  // blend done and the draw's event raised

    Engine::Input::ReleasePointer();
    runtime_->StepFrames(2);
    EXPECT_EQ(Engine::GameObject::FindGameObjectsWithTag("As_Arrow").size(), 1u);
    EXPECT_FLOAT_EQ(rig->gunClipControl, 7.0f);
    // The release also ends the aim: the control is hidden again and the director moves to its
    // half-follow camera.
    EXPECT_FALSE(rig->characterControl->ActiveSelf());
    EXPECT_TRUE(director->HalfFollowActive());
}

}  // namespace
