/*
 * Assembles the main scene in code for flow tests, with scripted ads and analytics adapters that
 * write down what they are sent. SetUp writes the assets, BuildScene registers the services and
 * then creates screens and managers, and StartMainScene adds the game manager last and steps time
 * until the first level is up. A test then reports outcomes through the current level and reads
 * the effects from the send log, the models and the screens. Both adapters append to one shared
 * vector, so the order of sends between them is kept.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/economy/EconomyFixture.h"
#include "game/flow/models/ScreenTestSupport.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/rateus/RateUsViewModel.h"
#include "game/screens/settings/SettingsViewModel.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "game/screens/victory/VictoryViewModel.h"
#include "modules/ads/Dravik.h"
#include "modules/ads/ScriptedMediationService.h"
#include "modules/analytics/Brisko.h"
#include "modules/analytics/adjust/IAdjustAnalyticsService.h"
#include "modules/analytics/firebase/IFirebaseAnalyticsService.h"
#include "modules/remoteconfig/Quellin.h"

namespace GameFlowTesting {

using CorvaneGames::BriskoModule::AnalyticsParameters;

// One line per send: "<adapter>:<what>:<name>" ("Adjust:custom:level5_start", "Firebase:levelStart:level5",
// "Firebase:levelEnd:5:True", "Firebase:custom:LEVEL+ COMPLETE 20").
using SendLog = std::vector<std::string>;

// Ready from the start, without Initialize. Only custom events are written to the log; revenue,
// ECPM and conversion calls are accepted and leave no trace, so a test cannot observe them here.
class RecordingAdjust : public CorvaneGames::BriskoModule::Services::Adjust::IAdjustAnalyticsService {
public:
    explicit RecordingAdjust(SendLog& log) : log_(log) {}
    // The callback runs inside this call, before it returns, so no frame has to pass for the
    // adapter to count as initialized.
    void WhenReady(CorvaneGames::Pellmark::InitializationCallback callback) override {
        callback(CorvaneGames::Pellmark::InitializationResult::Initialized);
    }
    void Initialize() override {}
    void SendCustom(std::string eventName, std::optional<AnalyticsParameters> parameters) override {
        // The suffix appears only for a parameter set that is present and not empty:
        // "level5_start" with one parameter becomes "Adjust:custom:level5_start:params", and with
        // an empty set it stays "Adjust:custom:level5_start".
        log_.push_back("Adjust:custom:" + eventName + (parameters && !parameters->Empty() ? ":params" : ""));
    }
    bool Ready() const override { return true; }
    std::string_view TypeName() const override { return "RecordingAdjust"; }
    void SendAdRevenue(double, std::string, std::string, std::string, std::string, std::string) override {}
    void SendAdRevenue(std::string, std::string) override {}
    void SendECPMEvent(std::string, double, std::string) override {}
    void UpdateConversion(int) override {}

private:
    // Refers to the fixture's vector, which must outlive the adapter.
    SendLog& log_;
};

// Logs custom events, level starts and level ends; the other sends are dropped. Like its Adjust
// counterpart it reports ready at once.
class RecordingFirebase : public CorvaneGames::BriskoModule::Services::Firebase::IFirebaseAnalyticsService {
public:
    explicit RecordingFirebase(SendLog& log) : log_(log) {}
    void WhenReady(CorvaneGames::Pellmark::InitializationCallback callback) override {
        callback(CorvaneGames::Pellmark::InitializationResult::Initialized);
    }
    void Initialize() override {}
    // Unlike the Adjust adapter this adds no parameter suffix to the line; the values themselves
    // go to lastParameters.
    void SendCustom(std::string eventName, std::optional<AnalyticsParameters> parameters) override {
        log_.push_back("Firebase:custom:" + eventName);
        if (parameters)
            lastParameters = *parameters;
    }
    bool Ready() const override { return true; }
    std::string_view TypeName() const override { return "RecordingFirebase"; }
    void SendAppOpen(ExtraParameters) override {}
    void SendAdImpression(double, std::string, std::string, std::string, std::string, std::string,
                          ExtraParameters) override {}
    void SendEarnVirtualCurrency(std::string, int64_t, ExtraParameters) override {}
    void SendEarnVirtualCurrency(std::string, double, ExtraParameters) override {}
    // The extra parameters are not recorded, so a test can check just the name of the level.
    void SendLevelStart(std::string levelName, ExtraParameters) override {
        log_.push_back("Firebase:levelStart:" + levelName);
    }
    void SendLevelEnd(std::string levelName, bool success, ExtraParameters) override {
        log_.push_back("Firebase:levelEnd:" + levelName + (success ? ":True" : ":False"));
    }
    void SendLevelUp(int64_t, ExtraParameters) override {}
    void SendLevelUp(int64_t, std::string, ExtraParameters) override {}
    void SendScreenView(std::string, std::string, ExtraParameters) override {}
    void SendSpendVirtualCurrency(std::string, std::string, int64_t, ExtraParameters) override {}
    void SendSpendVirtualCurrency(std::string, std::string, double, ExtraParameters) override {}
    void SendTutorialBegin(ExtraParameters) override {}
    void SendTutorialEnd(ExtraParameters) override {}

    // Changes only when a custom event carries parameters. After an event without them it still
    // holds those of an earlier one, so it need not belong to the last line in the log.
    AnalyticsParameters lastParameters;

private:
    SendLog& log_;
};

// The main scene on the small economy: level templates "LevelPrefabs/Level<i>" (main list of 3, looped list
// of 2), the fade cover, the top bar, victory, defeat, rate-us and settings popups in the UI module, the
// level, UI and game managers, a scripted mediation service and recording Adjust and Firebase adapters.
// StartMainScene() adds the game manager (its start runs the main-scene start) and lets the first level load.
class MainSceneFixture : public EconomyTesting::EconomyFixture {
protected:
    using Service = CorvaneGames::DravikModule::Testing::ScriptedMediationService;

    void SetUp() override {
        EconomyFixture::SetUp();
        // The same five names go into the manager's lists in BuildScene; the two places must be
        // changed together.
        for (const char* name : {"Level0", "Level1", "Level2", "Loop0", "Loop1"}) {
            WriteAsset(std::string("LevelPrefabs/") + name,
                       std::string(R"({ "type": "ObjectTemplate", "root": { "name": ")") + name +
                           R"(", "components": [ { "type": "LevelBehaviour" } ] } })");
        }
        // Both config assets are written here so that they exist before BuildScene initializes the
        // modules.
        WriteAsset("Config/ManualRemoteConfigSettings",
                   R"({ "type": "ManualRemoteConfigSettings", "fields": { "showStartMenu": false, "showMap": true } })");
        WriteAsset("Config/DravikConfig", R"({ "type": "DravikConfig", "fields": { "Enabled": true } })");
    }

    // Can be called by itself when a test wants the scene without a running game manager; game_
    // then stays null. Call it once per test, after SetUp has written the assets.
    void BuildScene() {
        // Set before the connection manager is injected, so that it comes up with the network
        // already reachable.
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        CorvaneGames::Pellmark::InternetConnectionManager::Inject();
        service_ = std::make_unique<Service>();
        // The fixture keeps ownership of the services it registers here and below, so they have to
        // live as long as the modules may call them. All three are registered before the ads
        // module is initialized.
        CorvaneGames::DravikModule::Dravik::RegisterService(*service_);
        adjust_ = std::make_unique<RecordingAdjust>(sends_);
        firebase_ = std::make_unique<RecordingFirebase>(sends_);
        CorvaneGames::BriskoModule::Brisko::RegisterService(*adjust_);
        CorvaneGames::BriskoModule::Brisko::RegisterService(*firebase_);
        StartInventory();
        CorvaneGames::QuellinModule::Quellin::Instance().Initialize();
        CorvaneGames::DravikModule::Dravik::Instance().Initialize();
        // Gives the modules a frame to settle before any screen or manager exists.
        StepFrames(1);

        Engine::GameObject* cover = Engine::GameObject::Create("Fade");
        cover_ = cover->AddComponent<Engine::UI::CanvasGroup>();
        // The cover begins transparent and inactive, so a visible cover in a test was brought up
        // by the flow itself.
        cover_->SetAlpha(0.0f);
        cover->SetActive(false);

        topBar_ = ScreenTesting::MakeScreen<Views::TopBarView, ViewModels::TopBarViewModel>("TopBar");
        topBar_.view->settingsButton =
            Engine::Handle<Engine::UI::Button>(ScreenTesting::AddButton(*topBar_.content, "Settings"));
        victory_ = ScreenTesting::MakeScreen<Views::VictoryView, ViewModels::VictoryViewModel>("Victory");
        defeat_ = ScreenTesting::MakeScreen<Views::DefeatView, ViewModels::DefeatViewModel>("Defeat");
        rateUs_ = ScreenTesting::MakeScreen<Views::RateUsView, ViewModels::RateUsViewModel>("RateUs");
        settings_ = ScreenTesting::MakeScreen<Views::SettingsView, ViewModels::SettingsViewModel>("Settings");
        auto* module = Engine::GameObject::Create("UI")->AddComponent<Velden::Core::UIModule>();
        // The view models have different types, and a braced list in a range-for needs a single
        // one, hence the casts to the common base.
        for (Velden::Core::ViewModel<>* viewModel :
             {static_cast<Velden::Core::ViewModel<>*>(topBar_.viewModel), static_cast<Velden::Core::ViewModel<>*>(victory_.viewModel),
              static_cast<Velden::Core::ViewModel<>*>(defeat_.viewModel), static_cast<Velden::Core::ViewModel<>*>(rateUs_.viewModel),
              static_cast<Velden::Core::ViewModel<>*>(settings_.viewModel)})
            module->viewModels.emplace_back(viewModel);

        Engine::GameObject* managers = Engine::GameObject::Create("Managers");
        levels_ = managers->AddComponent<Managers::LevelManager>();
        // Three main and two looped names: index 3 leads to "Loop0", index 4 to "Loop1" and index
        // 5 to "Loop0" again.
        levels_->levelNameList = {"Level0", "Level1", "Level2"};
        levels_->loopedLevelNameList = {"Loop0", "Loop1"};
        ui_ = managers->AddComponent<Managers::UIManager>();
        ui_->_fade = cover_;
        map_ = Engine::GameObject::Create("Map");
        // Inactive from the start, so an active map later on is the work of the code under test.
        map_->SetActive(false);
        ui_->_mapView = Engine::Handle<Engine::GameObject>(map_);
    }

    // The game manager comes last because its start already uses the managers and screens that
    // BuildScene creates. The two simulated seconds leave room for the fade and the first load.
    void StartMainScene() {
        BuildScene();
        game_ = Engine::GameObject::Create("Game")->AddComponent<Managers::GameManager>();
        StepSeconds(2.0);
    }

    // The current level reports its outcome.
    void Report(bool success) {
        Behaviours::LevelBehaviour* level = levels_->CurrentLevel.Get();
        // A failed assertion leaves only this helper, not the calling test, which carries on with
        // its next statement.
        ASSERT_NE(level, nullptr);
        level->LevelCompleteState(success);
    }

    // Gives the object's name as it stands, with no instance suffix removed, or an empty string
    // when no level is loaded.
    std::string LevelName() {
        Behaviours::LevelBehaviour* level = levels_->CurrentLevel.Get();
        return level != nullptr ? level->gameObject().Name() : "";
    }

    // Compares whole lines over the entire history. "Adjust:custom:level5_start" does not match an
    // entry that ends in ":params", and a line sent twice or long ago looks the same as one sent
    // just now.
    bool Sent(const std::string& line) const {
        for (const std::string& sent : sends_)
            if (sent == line)
                return true;
        return false;
    }

    // Valid only after BuildScene, since the view model pointer is followed without a check; the
    // same holds for TopBar.
    Models::VictoryModel& Victory() { return *victory_.viewModel->Model(); }
    Models::TopBarModel& TopBar() { return *topBar_.viewModel->Model(); }
    // Looks for the view on the same object as the view model. An object without a view counts as
    // closed.
    bool Open(Velden::Core::ViewModel<>* viewModel) const {
        const auto* view = dynamic_cast<const Velden::Core::View*>(
            viewModel->gameObject().GetComponent<Velden::Core::View>());
        return view != nullptr && view->IsActive();
    }

    // Declared before the adapters that refer to it; members are destroyed in reverse order, so
    // the log outlives both.
    SendLog sends_;
    std::unique_ptr<Service> service_;
    std::unique_ptr<RecordingAdjust> adjust_;
    std::unique_ptr<RecordingFirebase> firebase_;
    // The raw pointers from here on refer to objects in the scene and are not deleted by the
    // fixture. They are null until BuildScene, or for game_ StartMainScene, has run.
    Engine::UI::CanvasGroup* cover_ = nullptr;
    Engine::GameObject* map_ = nullptr;
    ScreenTesting::Screen<Views::TopBarView, ViewModels::TopBarViewModel> topBar_;
    ScreenTesting::Screen<Views::VictoryView, ViewModels::VictoryViewModel> victory_;
    ScreenTesting::Screen<Views::DefeatView, ViewModels::DefeatViewModel> defeat_;
    ScreenTesting::Screen<Views::RateUsView, ViewModels::RateUsViewModel> rateUs_;
    ScreenTesting::Screen<Views::SettingsView, ViewModels::SettingsViewModel> settings_;
    Managers::LevelManager* levels_ = nullptr;
    Managers::UIManager* ui_ = nullptr;
    Managers::GameManager* game_ = nullptr;
};

}  // namespace GameFlowTesting
