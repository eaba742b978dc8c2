#pragma once

#include <string>

#include "framework/observables/Subject.h"

namespace Models {

// The always-visible top bar's state: coins, level number, arrows left and the in-level overlays. Many
// parts of the game write these values; the top bar shows them while it is bound.
class TopBarModel {
public:
    template <class T>
    using Subject = CorvaneGames::Pellmark::Utilities::Subject<T>;

    Subject<int> Money{0};
    Subject<int> PolygonMoney{0};
    Subject<int> Bullet{0};
    // The 1-based level number.
    Subject<int> Level{0};
    Subject<bool> ShowMoney{true};
    Subject<bool> SettingsButtonState{true};
    Subject<bool> LevelIndicatorVisible{false};
    Subject<bool> HeadDistanceIndicatorVisible{false};
    Subject<bool> ShowTargetLock{false};
    Subject<bool> Shoot{false};
    Subject<bool> RightTouchLine{false};
    Subject<bool> LeftTouchLine{false};
    Subject<bool> VisionButtonState{false};
    Subject<bool> DamageEffect{false};
    Subject<std::string> VisionText{std::string()};

    // The top bar screen's model, reached through the screen registry; none before the screens exist.
    static TopBarModel* Find();

    // Opens the settings popup (no callback).
    void OpenSettingsPopup();
    // The coin counter's button only folds the coin panel in and out.
    void OpenShop();
    void ShootActive() {}
    void ShootDeactive() {}
};

}  // namespace Models
