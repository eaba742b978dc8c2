/*
 * Passes a float to and from the slider component: without one, reading gives 0 and writing
 * reports the missing component and stops.
 */
#include "game/screens/framework/widgets/SliderView.h"

namespace Views {

float SliderView::Value() const {
    if (const Engine::UI::Slider* slider = Component()) {
        return slider->value();
    }
    return 0.0f;
}

void SliderView::SetValue(float value) {
    Engine::UI::Slider* slider = Component();
    if (slider == nullptr) {
        ReportMissingComponent();
        return;
    }
    slider->SetValue(value);
}

}  // namespace Views
