#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include <functional>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/map/PinTrail.h"
#include "game/screens/map/PinTrailMapCodec.h"

namespace Views {

// The level map between levels: one loop of N pins (N = the number of trail points), the levels already
// won marked, the trail to the next level lit dot by dot, then the continue and shop buttons. Shown and
// hidden by the UI manager; not a popup of the screen framework.
class MapView : public Engine::Behaviour {
    ENGINE_COMPONENT(MapView)

public:
    using Action = std::function<void()>;

    static constexpr float kStartWaitSec = 0.5f;
    static constexpr float kTrailSec = 1.0f;
    static constexpr float kButtonGrowSec = 0.2f;
    static constexpr float kHighlightSec = 0.25f;

    Engine::Handle<Engine::UI::Button> shopButton;
    Engine::Handle<Engine::UI::Button> continueButton;
    Engine::Handle<Engine::UI::Button> dailyRewardButton;
    Engine::Handle<Engine::UI::Button> missionButton;
    Engine::Handle<Engine::UI::Button> mapOpenSettingsButton;
    Engine::Handle<Engine::UI::ScrollRect> mapScrollRect;
    // Keys 0 to N - 1: the k-th level of a loop.
    std::map<int, PinTrail> trailPoints;
    // Stands for the last level of the previous loop.
    PinTrail loopBackPinTrail;
    // Badge on the missions button; a child label shows the count.
    Engine::Handle<Engine::GameObject> missionNotificationObje;
    // True while the map is shown, and kept while the shop opened from the map is in front of it.
    bool mapState = false;

    // The layout's references, the pins of trailPoints keyed by their numbers among them.
    static void DescribeFields(Engine::FieldTableBuilder<MapView>& t) {
        t.Field("shopButton", &MapView::shopButton);
        t.Field("continueButton", &MapView::continueButton);
        t.Field("dailyRewardButton", &MapView::dailyRewardButton);
        t.Field("missionButton", &MapView::missionButton);
        t.Field("mapOpenSettingsButton", &MapView::mapOpenSettingsButton);
        t.Field("mapScrollRect", &MapView::mapScrollRect);
        t.Field("trailPoints", &MapView::trailPoints);
        t.Field("loopBackPinTrail", &MapView::loopBackPinTrail);
        t.Field("missionNotificationObje", &MapView::missionNotificationObje);
    }

    float Scroll() const;
    void SetScroll(float value);

    // Lays the map out for the loop that holds `lastPlayedLevel` (the levels won) and animates to the next.
    void Initialize(int lastPlayedLevel, Action onContinueClicked);

    void SetHighlightState(PinTrail& pinTrail, bool highlighted, bool animated);
    void RefreshMissionBadge();

    int PlayedLevel() const { return playedLevel_; }
    int MinLevel() const { return minLevel_; }
    int MaxLevel() const { return maxLevel_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnContinueClicked();
    void OnShopClicked();
    void OnDailyRewardClicked();
    void OnMissionClicked();
    void OnSettingsClicked();
    Engine::Routine AnimateToNextLevel();
    void OnContinueShown();

    Action continueCallback_;
    int levelRangeFactor_ = 0;
    int playedLevel_ = 0;
    int minLevel_ = 0;
    int maxLevel_ = 0;
    Engine::RoutineHandle animation_;
};

}  // namespace Views
