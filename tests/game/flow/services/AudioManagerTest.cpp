/*
 * Checks the audio manager's muting, music fades, stored switches and choice of clips. SetUp fills
 * the manager by hand with three sources and a few named clips, and replaces the popup query with
 * a flag the tests set. A test changes that flag first and then calls SetMuteStatus, which decides
 * between fading, restoring and muting. Fades are followed frame by frame through the music
 * volume, while clip choices are read from the audio system's list of plays.
 */
#include "game/flow/services/AudioManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/GameFlowTestFixture.h"
#include "game/flow/services/PlayerData.h"

namespace GameFlowTesting {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Managers::AudioManager;
using Models::PlayerData;

class AudioManagerTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Audio");
        manager_ = root->AddComponent<AudioManager>();
        music_ = Engine::GameObject::Create("Music", &root->transform())->AddComponent<AudioSource>();
        ui_ = Engine::GameObject::Create("Interface", &root->transform())->AddComponent<AudioSource>();
        enemy_ = Engine::GameObject::Create("Enemy")->AddComponent<AudioSource>();
        music_->volume = 0.4f;
        manager_->_gameSoundAudioSource = music_;
        manager_->_uiAudioSource = ui_;
        // Music and interface go straight into the list, while the enemy source enters through
        // Register, as a source outside the manager's own objects.
        manager_->_audioSources = {music_, ui_};
        manager_->Register(enemy_);
        manager_->_clickAudios = {Clip("Click0"), Clip("Click1")};
        manager_->_buttonAudios = {Clip("ButtonA"), Clip("ButtonB"), Clip("ButtonC")};
        manager_->_explosionAudios = {Clip("Boom")};
        manager_->_gameLevelSounds = {Clip("Track0"), Clip("Track1")};
        // The query is set through a static function and reads this fixture's flag, so each SetUp
        // installs its own.
        AudioManager::SetAnyPopupActiveQuery([this] { return popupOpen_; });
    }

    static std::shared_ptr<AudioClip> Clip(const std::string& name) { return AudioClip::Create(name, 0.5f); }
    Engine::AudioSystem& Audio() { return Runtime().GetService<Engine::AudioSystem>(); }
    // Gives an empty string when nothing has been played yet, since back() on an empty list is
    // undefined.
    std::string LastPlayed() { return Audio().Plays().empty() ? "" : Audio().Plays().back().clip; }

    // The music volume after each of `frames` frames.
    std::vector<float> MusicVolumes(int frames) {
        // Entry 0 is the volume after the first frame, not the volume at the time of the call.
        std::vector<float> volumes;
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            volumes.push_back(music_->volume);
        }
        return volumes;
    }

    AudioManager* manager_ = nullptr;
    AudioSource* music_ = nullptr;
    AudioSource* ui_ = nullptr;
    AudioSource* enemy_ = nullptr;
    bool popupOpen_ = false;
};

