/*
 * Keeps a list of audio sources, starts clips on a shared music source or a shared interface
 * source, and applies the player's stored sound and music settings. Play and Stop put an unlisted
 * source on the list first, so later mute changes reach it. SetMuteStatus hands the music source
 * to the MusicFade coroutine while both settings are on, and that coroutine watches the installed
 * popup query between its waits. The two queries live in the framework scope, outside the
 * component.
 */
#include "game/flow/services/AudioManager.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "framework/core/FrameworkScope.h"
#include "game/flow/services/EnumKeyedMap.h"
#include "game/flow/services/ListExtensions.h"
#include "game/flow/services/PlayerData.h"

namespace Managers {
namespace {

// The comma expression runs the registration while the program's globals are initialised; nothing
// reads the constant, hence maybe_unused.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<AudioManager>(), true);

using Models::PlayerData;

// One wait of the fade: 0.001 s of real time, in practice one frame.
constexpr double kFadeWaitSec = 0.001;
constexpr float kFadeDownFloor = 0.01f;
// Above this the fade in jumps to 0.3. From 0, thirteen steps of 0.018 reach 0.234, so the
// fourteenth wait makes the jump.
constexpr float kFadeUpCeiling = 0.23f;

// Both queries are empty until installed, and calling an empty std::function throws, so users test
// them first.
struct Hooks {
    std::function<bool()> anyPopupActive;
    std::function<Engine::AudioSource*()> shopAudioSource;
};

Hooks& SessionHooks() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<Hooks>();
}

// Sources hold their volume inside 0..1, as the players' audio sources do.
void SetVolume(Engine::AudioSource& source, float volume) {
    source.volume = std::clamp(volume, 0.0f, 1.0f);
}

// The result points into the list itself, so it holds until that list changes. A null entry counts
// as missing: index 5 of 3 clips and a null clip at index 1 both warn and return null.
template <class List>
const AudioManager::ClipPtr* ClipAt(const List& clips, int index, const char* listName) {
    if (index >= 0 && static_cast<size_t>(index) < clips.size() &&
        clips[static_cast<size_t>(index)] != nullptr) {
        return &clips[static_cast<size_t>(index)];
    }
    Engine::Log::Warning("AudioManager: " + std::string(listName) + " has no clip " + std::to_string(index) +
                         " (" + std::to_string(clips.size()) + " listed); nothing is played");
    return nullptr;
}

}  // namespace

void AudioManager::DescribeFields(Engine::FieldTableBuilder<AudioManager>& t) {
    t.Field("_audioSources", &AudioManager::_audioSources);
    t.Field("_gameLevelSounds", &AudioManager::_gameLevelSounds);
    t.Field("_buttonAudios", &AudioManager::_buttonAudios);
    t.Field("_clickAudios", &AudioManager::_clickAudios);
    t.Field("_explosionAudios", &AudioManager::_explosionAudios);
    t.Field("_visionSFX", &AudioManager::_visionSFX);
    t.Field("_bulletFlySFX", &AudioManager::_bulletFlySFX);
    t.Field("_uiAudioSource", &AudioManager::_uiAudioSource);
    t.Field("_gameSoundAudioSource", &AudioManager::_gameSoundAudioSource);
    t.Field("buttonSounds", &AudioManager::buttonSounds);
    t.Field("dummyClip", &AudioManager::dummyClip);
}

void AudioManager::Awake() {
    Utilities::EnumKeyedMap<ButtonType, ClipPtr>::WarnUnknownKeys(buttonSounds, "AudioManager",
                                                                  "buttonSounds");
}

void AudioManager::SetAnyPopupActiveQuery(std::function<bool()> query) {
    SessionHooks().anyPopupActive = std::move(query);
}

bool AudioManager::AnyPopupActive() {
    const Hooks& hooks = SessionHooks();
    return hooks.anyPopupActive && hooks.anyPopupActive();
}

void AudioManager::SetShopAudioSourceQuery(std::function<Engine::AudioSource*()> query) {
    SessionHooks().shopAudioSource = std::move(query);
}

bool AudioManager::Muted() const {
    return !PlayerData::SoundEnabled();
}

void AudioManager::SetMuted(bool muted) {
    // The setting is stored first because SetMuteStatus reads it back to choose between a fade and
    // an immediate mute. With music on, SetMuted(false) takes the fade while SetMuted(true) mutes
    // at once.
    PlayerData::SetSoundEnabled(!muted);
    SetMuteStatus(muted);
}

bool AudioManager::MusicMuted() const {
    return !PlayerData::MusicEnabled();
}

