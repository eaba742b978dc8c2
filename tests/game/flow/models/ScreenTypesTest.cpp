/*
 * Checks that once the screen types are registered, a JSON template can name them and yield
 * working screens. The test builds a UI module with a top bar and a defeat screen, initialises it,
 * fetches both view models by type and changes the top bar's model to see the view follow.
 */
#include "game/flow/models/ScreenTypes.h"

#include <gtest/gtest.h>

#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/screens/framework/TestScreens.h"

namespace {

class ScreenTypesTest : public GameFlowTesting::GameFlowTestFixture {};

TEST_F(ScreenTypesTest, ScreensAreBuiltFromTemplatesWithTheirReferences) {
    // Comes before the build, because the template below names its components by type strings.
    Models::RegisterScreenTypes();
    // Each view model sits on the same object as its view, so the view field holds that object's
    // own path.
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
    ASSERT_EQ(roots.size(), 1u);
    // Run by hand after the build and before the lookups by type below.
    Velden::Core::UIModule::Instance()->InitializeModule();

    auto* topBar = Velden::Core::UIModule::Get<ViewModels::TopBarViewModel>();
    ASSERT_NE(topBar, nullptr);
    ASSERT_NE(topBar->View()->BulletIndicator(), nullptr);
    topBar->Open();
    // A count of 1 must turn the indicator red, and the damage flag must activate the effect
    // object. Both go in through the model and are read from the view.
    topBar->Model()->Bullet = 1;
    topBar->Model()->DamageEffect = true;
    EXPECT_EQ(topBar->View()->BulletIndicator()->color(), Engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(topBar->View()->DamageEffect()->ActiveSelf());

    auto* defeat = Velden::Core::UIModule::Get<ViewModels::DefeatViewModel>();
    ASSERT_NE(defeat, nullptr);
    // The reason text is a RichText component while the bullets use Text, so this reference covers
    // a second widget type.
    EXPECT_NE(defeat->View()->DefeatInformation(), nullptr);
}

}  // namespace
