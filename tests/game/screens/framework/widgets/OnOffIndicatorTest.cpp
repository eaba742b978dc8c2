/*
 * Checks that an indicator gives its image one of two sprites according to its state, both when
 * SetState is called and when the object is built from data with the state already stored, and
 * that it accepts a state without an image.
 */
#include "game/screens/framework/widgets/OnOffIndicator.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/screens/framework/TestScreens.h"

namespace Views {
namespace {

class OnOffIndicatorTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
};

TEST_F(OnOffIndicatorTest, TheImageShowsTheSpriteOfTheState) {
    Engine::GameObject* pin = Engine::GameObject::Create("Pin");
    auto* image = pin->AddComponent<Engine::UI::Image>();
    auto* indicator = pin->AddComponent<OnOffIndicator>();
    indicator->SetImage(image);
    indicator->SetPassed("pin_won");
    indicator->SetNotPassed("pin_locked");
    for (const bool state : {true, false}) {
        SCOPED_TRACE(state);
        indicator->SetState(state);
        EXPECT_EQ(indicator->State(), state);
        EXPECT_EQ(image->sprite(), state ? "pin_won" : "pin_locked");
    }
    // Changes the sprite behind the indicator's back, so an early return on an unchanged state
    // would leave the wrong one showing.
    image->SetSprite("something else");
    indicator->SetState(false);  // the same state still refreshes the sprite
    EXPECT_EQ(image->sprite(), "pin_locked");
}

TEST_F(OnOffIndicatorTest, ACreatedIndicatorShowsItsStoredState) {
    // No SetState call follows: the sprite has to come from the stored state while the object is
    // being built. The image field refers to the Image component by its id.
    const auto roots = Velden::Testing::BuildObjects(R"([
      { "name": "Pin", "components": [
          { "type": "Image", "id": "image" },
          { "type": "OnOffIndicator", "fields": {
              "state": true, "image": "image", "passed": "pin_won", "notPassed": "pin_locked" } } ] } ])");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponent<Engine::UI::Image>()->sprite(), "pin_won");
    EXPECT_TRUE(roots[0]->GetComponent<OnOffIndicator>()->State());
}

TEST_F(OnOffIndicatorTest, WithoutAnImageOnlyTheStateChanges) {
    auto* indicator = Engine::GameObject::Create("Pin")->AddComponent<OnOffIndicator>();
    indicator->SetState(true);
    EXPECT_TRUE(indicator->State());
}

}  // namespace
}  // namespace Views
