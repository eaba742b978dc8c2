#pragma once

#include <memory>

#include "game/flow/services/NumberAnimator.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/framework/core/ViewModel.h"
#include "game/screens/topbar/TopBarView.h"

namespace ViewModels {

// Drives the top bar from the observable values of TopBarModel while it is bound (from its first opening
// for the rest of the scene).
class TopBarViewModel : public Velden::Core::ViewModel<Views::TopBarView, Models::TopBarModel> {
    ENGINE_COMPONENT(TopBarViewModel)

public:
    static constexpr float kMoneyCountSec = 1.75f;
    static const int MoneyIndicatorReset;
    static const int MoneyIndicatorOpen;

    // Initial: fires the coin panel's "reset"; always: its "open" = value. The missions popup calls it too.
    void OnShowMoneyChanged(bool init, bool value);

    void OnMoneyChanged(bool init, int value);
    void OnBulletChanged(bool init, int value);
    void OnLevelChanged(bool init, int value);
    void OnSettingsButtonStateChanged(bool init, bool value);
    void OnLevelIndicatorVisibleChanged(bool init, bool value);
    void TouchLine(bool init, bool value);
    void DamageEffect(bool init, bool value);

    const Utilities::NumberAnimator* MoneyAnimator() const { return moneyAnimator_.get(); }

protected:
    void Bind() override;
    void Unbind() override;

private:
    std::unique_ptr<Utilities::NumberAnimator> moneyAnimator_;
};

}  // namespace ViewModels
