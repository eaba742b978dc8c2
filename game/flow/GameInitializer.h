#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "framework/core/InitializationResult.h"

namespace Controller {

// The loading scene's start-up: the engine's online services (a failure is logged and ignored), then
// data-usage consent; once consent has answered, remote configuration and the inventory (unless already
// ready) and the ad module; once the ad module has answered, the local notifications, the loading bar
// filling to 100 over 5 s, then the scene "MainGame". Start-up results are never examined: a module that
// failed still leads into the game.
class GameInitializer : public Engine::Behaviour {
    ENGINE_COMPONENT(GameInitializer)

public:
    static constexpr const char* kMainScene = "MainGame";
    static constexpr float kLoadingBarEnd = 100.0f;
    static constexpr float kLoadingBarSec = 5.0f;

    // The loading bar.
    Engine::Handle<Engine::UI::Slider> loading;

    static void DescribeFields(Engine::FieldTableBuilder<GameInitializer>& t);

    // The load-time entry (before the first scene): registers "Config/ManualRemoteConfigSettings" with
    // remote configuration, so its "showStartMenu" and "showMap" are overwritten when that module starts.
    static void Inject();

    // The module start-up chain (run at the component's first frame).
    void Initialize();

protected:
    void Awake() override;
    void Start() override;

    // The steps after consent and after the ad module have answered (each runs once).
    void OnConsentAnswered(CorvaneGames::Pellmark::InitializationResult result);
    void OnAdsAnswered(CorvaneGames::Pellmark::InitializationResult result);

private:

    bool consentAnswered_ = false;
    bool adsAnswered_ = false;
};

}  // namespace Controller
