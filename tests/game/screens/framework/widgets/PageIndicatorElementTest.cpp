/*
 * Checks that the element's state switches its lit child on and off, and that an element whose
 * handle is empty accepts a state without failing.
 */
#include "game/screens/framework/widgets/PageIndicatorElement.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Views {
namespace {

TEST(PageIndicatorElementTest, TheDotShowsItsState) {
    Engine::Runtime runtime;
    Engine::GameObject* dot = Engine::GameObject::Create("Dot");
    Engine::GameObject* lit = Engine::GameObject::Create("Lit", &dot->transform());
    auto* element = dot->AddComponent<PageIndicatorElement>();
    element->indicator = Engine::Handle<Engine::GameObject>(lit);
    // A new object starts active, so false goes first to see it switched off.
    for (const bool state : {false, true}) {
        element->SetState(state);
        EXPECT_EQ(lit->ActiveSelf(), state);
    }
    element->indicator.Reset();
    element->SetState(false);  // no indicator: nothing to do
}

}  // namespace
}  // namespace Views
