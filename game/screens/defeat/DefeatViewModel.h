#pragma once

#include <optional>

#include "game/flow/services/Countdown.h"
#include "game/flow/models/DefeatModel.h"
#include "game/screens/defeat/DefeatView.h"
#include "game/screens/framework/core/ViewModel.h"

namespace ViewModels {

// The defeat popup: a 10 s real-time countdown empties the heart and retries the level by itself while a
// rewarded video could be watched; the countdown holds while no video can be watched and while the game is
// in the background (paused or unfocused). The retry button pops in after 2 s.
class DefeatViewModel : public Velden::Core::ViewModel<Views::DefeatView, Models::DefeatModel> {
    ENGINE_COMPONENT(DefeatViewModel)

public:
    float retryButtonDelay() const { return 2.0f; }

    void InitializeContinueButtonState();
    void OnCanWatchAdStateChanged(bool init, bool value);
    void OnLockedStateChanged(bool init, bool value);

    // The countdown of the current showing; none before the first bind.
    const Utilities::Countdown* CurrentCountdown() const { return countdown_ ? &*countdown_ : nullptr; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void Bind() override;
    void Unbind() override;

private:
    void Block(bool blocked);

    std::optional<Utilities::Countdown> countdown_;
    bool blockedByAdState_ = false;
    // The per-frame work runs only while the popup is bound.
    bool frameWorkOn_ = false;
};

}  // namespace ViewModels
