#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace App {

// What the bot did in one session; printed with the summary.
struct SessionBotReport {
    std::string adsResult = "not started";  // the ad module's start-up result, as its name
    int bannersShown = 0;
    int interstitialsShown = 0;
    int rewardedWatched = 0;
    int rewardedAborted = 0;
    int appOpensShown = 0;

    // "ads: Initialized; banner shown 1, interstitials 1, rewarded videos 1 watched / 0 aborted, app-open 1"
    std::string ToText() const;
};

// The headless session's player. After the first scene it starts what the loading scene starts (the engine's
// online services, then remote configuration and the inventory unless they are ready, then the ad module),
// and once ads have
// loaded it goes through every ad kind at the game's own placements: the banner shows itself, then an
// interstitial, a rewarded video and an app-open ad, each waited for in real time with a bound.
class SessionBot : public Engine::Behaviour {
    ENGINE_COMPONENT(SessionBot)

public:
    // Longest real-time wait for one step (a start-up or a load) before the bot moves on.
    static constexpr double kStepTimeoutSec = 15.0;

    const SessionBotReport& Report() const { return report_; }
    bool Finished() const { return finished_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Play();
    void StartModules();
    void OnBannerShown() { ++report_.bannersShown; }
    void OnInterstitialShown() { ++report_.interstitialsShown; }
    void OnAppOpenShown() { ++report_.appOpensShown; }

    SessionBotReport report_;
    bool subscribed_ = false;
    bool finished_ = false;
};

}  // namespace App
