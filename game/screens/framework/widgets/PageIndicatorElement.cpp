/*
 * Turns the indicator object on or off to match the state it is given; with no object set, the
 * call does nothing.
 */
#include "game/screens/framework/widgets/PageIndicatorElement.h"

#include "engine/core/GameObject.h"

namespace Views {

void PageIndicatorElement::DescribeFields(Engine::FieldTableBuilder<PageIndicatorElement>& t) {
    t.Field("indicator", &PageIndicatorElement::indicator);
}

void PageIndicatorElement::SetState(bool state) {
    if (Engine::GameObject* object = indicator.Get()) {
        object->SetActive(state);
    }
}

}  // namespace Views
