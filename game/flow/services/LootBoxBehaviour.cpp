/*
 * Opens the chest as a chain driven by its animator: Open stores the caller's action and sets a
 * trigger, and the named animation events then call the handlers for sound, haptics and finally
 * the stored action. The names registered in the constructor are the link between the clips and
 * these handlers, so a rename has to be made on both sides. While enabled, the object's audio
 * source is registered with the audio manager.
 */
#include "game/flow/services/LootBoxBehaviour.h"

#include <string>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/services/VibrationManager.h"

namespace Behaviours {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<LootBoxBehaviour>(), true);

using CorvaneGames::VibrationModule::VibrationPreset;
using CorvaneGames::VibrationModule::VibrationType;
using Managers::VibrationManager;

}  // namespace

LootBoxBehaviour::LootBoxBehaviour() {
    RegisterAnimationEvent("OnLootBoxAnimationOpen", &LootBoxBehaviour::OnLootBoxAnimationOpen);
    RegisterAnimationEvent("OnArrowShotSound", &LootBoxBehaviour::OnArrowShotSound);
    RegisterAnimationEvent("LockSound", &LootBoxBehaviour::LockSound);
    RegisterAnimationEvent("OpenChestSound", &LootBoxBehaviour::OpenChestSound);
}

int LootBoxBehaviour::OpenTrigger() {
    // The hash is computed on the first call and kept for later ones.
    static const int hash = Engine::Animator::StringToHash("open");
    return hash;
}

void LootBoxBehaviour::DescribeFields(Engine::FieldTableBuilder<LootBoxBehaviour>& t) {
    t.Field("lootBoxAnimator", &LootBoxBehaviour::lootBoxAnimator);
    t.Field("lootBoxSound", &LootBoxBehaviour::lootBoxSound);
}

void LootBoxBehaviour::Open(std::function<void()> opened) {
    // Stored before the trigger is set, so the action is in place when the animation's events
    // arrive. Opening again replaces the earlier action.
    onOpened = std::move(opened);
    if (Engine::Animator* animator = lootBoxAnimator.Get()) {
        animator->SetTrigger(OpenTrigger());
    } else {
        Engine::Log::Warning("LootBoxBehaviour: no animator to open the chest");
    }
}

void LootBoxBehaviour::OnLootBoxAnimationOpen() {
    // The action may be empty, and calling an empty function would throw. It stays stored after it
    // has run.
    if (onOpened)
        onOpened();
}

void LootBoxBehaviour::OnArrowShotSound() {
    PlaySound(0);
    VibrationManager::Haptic(VibrationType::Rigid);
}

void LootBoxBehaviour::LockSound() {
    PlaySound(1);
    VibrationManager::Haptic(VibrationType::Heavy);
}

void LootBoxBehaviour::OpenChestSound() {
    PlaySound(2);
    VibrationManager::VibrateHigh(VibrationPreset::Success);
}

// A missing audio source, like a missing clip, costs only the sound: this returns normally and the
// calling handler goes on to its haptic.
void LootBoxBehaviour::PlaySound(size_t index) {
    if (index >= lootBoxSound.size() || lootBoxSound[index] == nullptr) {
        Engine::Log::Warning("LootBoxBehaviour: no sound " + std::to_string(index) + "; nothing is played");
        return;
    }
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    if (source == nullptr) {
        Engine::Log::Warning("LootBoxBehaviour: no audio source to play its sounds");
        return;
    }
    source->PlayOneShot(lootBoxSound[index]);
}

void LootBoxBehaviour::OnEnable() {
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    Managers::AudioManager* audio = Managers::AudioManager::Instance();
    if (source == nullptr || audio == nullptr)
        return;
    audio->Register(source);
    // Takes over the manager's current state at once, so a chest enabled while the sound is off
    // starts muted.
    source->mute = audio->Muted();
}

void LootBoxBehaviour::OnDisable() {
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    Managers::AudioManager* audio = Managers::AudioManager::ExistingInstance();
    if (source == nullptr || audio == nullptr)
        return;
    // Undoes the registration from OnEnable, so the manager does not keep the source of a disabled
    // chest.
    audio->Unregister(source);
}

}  // namespace Behaviours
