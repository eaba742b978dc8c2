#pragma once

#include "engine/audio/AudioSource.h"
#include "game/flow/models/DailyRewardModel.h"
#include "game/screens/dailyreward/DailyRewardView.h"
#include "game/screens/framework/core/ViewModel.h"

namespace ViewModels {

// The daily-reward popup: lays the calendar out for the model's played day and hands out today's gift
// (an item, granted, equipped and put on, or coins).
class DailyRewardViewModel : public Velden::Core::ViewModel<Views::DailyRewardView, Models::DailyRewardModel> {
    ENGINE_COMPONENT(DailyRewardViewModel)

public:
    static constexpr int kCoinFlyCount = 10;

    // Past days grey, today's icon pulsing (or greyed and marked when taken), the take button interactable
    // only when a day is due and its gift not taken.
    void AdjustDailyRewards();
    void TakeRewardButtonClick(Models::DailyRewardItemModel* item);
    void OnCanWatchAdInitializedOrChanged(bool init, bool value);

    bool TakeButtonPulsing() const;

protected:
    void Bind() override;
    void Unbind() override;

private:
    void StartTakeButtonPulse();
    void TakeTodaysReward();
    Engine::AudioSource* ContentAudio() const;

    Engine::Handle<Engine::AudioSource> registeredAudio_;
};

}  // namespace ViewModels
