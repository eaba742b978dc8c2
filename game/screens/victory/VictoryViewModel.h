#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/routines/Routine.h"
#include "game/flow/services/NumberAnimator.h"
#include "game/flow/models/VictoryModel.h"
#include "game/screens/framework/core/ViewModel.h"
#include "game/screens/victory/VictoryView.h"

namespace ViewModels {

// The victory popup: counts the level's payout, fills the loot-box bar, pulses the doubling button while a
// video can be watched and pops the continue (and, on odd levels with the map enabled, the map) button in
// after 2 s. All timings run on real time.
class VictoryViewModel : public Velden::Core::ViewModel<Views::VictoryView, Models::VictoryModel> {
    ENGINE_COMPONENT(VictoryViewModel)

public:
    static constexpr float kMoneyCountSec = 1.5f;
    static constexpr float kLootBoxFillSec = 0.8f;

    float continueButtonDelay() const { return 2.0f; }

    void InitializeContinueButtonState();

    void OnMoneyInitializedOrChanged(bool init, int value);
    void OnHeadMoneyInitializedOrChanged(bool init, int value);
    void OnShotKillInitializedOrChanged(bool init, int value);
    void OnExMoneyInitializedOrChanged(bool init, int value);
    void OnLevelCompleteInitializedOrChanged(bool init, int value);
    void OnCanWatchAdInitializedOrChanged(bool init, bool value);

protected:
    void Bind() override;
    void Unbind() override;

private:
    static void Show(Utilities::NumberAnimator* animator, bool init, int value);
    Engine::Routine ActivateContinueButton(float delaySec);
    Engine::AudioSource* ContentAudio() const;

    std::unique_ptr<Utilities::NumberAnimator> moneyAnimator_;
    std::unique_ptr<Utilities::NumberAnimator> headAnimator_;
    std::unique_ptr<Utilities::NumberAnimator> oneShotAnimator_;
    std::unique_ptr<Utilities::NumberAnimator> exAnimator_;
    std::unique_ptr<Utilities::NumberAnimator> levelComAnimator_;
    Engine::Handle<Engine::AudioSource> registeredAudio_;
};

}  // namespace ViewModels