TEST_F(AudioManagerTest, MusicFadesOutWhilePausedAndBackInToPointThree) {
    Engine::Time::SetTimeScale(0.0f);  // paused: the fade runs on real time
    popupOpen_ = true;
    manager_->SetMuteStatus(true);
    EXPECT_TRUE(enemy_->mute);
    EXPECT_FALSE(ui_->mute);  // interface sounds keep playing under popups
    // The call only starts the fade: the volume has not moved until a frame passes.
    EXPECT_FLOAT_EQ(music_->volume, 0.4f);

    const std::vector<float> down = MusicVolumes(25);
    // The volume drops by 0.02 a frame, from 0.38 after the first to 0.02 after the 19th. The 25
    // recorded frames leave room to reach zero.
    for (size_t i = 0; i < 19; ++i)
        EXPECT_NEAR(down[i], 0.4f - 0.02f * static_cast<float>(i + 1), 1e-4f) << i;
    EXPECT_FLOAT_EQ(down.back(), 0.0f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(music_->volume, 0.0f);

    // The flag must change before the call, because the same method fades in or out depending on
    // the popup state.
    popupOpen_ = false;
    manager_->SetMuteStatus(!PlayerData::SoundEnabled());
    EXPECT_FALSE(enemy_->mute);
    EXPECT_FALSE(music_->mute);
    const std::vector<float> up = MusicVolumes(16);
    // Each frame adds 0.018. The 12th gives 0.216 and the 13th 0.234, the first value past 0.23,
    // so the 14th frame, index 13, is already 0.3.
    for (size_t i = 0; i < 13; ++i)
        EXPECT_NEAR(up[i], 0.018f * static_cast<float>(i + 1), 1e-4f) << i;
    EXPECT_FLOAT_EQ(up[13], 0.3f);  // past 0.23 it jumps to 0.3
    EXPECT_FLOAT_EQ(up.back(), 0.3f);
    // Both fades must have ended by themselves, with no routine left to move the volume later.
    EXPECT_EQ(manager_->RunningRoutineCount(), 0);
}

TEST_F(AudioManagerTest, ClosingThePopupDuringTheFadeOutRestoresPointThreeAtOnce) {
    popupOpen_ = true;
    manager_->SetMuteStatus(true);
    StepFrames(3);
    // Three steps of 0.02 down from 0.4. The fade is cut off here, and the next frame goes to 0.3
    // directly instead of climbing from zero.
    EXPECT_NEAR(music_->volume, 0.34f, 1e-4f);
    popupOpen_ = false;
    manager_->SetMuteStatus(false);
    StepFrames(1);
    EXPECT_FLOAT_EQ(music_->volume, 0.3f);
    EXPECT_FALSE(music_->mute);
    StepFrames(5);
    EXPECT_FLOAT_EQ(music_->volume, 0.3f);
}

TEST_F(AudioManagerTest, WithMusicOffAPopupMutesTheMusicAtOnce) {
    PlayerData::SetMusicEnabled(false);
    popupOpen_ = true;
    manager_->SetMuteStatus(true);
    EXPECT_TRUE(music_->mute);
    StepFrames(5);
    // With music off the mute flag does the work: the volume is untouched and no fade starts.
    EXPECT_FLOAT_EQ(music_->volume, 0.4f);
    EXPECT_EQ(manager_->RunningRoutineCount(), 0);
}

TEST_F(AudioManagerTest, SoundSwitchIsStoredInvertedAndMutesTheRegistry) {
    manager_->SetMuted(true);
    // The key holds 1 when sound is off. The default of -1 tells a missing key apart from a stored
    // 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("MutePreference", -1), 1);
    EXPECT_TRUE(manager_->Muted());
    EXPECT_TRUE(music_->mute && ui_->mute && enemy_->mute);

    // Registering while sound is off mutes; registering twice changes nothing.
    auto* late = Engine::GameObject::Create("Late")->AddComponent<AudioSource>();
    manager_->Register(late);
    // Cleared by hand, so that a second Register that muted the source again would be noticed.
    late->mute = false;
    manager_->Register(late);
    EXPECT_FALSE(late->mute);
    // Music, interface, enemy and the late source, which is listed once although it was registered
    // twice.
    EXPECT_EQ(manager_->_audioSources.size(), 4u);
    manager_->Unregister(late);
    EXPECT_FALSE(manager_->IsRegistered(late));

    manager_->SetMuted(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("MutePreference", -1), 0);
    EXPECT_FALSE(ui_->mute || enemy_->mute);
}

TEST_F(AudioManagerTest, MusicSwitchSetsTheMusicAndShopVolumes) {
    auto* shop = Engine::GameObject::Create("Shop")->AddComponent<AudioSource>();
    AudioManager::SetShopAudioSourceQuery([shop] { return shop; });
    manager_->SetMusicMuted(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("MusicMutePreference", -1), 1);
    // This switch works through the volume, unlike the sound switch, which sets the mute flag.
    EXPECT_FLOAT_EQ(music_->volume, 0.0f);
    EXPECT_FLOAT_EQ(shop->volume, 0.0f);
    manager_->SetMusicMuted(false);
    EXPECT_FALSE(manager_->MusicMuted());
    EXPECT_FLOAT_EQ(music_->volume, 0.4f);
    // The shop source comes back at its own level of 0.35, not at the music's 0.4.
    EXPECT_FLOAT_EQ(shop->volume, 0.35f);
}

TEST_F(AudioManagerTest, ClicksByIndexOrAtRandomAndMissingIndexesPlayNothing) {
    manager_->ButtonClick(1);
    EXPECT_EQ(LastPlayed(), "Click1");
    std::set<std::string> random;
    for (int i = 0; i < 40; ++i) {
        // Index 100 asks for a random clip from the button list, while small indexes such as 1
        // read the click list. If the three clips are equally likely, 40 draws miss one of them
        // less than once in a million runs.
        manager_->ButtonClick(100);
        random.insert(LastPlayed());
    }
    EXPECT_EQ(random, (std::set<std::string>{"ButtonA", "ButtonB", "ButtonC"}));

    // The three calls below use indexes outside their lists, one of them negative. The play count
    // must not change, and the log names the list and its size.
    const size_t plays = Audio().Plays().size();
    manager_->ButtonClick(7);
    manager_->ExplosionSound(4);
    manager_->GameSounds(-1);
    EXPECT_EQ(Audio().Plays().size(), plays);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning,
                               "AudioManager: _clickAudios has no clip 7 (2 listed); nothing is played"));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning,
                               "AudioManager: _explosionAudios has no clip 4 (1 listed); nothing is played"));

    manager_->GameSounds(1);
    // The manager also remembers the chosen track index, and the track plays on the music source.
    EXPECT_EQ(manager_->sound, 1);
    EXPECT_EQ(Audio().Plays().back().source, "Music");
    EXPECT_EQ(LastPlayed(), "Track1");
}

TEST_F(AudioManagerTest, ButtonSoundsComeFromEveryMapListingTheTypeElseTheFallback) {
    // The type is looked up by name in each map. CloseButton is in the first and third, so both
    // clips are returned in map order. PurchaseButton is in none of them, which gives the fallback
    // list.
    manager_->buttonSounds = {
        {{"CloseButton", Clip("CloseA")}}, {{"OpenButton", Clip("Open")}}, {{"CloseButton", Clip("CloseB")}}};
    manager_->dummyClip = {Clip("Fallback")};
    std::vector<std::string> names;
    for (const auto& clip : manager_->ObjectTypeSoundSelect(AudioManager::ButtonType::CloseButton)) {
        names.push_back(clip->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"CloseA", "CloseB"}));
    const auto& fallback = manager_->ObjectTypeSoundSelect(AudioManager::ButtonType::PurchaseButton);
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0]->name(), "Fallback");
}

}  // namespace
}  // namespace GameFlowTesting
