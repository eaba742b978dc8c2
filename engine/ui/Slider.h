#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

// A value between minValue and maxValue (whole numbers only when wholeNumbers is set); onValueChanged hears
// every change.
class Slider final : public Selectable {
    ENGINE_COMPONENT(Slider)

    UiEvent<float> onValueChanged;

    static void DescribeFields(FieldTableBuilder<Slider>& t);

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when the stored value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Changing the range or rounding re-clamps the value (and notifies when it moves).
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    void SetWholeNumbers(bool wholeNumbers);

protected:
    void Awake() override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace Engine::UI
