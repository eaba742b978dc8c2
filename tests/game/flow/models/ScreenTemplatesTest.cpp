/*
 * Checks that screens described as object templates come up with their views, view models and
 * widget references joined. The first test builds two screens from JSON written in the test and
 * drives the top bar's model to see the view react. The second loads the game's real templates
 * through a runtime pointed at the source assets, puts their view models into one UI module, reads
 * selected references and then opens the popups. A captured log shows whether any step reported an
 * error.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "game/screens/crosspromo/CrossPromoViewModel.h"
#include "game/screens/dailyreward/DailyRewardViewModel.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/lootbox/LootBoxViewModel.h"
#include "game/screens/missions/MissionViewModel.h"
#include "game/screens/rateus/RateUsViewModel.h"
#include "game/screens/settings/MapSettingsViewModel.h"
#include "game/screens/settings/SettingsViewModel.h"
#include "game/screens/startmenu/StartMenuViewModel.h"
#include "game/screens/victory/VictoryViewModel.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "support/SandboxFolders.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"
#include "tests/game/screens/framework/TestScreens.h"

namespace {

class ScreenTemplatesTest : public GameFlowTesting::GameFlowTestFixture {};

TEST_F(ScreenTemplatesTest, ScreensAreBuiltFromTemplatesWithTheirReferences) {
    // References are paths from the root object, such as UI/TopBar/Content/Bullets. Some name
    // objects that come later in the same text, so the module can list UI/TopBar before that child
    // is described.
    const auto roots = Velden::Testing::BuildObjects(R"([
      { "name": "UI", "components": [ { "type": "UIModule", "fields": { "viewModels": [ "UI/TopBar", "UI/Defeat" ] } } ],
        "children": [
          { "name": "TopBar", "components": [
              { "type": "TopBarView", "fields": { "contentRoot": "UI/TopBar/Content",
                  "bulletIndicator": "UI/TopBar/Content/Bullets", "damageEffect": "UI/TopBar/Content/Damage" } },
              { "type": "TopBarViewModel", "fields": { "view": "UI/TopBar" } } ],
            "children": [ { "name": "Content", "children": [
                { "name": "Bullets", "components": [ { "type": "Text" } ] }, { "name": "Damage" } ] } ] },
          { "name": "Defeat", "components": [
              { "type": "DefeatView", "fields": { "contentRoot": "UI/Defeat/Content",
                  "openAnimation": { "open": true }, "closeAnimation": { "open": false },
                  "defeatInformation": "UI/Defeat/Content/Reason" } },
              { "type": "DefeatViewModel", "fields": { "view": "UI/Defeat" } } ],
            "children": [ { "name": "Content", "children": [
                { "name": "Reason", "components": [ { "type": "RichText" } ] } ] } ] } ] } ])");
    // Stops here if the text did not give exactly one root, because the module looked up next
    // belongs to it.
    ASSERT_EQ(roots.size(), 1u);
    Velden::Core::UIModule::Instance()->InitializeModule();

    auto* topBar = Velden::Core::UIModule::Get<ViewModels::TopBarViewModel>();
    ASSERT_NE(topBar, nullptr);
    ASSERT_NE(topBar->View()->BulletIndicator(), nullptr);
    topBar->Open();
    // The values are set on the model and read back from the view's widgets, so this passes only
    // if the bindings between them work. A bullet count of 1 has to colour the indicator pure red.
    topBar->Model()->Bullet = 1;
    topBar->Model()->DamageEffect = true;
    EXPECT_EQ(topBar->View()->BulletIndicator()->color(), Engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(topBar->View()->DamageEffect()->ActiveSelf());

    auto* defeat = Velden::Core::UIModule::Get<ViewModels::DefeatViewModel>();
    ASSERT_NE(defeat, nullptr);
    EXPECT_NE(defeat->View()->DefeatInformation(), nullptr);
}

// The shipped screen templates, read from the game's own assets.
class ShippedScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
            Engine::RuntimeOptions options = folders_.Options();
        // Only the assets path is replaced. The remaining options stay those of the sandbox
        // folders.
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }

    // Returns null both when the template gives no object and when the object lacks the view
    // model. The check here is an EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value, so callers must test the result before using it.
    template <class TViewModel>
    TViewModel* Load(const std::string& path) {
        Engine::GameObject* screen = Engine::Instantiate(Engine::Resources::Load<Engine::ObjectTemplate>(path));
        EXPECT_NE(screen, nullptr) << path;
        return screen != nullptr ? screen->GetComponent<TViewModel>() : nullptr;
    }

    // Members are destroyed in reverse order, so the runtime goes first and the folders named in
    // its options outlive it. The log capture exists before SetUp creates the runtime, so it also
    // covers the start.
    TestSupport::SandboxFolders folders_{"shipped-screens"};
    Engine::LogCapture capture_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(ShippedScreensTest, EveryScreenTemplateWiresItsViewAndOpens) {
    auto* topBar = Load<ViewModels::TopBarViewModel>("UI/TopBar");
    auto* startMenu = Load<ViewModels::StartMenuViewModel>("UI/StartMenu");
    auto* settings = Load<ViewModels::SettingsViewModel>("UI/Settings");
    auto* mapSettings = Load<ViewModels::MapSettingsViewModel>("UI/MapSettings");
    auto* rateUs = Load<ViewModels::RateUsViewModel>("UI/RateUs");
    auto* victory = Load<ViewModels::VictoryViewModel>("UI/Victory");
    auto* defeat = Load<ViewModels::DefeatViewModel>("UI/Defeat");
    auto* missions = Load<ViewModels::MissionViewModel>("UI/Missions");
    auto* lootBox = Load<ViewModels::LootBoxViewModel>("UI/LootBox");
    auto* crossPromo = Load<ViewModels::CrossPromoViewModel>("UI/CrossPromo");
    auto* daily = Load<ViewModels::DailyRewardViewModel>("UI/DailyReward");
    // Stops the test before a missing view model could be put into the module or dereferenced
    // below.
    ASSERT_TRUE(topBar && startMenu && settings && mapSettings && rateUs && victory && defeat && missions && lootBox &&
                crossPromo && daily);
    ScreenTesting::MakeModule({topBar, startMenu, settings, mapSettings, rateUs, victory, defeat, missions, lootBox,
                               crossPromo, daily});

    EXPECT_NE(topBar->View()->BulletIndicator(), nullptr);
    EXPECT_NE(topBar->View()->MoneyIndicatorAnimator(), nullptr);
    EXPECT_NE(settings->View()->AudioToggle(), nullptr);
    EXPECT_EQ(rateUs->View()->Stars().size(), 5u);
    EXPECT_NE(victory->View()->MultiplyRewardAdButtonContainer(), nullptr);
    EXPECT_NE(defeat->View()->DefeatInformation(), nullptr);
    EXPECT_NE(missions->View()->AdxplosionButton(), nullptr);
    EXPECT_NE(lootBox->View()->UIFillMask(), nullptr);
    // This number is a plain field of the view model, so it shows that the template's values
    // arrive as well as its references.
    EXPECT_FLOAT_EQ(lootBox->noThanksButtonDelay, 3.0f);
    EXPECT_NE(crossPromo->View()->ContenSmallMap(), nullptr);
    // Asserted rather than expected, because the next line reads index 6, the last of seven.
    ASSERT_EQ(daily->View()->DailyRewardItemDataList().size(), 7u);
    EXPECT_NE(daily->View()->DailyRewardItemDataList()[6]->GlowFXObject(), nullptr);
    EXPECT_NE(daily->View()->CountDownText(), nullptr);
    EXPECT_EQ(daily->Model()->DailyRewardItems.size(), 7u);

    // The list type is spelled out because the pointers have different types and a bare braced
    // list could not be deduced. Ten of the eleven screens are opened; crossPromo is checked for
    // its wiring only.
    for (Velden::Core::ViewModel<>* popup : std::initializer_list<Velden::Core::ViewModel<>*>{
             topBar, startMenu, settings, mapSettings, rateUs, victory, defeat, missions, lootBox, daily}) {
        popup->Open();
    }
    // Gives the opening transitions 0.3 seconds of stepped time before CanClose is read.
    runtime_->StepSeconds(0.3);
    EXPECT_TRUE(victory->View()->IsActive());
    EXPECT_TRUE(defeat->View()->CanClose());
    EXPECT_TRUE(daily->View()->CanClose());
    // Comparing with an empty list, instead of a count, prints the error texts when the test
    // fails.
    EXPECT_EQ(capture_.Texts(Engine::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
