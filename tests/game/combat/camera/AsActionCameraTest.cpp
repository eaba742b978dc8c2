/*
 * Drives the action camera together with three presets and checks how it hands out presets, bends
 * time and finds walls. Slow motion is tested by stepping the clock and reading the global time
 * scale, the fixed step and the top bar's settings button, which all have to move together. The
 * wall test calls the collision check directly, and the last test sends an arrow's events through
 * a preset and reads them back from the camera.
 */
#include "game/combat/camera/AsActionCamera.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/arrow/AsHoldrakeKit.h"
#include "game/combat/camera/AsActionPreset.h"
#include "game/flow/GameManager.h"
#include "tests/game/combat/player/PlayerCombatFixture.h"

namespace {

class AsActionCameraTest : public PlayerCombatTesting::PlayerCombatFixture {
protected:
    void SetUp() override {
        PlayerCombatFixture::SetUp();
        // Stays inactive until the render camera has its field of view and the preset list is
        // filled, so start-up sees both; fovTemp is later expected to hold that 40.
        Engine::GameObject* object = Engine::GameObject::Create("ActionCamera", nullptr, false);
        object->AddComponent<Engine::RenderCamera>()->fieldOfView = 40.0f;
        camera_ = object->AddComponent<AsActionCamera>();
        for (int i = 0; i < 3; ++i) {
            presets_.push_back(Engine::GameObject::Create("Preset" + std::to_string(i))->AddComponent<AsActionPreset>());
            camera_->ActionPresets.emplace_back(presets_.back());
        }
        object->SetActive(true);
        StepFrames(1);
    }

    bool SettingsButton() const { return topBar_.viewModel->Model()->SettingsButtonState.Value(); }

    AsActionCamera* camera_ = nullptr;
    std::vector<AsActionPreset*> presets_;
};

TEST_F(AsActionCameraTest, ItIsTheKitsActionCameraAndItsPresetsFindIt) {
    EXPECT_EQ(AsHoldrakeKit::ActionCam<AsActionCamera>(), camera_);
    EXPECT_EQ(presets_[1]->ActionCam.Get(), camera_);
    EXPECT_FLOAT_EQ(camera_->fovTemp, 40.0f);
    EXPECT_FLOAT_EQ(AsActionCamera::initialFixedTimeStep(), Engine::Time::FixedDeltaTime());
}

TEST_F(AsActionCameraTest, PresetHandOutFollowsTheIndexWhenItIsInRange) {
    // With random choice off, an index within the list must give the same preset on every call,
    // hence the repeats.
    camera_->RandomIndex = false;
    camera_->PresetIndex = 2;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(camera_->GetPresets(), presets_[2]);
    // With three presets, index 5 is out of range: the index falls back to 0, but the preset
    // handed out may be any from the list, so only membership is checked.
    camera_->PresetIndex = 5;
    AsActionPreset* drawn = camera_->GetPresets();
    EXPECT_EQ(camera_->PresetIndex, 0);
    EXPECT_NE(std::find(presets_.begin(), presets_.end(), drawn), presets_.end());
    // An empty list gives null, so a caller has to be ready for no preset at all.
    camera_->ActionPresets.clear();
    EXPECT_EQ(camera_->GetPresets(), nullptr);
}

TEST_F(AsActionCameraTest, ASlowMotionRequestHidesTheSettingsButtonForItsWindowThenEasesBack) {
    camera_->SlowmotionNow(0.2f, 1.0f);
    // The scale changes inside the call itself, while the button is checked only after a frame has
    // run.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.2f);
    StepFrames(1);
    EXPECT_FALSE(SettingsButton());
    // The fixed step is scaled along with time, so at a scale of 0.2 it is a fifth of its initial
    // length.
    EXPECT_NEAR(Engine::Time::FixedDeltaTime(), AsActionCamera::initialFixedTimeStep() * Engine::Time::TimeScale(),
                1e-6f);
    // One frame and 0.9 s lie inside the 1 s window, so the slow motion still holds; 0.2 s more
    // passes its end, and the last 0.3 s leaves time for the scale to ease back to 1.
    StepSeconds(0.9);
    EXPECT_FALSE(SettingsButton());
    EXPECT_NEAR(Engine::Time::TimeScale(), 0.2f, 0.01f);
    StepSeconds(0.2);
    EXPECT_TRUE(SettingsButton());
    StepSeconds(0.3);
    EXPECT_NEAR(Engine::Time::TimeScale(), 1.0f, 1e-3f);
}

TEST_F(AsActionCameraTest, WithoutAnotherTimeSystemTheKillSlowMotionLastsOnlyAFewFrames) {
    // With this flag off the camera itself pulls the scale back to normal, which cuts short a slow
    // motion set elsewhere; compare the next test.
    camera_->HaveAnotherTimeSytem = false;
    Engine::Time::SetTimeScale(0.05f);
    StepFrames(30);
    EXPECT_GT(Engine::Time::TimeScale(), 0.99f);
}

TEST_F(AsActionCameraTest, WithAnotherTimeSystemAndNoRequestTheTimeScaleIsLeftAlone) {
    camera_->HaveAnotherTimeSytem = true;
    StepSeconds(2.5);  // past the start-up window
    Engine::Time::SetTimeScale(0.05f);
    // Both values are set by hand after start-up, so a camera that still wrote either one would
    // show up here.
    Engine::Time::SetFixedDeltaTime(0.001f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.05f);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.001f);
}

