/*
 * Keeps a number inside a range and reports its changes. The setters for value, range and rounding
 * pass through Set, which clamps, compares with the stored value and notifies only on a
 * difference.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

}  // namespace

void Slider::DescribeFields(FieldTableBuilder<Slider>& t) {
    Selectable::DescribeFields(t.Base<Selectable>());
    t.Field("minValue", &Slider::minValue_);
    t.Field("maxValue", &Slider::maxValue_);
    t.Field("wholeNumbers", &Slider::wholeNumbers_);
    t.Field("value", &Slider::value_);
}

void Slider::Awake() {
    // Assigned directly rather than through Set, so correcting a loaded value raises no event.
    Selectable::Awake();
    // Values read from assets may lie outside the range.
    value_ = Clamp(value_);
}

float Slider::Clamp(float value) const {
    // NaN would survive the clamp and never compare equal in Set, so it is replaced by minValue.
    if (std::isnan(value)) {
        value = minValue_;
    }
    // std::clamp needs low <= high, so the bounds are ordered first and a range such as 10 to 0
    // works.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    value = std::clamp(value, low, high);
    if (wholeNumbers_) {
        value = std::round(value);
    }
    return value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (minValue_ == maxValue_) {
        return 0.0f;
    }
    // The signed range makes reversed bounds work: from 10 to 0, a value of 2.5 gives -7.5 / -10 =
    // 0.75.
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float normalized) {
    // Range 10 to 20 at 0.25 gives 12.5, which wholeNumbers rounds to 13, so reading back returns
    // 0.3.
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetMinValue(float minValue) {
    minValue_ = minValue;
    Set(value_, true);
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

}  // namespace Engine::UI
