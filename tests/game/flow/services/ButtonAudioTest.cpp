/*
 * Checks what a button press makes the player hear and feel. The fixture builds one AudioManager
 * with a distinct clip for each way a sound can be chosen, and the tests read back the clip names
 * the AudioSystem recorded and the texts the vibration service kept. The buttons are never handed
 * the manager by the tests, so it is set up before the first press.
 */
#include "game/flow/services/ButtonAudio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/flow/GameFlowTestFixture.h"
#include "game/flow/services/PlayerData.h"
#include "sdk/vibration/VibrationService.h"

namespace GameFlowTesting {
namespace {

using Managers::AudioManager;

class ButtonAudioTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        WriteAsset("Config/VibratorConfig", R"({"type": "VibratorConfig", "fields": {"Enabled": true}})");
        Engine::GameObject* root = Engine::GameObject::Create("Audio");
        audio_ = root->AddComponent<AudioManager>();
        audio_->_uiAudioSource =
            Engine::GameObject::Create("Interface", &root->transform())->AddComponent<Engine::AudioSource>();
        // The three clip names differ so that the name played tells which path was taken: Close
        // through the map of types, Tap through the fallback list, Vision through the vision flag.
        // The fallback list holds a single clip, which makes its result predictable.
        audio_->buttonSounds = {{{"CloseButton", Engine::AudioClip::Create("Close")}}};
        audio_->dummyClip = {Engine::AudioClip::Create("Tap")};
        audio_->_visionSFX = Engine::AudioClip::Create("Vision");
    }

    // The object is created inactive so that the type and the vision flag are already set when
    // SetActive(true) activates the component.
    ButtonAudio* MakeButton(AudioManager::ButtonType type, bool vision = false) {
        Engine::GameObject* object = Engine::GameObject::Create("Button", nullptr, false);
        auto* buttonAudio = object->AddComponent<ButtonAudio>();
        buttonAudio->buttonType = type;
        buttonAudio->visionButton = vision;
        object->SetActive(true);
        return buttonAudio;
    }

    std::string LastPlayed() {
        const auto& plays = Runtime().GetService<Engine::AudioSystem>().Plays();
        return plays.empty() ? "" : plays.back().clip;
    }
    std::vector<std::string> Felt() { return Sdk::VibrationService::Instance().FeltTexts(); }

    AudioManager* audio_ = nullptr;
};

TEST_F(ButtonAudioTest, AClickGivesASelectionHapticAndTheTypesSound) {
    ButtonAudio* close = MakeButton(AudioManager::ButtonType::CloseButton);
    ASSERT_NE(close->_button.Get(), nullptr);  // the button it needs was added
    EXPECT_TRUE(close->_button->Press());
    EXPECT_EQ(LastPlayed(), "Close");
    EXPECT_EQ(Felt(), (std::vector<std::string>{"Vibrator.vibrate(predefined(2))"}));

    ButtonAudio* scroll = MakeButton(AudioManager::ButtonType::ScrollButton);
    scroll->_button->Press();
    EXPECT_EQ(LastPlayed(), "Tap");  // no map lists the type: a fallback clip

    // DefaultButton is not in the map either, so hearing Vision instead of Tap shows that the flag
    // decides here and not the type.
    MakeButton(AudioManager::ButtonType::DefaultButton, true)->_button->Press();
    EXPECT_EQ(LastPlayed(), "Vision");
}

TEST_F(ButtonAudioTest, WithVibrationOffOnlyTheSoundPlays) {
    Models::PlayerData::SetVibrationEnabled(false);
    MakeButton(AudioManager::ButtonType::CloseButton)->_button->Press();
    EXPECT_EQ(LastPlayed(), "Close");
    EXPECT_TRUE(Felt().empty());
}

}  // namespace
}  // namespace GameFlowTesting
