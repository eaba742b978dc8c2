#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Behaviours {

// The chest on the loot-box popup. Open sets its animator's "open" trigger; the open animation's events
// play the chest's sounds (on the audio source of its object) with their haptics and finally run the action
// given to Open. The audio source is registered with the audio manager while the chest is enabled.
class LootBoxBehaviour : public Engine::Behaviour, public Engine::AnimationEventReceiver {
    ENGINE_COMPONENT(LootBoxBehaviour)

public:
    LootBoxBehaviour();

    // The animator hash of the trigger "open".
    static int OpenTrigger();

    Engine::Handle<Engine::Animator> lootBoxAnimator;
    // 0: the arrow hits the lock, 1: the lock breaks, 2: the chest opens. A missing clip is logged and
    // skipped (its haptic still plays).
    std::vector<std::shared_ptr<Engine::AudioClip>> lootBoxSound;
    std::function<void()> onOpened;

    static void DescribeFields(Engine::FieldTableBuilder<LootBoxBehaviour>& t);

    void Open(std::function<void()> opened);

    // Animation events of the chest's clips.
    void OnLootBoxAnimationOpen();
    void OnArrowShotSound();
    void LockSound();
    void OpenChestSound();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySound(size_t index);
};

}  // namespace Behaviours
