/*
 * Checks a loot box from the call to Open until its action runs. Open starts an animation whose
 * events call the component's methods by name; these play a clip and a haptic each, and the last
 * event reports the chest open. The fixture builds the chest with a real animator controller
 * parsed from JSON, so the first test runs the whole chain, while others call the sound methods
 * directly. Sounds are read back from the AudioSystem and haptics from the vibration service.
 */
#include "game/flow/services/LootBoxBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/FieldReadContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/GameFlowTestFixture.h"
#include "game/flow/services/PlayerData.h"
#include "sdk/vibration/VibrationService.h"

namespace GameFlowTesting {
namespace {

using Behaviours::LootBoxBehaviour;

// Closed until "open"; the open clip hits the lock, breaks it, opens the lid and reports the chest open.
constexpr const char* kChest = R"({ "type": "AnimatorController", "fields": {
  "parameters": [ { "name": "open", "type": "Trigger" } ],
  "layers": [ { "name": "Base Layer", "defaultState": "Closed",
    "states": [
      { "name": "Closed", "length": 1, "loop": true },
      { "name": "Open", "length": 1, "events": [
        { "time": 0.2, "functionName": "OnArrowShotSound" }, { "time": 0.4, "functionName": "LockSound" },
        { "time": 0.6, "functionName": "OpenChestSound" }, { "time": 0.9, "functionName": "OnLootBoxAnimationOpen" } ] } ],
    "transitions": [ { "from": "Closed", "to": "Open", "conditions": [ { "parameter": "open" } ] } ] } ] } })";

class LootBoxBehaviourTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        WriteAsset("Config/VibratorConfig", R"({"type": "VibratorConfig", "fields": {"Enabled": true}})");
        audio_ = Engine::GameObject::Create("Audio")->AddComponent<Managers::AudioManager>();
        // The chest stays inactive while its parts are wired together. Each test activates it,
        // which lets one of them set the mute beforehand.
        chest_ = Engine::GameObject::Create("Chest", nullptr, false);
        source_ = chest_->AddComponent<Engine::AudioSource>();
        animator_ = chest_->AddComponent<Engine::Animator>();
        auto controller = std::make_shared<Engine::AnimatorController>();
        Engine::FieldReadContext context("Chest.json");
        ASSERT_TRUE(controller->ReadDocument(nlohmann::json::parse(kChest), context));
        animator_->SetController(controller);
        lootBox_ = chest_->AddComponent<LootBoxBehaviour>();
        lootBox_->lootBoxAnimator = animator_;
        // The order matters, because the methods pick their clip by position: 0 for
        // OnArrowShotSound, 1 for LockSound, 2 for OpenChestSound.
        lootBox_->lootBoxSound = {Engine::AudioClip::Create("ArrowHit"),
                                  Engine::AudioClip::Create("LockBreak"),
                                  Engine::AudioClip::Create("ChestOpen")};
    }

    // Lists the clip names in the order they were played, so a test can check the sequence as well
    // as the set.
    std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (const Engine::AudioPlayRecord& play : Runtime().GetService<Engine::AudioSystem>().Plays()) {
            clips.push_back(play.clip);
        }
        return clips;
    }
    std::vector<std::string> Felt() { return Sdk::VibrationService::Instance().FeltTexts(); }

    Managers::AudioManager* audio_ = nullptr;
    Engine::GameObject* chest_ = nullptr;
    Engine::AudioSource* source_ = nullptr;
    Engine::Animator* animator_ = nullptr;
    LootBoxBehaviour* lootBox_ = nullptr;
};

TEST_F(LootBoxBehaviourTest, OpeningPlaysTheSoundsAndHapticsThenRunsTheAction) {
    chest_->SetActive(true);
    int opened = 0;
    lootBox_->Open([&opened] { ++opened; });
    // 1.2 seconds take the one-second Open clip past its last event at 0.9, with some room for the
    // step in which the transition is taken.
    StepSeconds(1.2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"ArrowHit", "LockBreak", "ChestOpen"}));
    // Three sound events give four haptics, because the preset for the opening lid is made of two.
    EXPECT_EQ(Felt(), (std::vector<std::string>{
                          "Vibrator.vibrate(predefined(5))",  // Rigid
                          "Vibrator.vibrate(predefined(5))",  // Heavy
                          "Vibrator.vibrate(predefined(2))",  // the Success preset: Light, then Heavy
                          "Vibrator.vibrate(predefined(5))",
                      }));
    // The count would show a second call as well as a missing one.
    EXPECT_EQ(opened, 1);
}

TEST_F(LootBoxBehaviourTest, ItsSourceIsRegisteredWhileEnabledWithTheCurrentMute) {
    // The mute is set before the source is registered, so the source can be muted only by taking
    // over the manager's current state when it is enabled.
    audio_->SetMuted(true);
    chest_->SetActive(true);
    EXPECT_TRUE(audio_->IsRegistered(source_));
    EXPECT_TRUE(source_->mute);
    chest_->SetActive(false);
    EXPECT_FALSE(audio_->IsRegistered(source_));
}

TEST_F(LootBoxBehaviourTest, AMissingClipIsSkippedButItsHapticPlaysUnlessVibrationIsOff) {
    chest_->SetActive(true);
    // Keeping one clip leaves index 0 valid and makes index 1, which LockSound uses, the first
    // missing one.
    lootBox_->lootBoxSound.resize(1);
    lootBox_->LockSound();
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning, "LootBoxBehaviour: no sound 1; nothing is played"));
    EXPECT_EQ(Felt().size(), 1u);

    Models::PlayerData::SetVibrationEnabled(false);
    lootBox_->OnArrowShotSound();
    EXPECT_EQ(Played(), (std::vector<std::string>{"ArrowHit"}));
    // The count is still 1 from LockSound: with vibration off the clip plays but adds no haptic.
    EXPECT_EQ(Felt().size(), 1u);
}

}  // namespace
}  // namespace GameFlowTesting
