/*
 * Declares the slider version of ElementView, with a float as the value and Engine::UI::Slider as
 * the component.
 */
#pragma once

#include "engine/ui/Slider.h"
#include "game/screens/framework/widgets/ElementView.h"

namespace Views {

// A slider's value.
class SliderView final : public ElementView<Engine::UI::Slider, float> {
    ENGINE_COMPONENT(SliderView)

    float Value() const override;
    void SetValue(float value) override;
};

}  // namespace Views