void AudioManager::SetMusicMuted(bool muted) {
    PlayerData::SetMusicEnabled(!muted);
    SetMusicMuteStatus(muted);
}

void AudioManager::DropDestroyedSources() {
    std::erase_if(_audioSources, [](const Engine::Handle<Engine::AudioSource>& source) { return !source; });
}

void AudioManager::SetMuteStatus(bool value) {
    DropDestroyedSources();
    Engine::AudioSource* music = _gameSoundAudioSource.Get();
    Engine::AudioSource* ui = _uiAudioSource.Get();
    // The loop walks a copy, so a source registered or removed by code run from it cannot
    // invalidate the iteration.
    const std::vector<Engine::Handle<Engine::AudioSource>> sources = _audioSources;
    for (const Engine::Handle<Engine::AudioSource>& handle : sources) {
        Engine::AudioSource* source = handle.Get();
        if (source == nullptr)
            continue;
        if (source == music) {
            if (PlayerData::SoundEnabled() && PlayerData::MusicEnabled()) {
                // The callback holds a handle, not the raw pointer, because the source can be
                // destroyed while the fade waits.
                Engine::Handle<Engine::AudioSource> target(source);
                auto finished = [target, value] {
                    if (Engine::AudioSource* s = target.Get())
                        s->mute = value;
                };
                if (IsActiveAndEnabled()) {
                    StartCoroutine(MusicFade(target, value, finished));
                } else {
                    source->mute = value;
                }
            } else {
                source->mute = value;
            }
        } else if (source == ui) {
            // `value` is ignored here: SetMuteStatus(true) with sound on leaves the interface
            // sounds audible.
            source->mute = !PlayerData::SoundEnabled();
        } else {
            source->mute = value;
        }
    }
}

Engine::Routine AudioManager::MusicFade(Engine::Handle<Engine::AudioSource> source, bool value,
                                        std::function<void()> finished) {
    while (true) {
        Engine::AudioSource* music = source.Get();
        if (music == nullptr)
            co_return;
        if (music->volume > 0.0f) {
            co_await Engine::WaitForSecondsRealtime{kFadeWaitSec};
            // The handle is resolved again after the wait, since the source can be destroyed while
            // the routine is suspended.
            music = source.Get();
            if (music == nullptr)
                co_return;
            // Fading down.
            if (!PlayerData::MusicEnabled() || music->volume < kFadeDownFloor) {
                SetVolume(*music, 0.0f);
                if (finished)
                    finished();
                co_return;
            }
            SetVolume(*music, music->volume - kFadeOutStep);
            if (!AnyPopupActive()) {
                SetVolume(*music, kFadeInVolume);
                if (finished)
                    finished();
                co_return;
            }
            continue;
        }
        if (music->volume < 0.0f)
            co_return;
        // Silent: fade back in only when the music may play again.
        if (!PlayerData::MusicEnabled() || !PlayerData::SoundEnabled() || AnyPopupActive())
            co_return;
        // The mute state is applied before the climb, so with `value` false the rise can be heard.
        music->mute = value;
        while (true) {
            music = source.Get();
            // Other code can lift the volume meanwhile, as SetMusicMuteStatus does with 0.4; the
            // fade then ends and leaves that volume alone.
            if (music == nullptr || music->volume >= kFadeInVolume)
                co_return;
            co_await Engine::WaitForSecondsRealtime{kFadeWaitSec};
            music = source.Get();
            if (music == nullptr)
                co_return;
            if (AnyPopupActive()) {
                SetVolume(*music, 0.0f);
                if (finished)
                    finished();
                co_return;
            }
            if (music->volume > kFadeUpCeiling) {
                SetVolume(*music, kFadeInVolume);
                if (finished)
                    finished();
                co_return;
            }
            SetVolume(*music, music->volume + kFadeInStep);
        }
    }
}

void AudioManager::SetMusicMuteStatus(bool value) {
    // Music is silenced through the volume and the mute flag is left as it is, so turning music on
    // cannot undo a mute made for the sound setting.
    if (Engine::AudioSource* music = _gameSoundAudioSource.Get())
        SetVolume(*music, value ? 0.0f : kMusicVolume);
    const Hooks& hooks = SessionHooks();
    if (!hooks.shopAudioSource)
        return;
    if (Engine::AudioSource* shop = hooks.shopAudioSource())
        SetVolume(*shop, value ? 0.0f : kShopMusicVolume);
}

