#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/flow/services/SingletonBehaviour.h"

namespace Managers {

// The game's one place for sound: a registry of the scene's audio sources muted by the player's sound
// setting, the level music on its music source, interface and effect sounds on its interface source, the
// music fading out while a popup is open and back in to 0.3 afterwards, and button sounds by button type.
//
// Clips picked by a fixed index are range-checked: a missing clip logs a warning and plays nothing.
class AudioManager : public Utilities::SingletonBehaviour<AudioManager> {
    ENGINE_COMPONENT(AudioManager)

public:
    enum class ButtonType : int {
        DefaultButton = 0,
        OpenButton = 1,
        CloseButton = 2,
        CategoryChangeButton = 3,
        ScrollButton = 4,
        PurchaseButton = 5,
        CollectButton = 6,
        RewardVideoButton = 7,
    };

    using ClipPtr = std::shared_ptr<Engine::AudioClip>;

    // Steps of the music fade, per frame.
    static constexpr float kFadeOutStep = 0.02f;
    static constexpr float kFadeInStep = 0.018f;
    static constexpr float kFadeInVolume = 0.3f;
    static constexpr float kMusicVolume = 0.4f;
    static constexpr float kShopMusicVolume = 0.35f;
    // ButtonClick's index for "a random button clip".
    static constexpr int kRandomButtonClip = 100;

    std::vector<Engine::Handle<Engine::AudioSource>> _audioSources;
    std::vector<ClipPtr> _gameLevelSounds;
    std::vector<ClipPtr> _buttonAudios;
    std::vector<ClipPtr> _clickAudios;
    std::vector<ClipPtr> _explosionAudios;
    ClipPtr _visionSFX;
    ClipPtr _bulletFlySFX;
    Engine::Handle<Engine::AudioSource> _uiAudioSource;
    Engine::Handle<Engine::AudioSource> _gameSoundAudioSource;
    // Each map: button type name -> clip.
    std::vector<std::map<std::string, ClipPtr>> buttonSounds;
    std::vector<ClipPtr> dummyClipList;  // result of the button-sound lookup
    std::vector<ClipPtr> dummyClip;      // fallback button clips
    int sound = 0;                       // index of the level track last started

    static void DescribeFields(Engine::FieldTableBuilder<AudioManager>& t);

    // Sound effects off (stored as not PlayerData.SoundEnabled); setting it stores and applies it.
    bool Muted() const;
    void SetMuted(bool muted);
    void MuteStatusChanged(bool muted) { SetMuted(muted); }
    // Music off (stored as not PlayerData.MusicEnabled); setting it stores and applies it.
    bool MusicMuted() const;
    void SetMusicMuted(bool muted);
    void MusicMuteStatusChanged(bool muted) { SetMusicMuted(muted); }

    // Applies a mute state to every registered source: the music source fades (when sound and music are
    // on) or mutes at once, the interface source follows the sound setting only, the others take `value`.
    void SetMuteStatus(bool value);
    // Music source volume 0 or 0.4; the shop screen's source 0 or 0.35.
    void SetMusicMuteStatus(bool value);

    void Register(Engine::AudioSource* source);
    void Unregister(Engine::AudioSource* source);
    void Play(Engine::AudioSource* source);
    void Stop(Engine::AudioSource* source);
    bool IsRegistered(const Engine::AudioSource* source) const;

    // 100: a random clip of _buttonAudios; else _clickAudios[index].
    void ButtonClick(int index);
    void ButtonClick(const ClipPtr& clip);
    void ExplosionSound(int index);
    void ImpactShotSound(const ClipPtr& clip);
    void VisionSound();
    void BulletFlySound();
    // Starts level track `index` on the music source (and remembers it); without an argument the last one.
    void GameSounds(int index);
    void GameSounds();

    // The clip of every map that lists the type, in map order; the fallback clips when none does. The
    // result is the manager's own list, refilled on every call.
    const std::vector<ClipPtr>& ObjectTypeSoundSelect(ButtonType type);

    // Where the fade asks whether a popup is open (the UI manager installs its query; none: no popup).
    static void SetAnyPopupActiveQuery(std::function<bool()> query);
    static bool AnyPopupActive();
    // Where SetMusicMuteStatus finds the shop screen's audio source (the shop installs it; none: no shop).
    static void SetShopAudioSourceQuery(std::function<Engine::AudioSource*()> query);

protected:
    void Awake() override;

private:
    Engine::Routine MusicFade(Engine::Handle<Engine::AudioSource> source, bool value,
                              std::function<void()> finished);
    Engine::AudioSource* UiSource(const char* operation);
    void PlayOnUi(const ClipPtr& clip, const char* operation);
    void DropDestroyedSources();
};

}  // namespace Managers

template <>
struct Engine::EnumTraits<Managers::AudioManager::ButtonType> {
    using E = Managers::AudioManager::ButtonType;
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::DefaultButton, "DefaultButton"}, {E::OpenButton, "OpenButton"},
        {E::CloseButton, "CloseButton"},     {E::CategoryChangeButton, "CategoryChangeButton"},
        {E::ScrollButton, "ScrollButton"},   {E::PurchaseButton, "PurchaseButton"},
        {E::CollectButton, "CollectButton"}, {E::RewardVideoButton, "RewardVideoButton"},
    };
};
