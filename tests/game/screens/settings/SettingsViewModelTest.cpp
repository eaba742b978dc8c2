/*
 * Checks when the switches of two settings screens reach PlayerData, and what the buttons of the
 * popup do. In the popup the sound switch is held back until closing while vibration is stored at
 * once; the map settings store both at once. One fixture builds both screens and registers them in
 * a single module, but opens neither. A test therefore opens the screen it needs and steps time
 * before using it.
 */
#include "game/screens/settings/SettingsViewModel.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "game/screens/settings/MapSettingsViewModel.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using Models::PlayerData;
using ScreenTesting::AddButton;
using ScreenTesting::AddChild;

class SettingsViewModelTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    // Ends without opening a screen, so a test can change PlayerData first and see the stored
    // values arrive in the switches.
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        settings_ = ScreenTesting::MakeScreen<Views::SettingsView, ViewModels::SettingsViewModel>("Settings");
        Views::SettingsView& view = *settings_.view;
        view.audioToggle =
            Engine::Handle<Views::ModernToggleElement>(AddChild<Views::ModernToggleElement>(*settings_.content, "Audio"));
        view.vibrationToggle = Engine::Handle<Views::ModernToggleElement>(
            AddChild<Views::ModernToggleElement>(*settings_.content, "Vibration"));
        view.bottomCloseButton = Engine::Handle<Engine::UI::Button>(AddButton(*settings_.content, "Close"));
        view.restartButton = Engine::Handle<Engine::UI::Button>(AddButton(*settings_.content, "Restart"));
        view.shopButton = Engine::Handle<Engine::UI::Button>(AddButton(*settings_.content, "Shop"));

        map_ = ScreenTesting::MakeScreen<Views::MapSettingsView, ViewModels::MapSettingsViewModel>("MapSettings");
        map_.view->audioToggle =
            Engine::Handle<Views::ModernToggleElement>(AddChild<Views::ModernToggleElement>(*map_.content, "Audio"));
        map_.view->vibrationToggle = Engine::Handle<Views::ModernToggleElement>(
            AddChild<Views::ModernToggleElement>(*map_.content, "Vibration"));
        map_.view->closeButton = Engine::Handle<Engine::UI::Button>(AddButton(*map_.content, "Close"));
        // Registered last, when the toggles and buttons of both views are in place.
        ScreenTesting::MakeModule({settings_.viewModel, map_.viewModel});
    }

    void OpenSettings() {
        settings_.viewModel->Open();
        StepSeconds(0.2);
    }
    // Closes through the popup's own button and not through the view model, so the path a player
    // takes is the one that stores the sound setting.
    void CloseSettings() {
        settings_.view->BottomCloseButton()->Press();
        StepSeconds(0.2);
    }

    ScreenTesting::Screen<Views::SettingsView, ViewModels::SettingsViewModel> settings_;
    ScreenTesting::Screen<Views::MapSettingsView, ViewModels::MapSettingsViewModel> map_;
};

TEST_F(SettingsViewModelTest, TheSoundSwitchTakesEffectOnlyWhenThePopupCloses) {
    ASSERT_TRUE(PlayerData::SoundEnabled());
    OpenSettings();
    EXPECT_TRUE(settings_.view->AudioToggle()->State());
    // The switch now says off while the stored setting is still on. The two differ until
    // CloseSettings, and the check in between would catch a switch that writes at once.
    settings_.view->AudioToggle()->Set(false);
    EXPECT_TRUE(PlayerData::SoundEnabled());
    CloseSettings();
    EXPECT_FALSE(settings_.view->IsActive());
    EXPECT_FALSE(PlayerData::SoundEnabled());
}

TEST_F(SettingsViewModelTest, SwitchingSoundOffAndOnBeforeClosingLeavesItOn) {
    OpenSettings();
    // What counts is the state of the switch at closing, not that it was touched: off and on again
    // has to leave the stored value at on.
    settings_.view->AudioToggle()->Set(false);
    settings_.view->AudioToggle()->Set(true);
    CloseSettings();
    EXPECT_TRUE(PlayerData::SoundEnabled());
}

TEST_F(SettingsViewModelTest, TheVibrationSwitchIsStoredAtOnce) {
    OpenSettings();
    // No closing and no time step in between: the value is stored within the Set call itself.
    settings_.view->VibrationToggle()->Set(false);
    EXPECT_FALSE(PlayerData::VibrationEnabled());
    settings_.view->VibrationToggle()->Set(true);
    EXPECT_TRUE(PlayerData::VibrationEnabled());
}

TEST_F(SettingsViewModelTest, OpeningShowsTheStoredValuesWithoutWritingThemBack) {
    // Vibration is stored as off while sound stays on, so the two switches must open in different
    // states. If setting up the switches wrote a default back, the last vibration check would find
    // it on.
    PlayerData::SetVibrationEnabled(false);
    OpenSettings();
    EXPECT_FALSE(settings_.view->VibrationToggle()->State());
    EXPECT_TRUE(settings_.view->AudioToggle()->State());
    EXPECT_FALSE(PlayerData::VibrationEnabled());
    // Outside the first session the level buttons are offered.
    EXPECT_TRUE(settings_.view->RestartButton()->gameObject().ActiveSelf());
    EXPECT_TRUE(settings_.view->ShopButton()->gameObject().ActiveSelf());
}

TEST_F(SettingsViewModelTest, TheMapSettingsSwitchesTakeEffectAtOnce) {
    map_.viewModel->Open();
    StepSeconds(0.2);
    // Unlike in the popup, sound changes here while the screen is still open, so the checks come
    // before the close button is pressed.
    map_.view->AudioToggle()->Set(false);
    EXPECT_FALSE(PlayerData::SoundEnabled());
    map_.view->VibrationToggle()->Set(false);
    EXPECT_FALSE(PlayerData::VibrationEnabled());
    map_.view->CloseButton()->Press();
    StepSeconds(0.2);
    EXPECT_FALSE(map_.view->IsActive());
}

TEST_F(SettingsViewModelTest, ClosingTheMapSettingsDoesNotRunItsCloseAction) {
    bool ran = false;
    // Set before opening, so it would be there to run. The close button still has to leave it
    // alone, hence the flag stays false.
    map_.viewModel->Model()->CloseAction = [&ran] { ran = true; };
    map_.viewModel->Open();
    StepSeconds(0.2);
    map_.view->CloseButton()->Press();
    StepSeconds(0.2);
    EXPECT_FALSE(ran);
}

TEST_F(SettingsViewModelTest, RestartStopsTheArrowInFlightAndClosesThePopup) {
    Engine::GameObject* arrow = Engine::GameObject::Create("Arrow");
    // The arrow has no link to the screen; the tag is what marks it as an arrow. A new body is not
    // kinematic, which is asserted first so that the change after the restart means something.
    arrow->SetTag("As_Arrow");
    auto* body = arrow->AddComponent<Engine::Rigidbody>();
    ASSERT_FALSE(body->isKinematic());
    OpenSettings();
    settings_.view->RestartButton()->Press();
    StepSeconds(0.2);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(settings_.view->IsActive());
}

TEST_F(SettingsViewModelTest, TheTopBarsSettingsButtonOpensThePopup) {
    // This model belongs to no screen and is given no reference to the settings, yet its request
    // has to reach the registered popup.
    Models::TopBarModel topBar;
    topBar.OpenSettingsPopup();
    StepSeconds(0.2);
    EXPECT_TRUE(settings_.view->IsActive());
}

}  // namespace