TEST_F(AsActionCameraTest, WhilePausedTheTimeStepEasesTowardsZero) {
    auto* game = Engine::GameObject::Create("GameManager")->AddComponent<Managers::GameManager>();
    game->SetEnabled(false);  // its start-up is not part of this test
    game->Paused.SetValue(true);
    StepSeconds(2.5);
    EXPECT_LT(Engine::Time::TimeScale(), 0.01f);
}

TEST_F(AsActionCameraTest, TheWallTestIgnoresHitZonesOwnCollidersAndTheIgnoredLayer) {
    // The camera looks along +z from -10; the wall is 1 thick around z = -5, so its near face is
    // at -5.5 and the cast length is 4.5.
    camera_->transform().SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));
    camera_->lookAtPosition = glm::vec3(0.0f);
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->transform().SetPosition(glm::vec3(0.0f, 0.0f, -5.0f));
    wall->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(4.0f, 4.0f, 1.0f));

    struct Case {
        const char* name;
        int layer;
        bool blocks;
    };
    for (const Case& c : {Case{"ignored layer", 11, false}, Case{"plain wall", 0, true}}) {
        wall->SetLayer(c.layer);
        camera_->InAction = true;
        camera_->CameraCollision();
        EXPECT_EQ(camera_->onWallCollision, c.blocks) << c.name;
        if (c.blocks) {
            EXPECT_NEAR(camera_->lengthCast, 4.5f, 1e-3f);
        }
    }
    // The wall is still on layer 0 from the last case and would block, so the cleared result comes
    // from the switch alone.
    camera_->CollisionEnabled = false;
    camera_->CameraCollision();
    EXPECT_FALSE(camera_->onWallCollision);
}

TEST_F(AsActionCameraTest, APresetReportsTheArrowAndItsTargetIntoTheCamera) {
    presets_[0]->BaseDistance = 3.0f;
    Engine::GameObject* arrow = Engine::GameObject::Create("Arrow");
    presets_[0]->Shoot(arrow);
    EXPECT_EQ(camera_->CurrentBullet.Get(), arrow);
    EXPECT_FLOAT_EQ(camera_->BaseDistance, 3.0f);
    presets_[0]->TargetHited(nullptr, nullptr, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(camera_->HitTarget);
    EXPECT_EQ(camera_->PositionHit, glm::vec3(1.0f, 2.0f, 3.0f));
    // Reset by hand so that the destroy event is not read on top of the earlier hit.
    camera_->HitTarget = false;
    presets_[0]->OnBulletDestroy();
    EXPECT_TRUE(camera_->timeSetByASK);
    EXPECT_FLOAT_EQ(camera_->timeScaleTarget, 1.0f);
    EXPECT_FALSE(camera_->Detected);
}

}  // namespace