bool AudioManager::IsRegistered(const Engine::AudioSource* source) const {
    // Null is refused up front because a handle to a destroyed source also resolves to null and
    // would match it.
    return source != nullptr && std::any_of(_audioSources.begin(), _audioSources.end(),
                                            [source](const auto& handle) { return handle.Get() == source; });
}

void AudioManager::Register(Engine::AudioSource* source) {
    if (source == nullptr || IsRegistered(source))
        return;
    // A newcomer takes the current sound setting here; a source already on the list has returned
    // above and keeps its flag.
    source->mute = !PlayerData::SoundEnabled();
    _audioSources.emplace_back(source);
}

void AudioManager::Unregister(Engine::AudioSource* source) {
    if (source == nullptr)
        return;
    std::erase_if(_audioSources, [source](const auto& handle) { return handle.Get() == source; });
}

void AudioManager::Play(Engine::AudioSource* source) {
    if (source == nullptr) {
        Engine::Log::Warning("AudioManager: Play without an audio source");
        return;
    }
    Register(source);
    source->Play();
}

void AudioManager::Stop(Engine::AudioSource* source) {
    if (source == nullptr) {
        Engine::Log::Warning("AudioManager: Stop without an audio source");
        return;
    }
    Register(source);
    source->Stop();
}

Engine::AudioSource* AudioManager::UiSource(const char* operation) {
    Engine::AudioSource* ui = _uiAudioSource.Get();
    if (ui == nullptr)
        Engine::Log::Warning(std::string("AudioManager: ") + operation + " without an interface source");
    return ui;
}

void AudioManager::PlayOnUi(const ClipPtr& clip, const char* operation) {
    Engine::AudioSource* ui = UiSource(operation);
    if (ui == nullptr)
        return;
    ui->clip = clip;
    Play(ui);
}

void AudioManager::ButtonClick(int index) {
    // Tested before the range check, so 100 picks a random clip even if _clickAudios had more than
    // 100 entries.
    if (index == kRandomButtonClip) {
        const ClipPtr* clip = ListExtensions::Random(_buttonAudios);
        if (clip == nullptr || *clip == nullptr) {
            Engine::Log::Warning("AudioManager: _buttonAudios has no clip; nothing is played");
            return;
        }
        PlayOnUi(*clip, "ButtonClick");
        return;
    }
    if (const ClipPtr* clip = ClipAt(_clickAudios, index, "_clickAudios"))
        PlayOnUi(*clip, "ButtonClick");
}

void AudioManager::ButtonClick(const ClipPtr& clip) {
    Engine::AudioSource* ui = UiSource("ButtonClick");
    if (ui == nullptr)
        return;
    ui->clip = clip;
    // Register sets the flag just for newcomers, so an interface source already on the list is
    // brought in line with the setting here.
    ui->mute = !PlayerData::SoundEnabled();
    Play(ui);
}

void AudioManager::ExplosionSound(int index) {
    if (const ClipPtr* clip = ClipAt(_explosionAudios, index, "_explosionAudios"))
        PlayOnUi(*clip, "ExplosionSound");
}

void AudioManager::ImpactShotSound(const ClipPtr& clip) {
    PlayOnUi(clip, "ImpactShotSound");
}

void AudioManager::VisionSound() {
    PlayOnUi(_visionSFX, "VisionSound");
}

void AudioManager::BulletFlySound() {
    PlayOnUi(_bulletFlySFX, "BulletFlySound");
}

void AudioManager::GameSounds(int index) {
    const ClipPtr* clip = ClipAt(_gameLevelSounds, index, "_gameLevelSounds");
    if (clip == nullptr)
        return;
    // Remembered before the source check, so a later GameSounds() retries this track even if there
    // is no music source now. An index without a clip has returned above and leaves the old track
    // remembered.
    sound = index;
    Engine::AudioSource* music = _gameSoundAudioSource.Get();
    if (music == nullptr) {
        Engine::Log::Warning("AudioManager: GameSounds without a music source");
        return;
    }
    music->clip = *clip;
    Play(music);
}

void AudioManager::GameSounds() {
    GameSounds(sound);
}

const std::vector<AudioManager::ClipPtr>& AudioManager::ObjectTypeSoundSelect(ButtonType type) {
    // A reference kept from an earlier call can see its contents change here, so use the result
    // before the next lookup. The fallback list may be empty too, and callers must cope with that.
    dummyClipList.clear();
    Utilities::EnumKeyedMap<ButtonType, ClipPtr>::Collect(buttonSounds, type, dummyClipList);
    return dummyClipList.empty() ? dummyClip : dummyClipList;
}

}  // namespace Managers
