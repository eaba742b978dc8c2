#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include <memory>

#include "engine/routines/Routine.h"
#include "game/flow/services/NumberAnimator.h"
#include "game/flow/models/LootBoxModel.h"
#include "game/screens/framework/core/ViewModel.h"
#include "game/screens/lootbox/LootBoxView.h"

namespace ViewModels {

// The loot-box popup: the bar fills with a counting percentage; a full box reveals its reward, opens the
// chest and offers the claim with a rewarded video beside a delayed "No Thanks" (or "CONTINUE" when the
// reward is owned already). All timings run on real time.
class LootBoxViewModel : public Velden::Core::ViewModel<Views::LootBoxView, Models::LootBoxModel> {
    ENGINE_COMPONENT(LootBoxViewModel)

public:
    static const int RenderBelowParam;
    static constexpr float kFillSec = 0.5f;

    // Seconds before "No Thanks" shows; below 0.1 it shows at once.
    float noThanksButtonDelay = 0.0f;

    static void DescribeFields(Engine::FieldTableBuilder<LootBoxViewModel>& t) {
        ViewModel::DescribeFields(t.Base<ViewModel>());
        t.Field("noThanksButtonDelay", &LootBoxViewModel::noThanksButtonDelay);
    }

    void LerpProgressFill(float progress);
    void InitializeNoThanksButton();
    Engine::Routine AnimateFill(float duration, float from, float to);

    void OnFillPercentageInitializedOrChanged(bool init, float value);
    void OnCanWatchAdInitializedOrChanged(bool init, bool value);
    void OnLockedChanged(bool init, bool value);

    // The whole percentage shown for a fraction (halves to the even neighbour).
    static int Percent(float fraction);
    const Utilities::NumberAnimator* ProgressAnimator() const { return progressAnimator_.get(); }

protected:
    void Awake() override;
    void Bind() override;
    void Unbind() override;

private:
    void Reveal();
    void OnChestOpened();
    Engine::Routine ActivateContinueButton(float delaySec);

    std::unique_ptr<Utilities::NumberAnimator> progressAnimator_;
};

}  // namespace ViewModels
