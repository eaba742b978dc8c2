#pragma once

#include <functional>
#include <string>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"

namespace Utilities {

// Shows an integer on a text label and animates the label from the shown value to a new one (coin counters,
// percentages). The animation is a linear integer tween on the frame update that ignores the time scale, so
// it runs while the game is paused. The label is held weakly: once it is destroyed nothing is written.
class NumberAnimator {
public:
    using Formatter = std::function<std::string(int)>;

    // "{0:n0}": the digits grouped by thousands (1,234,567), no decimals.
    static std::string DefaultFormatter(int value);

    // One constructor per kind of text label; an empty formatter means DefaultFormatter.
    NumberAnimator(Engine::UI::Text& label, float updateDuration, Formatter formatter = {});
    NumberAnimator(Engine::UI::WorldText& label, float updateDuration, Formatter formatter = {});
    NumberAnimator(Engine::UI::RichText& label, float updateDuration, Formatter formatter = {});
    ~NumberAnimator();
    NumberAnimator(const NumberAnimator&) = delete;
    NumberAnimator& operator=(const NumberAnimator&) = delete;

    // Shows the value at once.
    void InitializeValue(int value);
    // Animates from the value shown now (a running animation is cut where it stands) to `value` over the
    // duration; 0 shows the target at the first step.
    void UpdateValue(int value);

    int Value() const { return value_; }
    float Duration() const { return duration_; }
    bool IsAnimating() const { return currentTweener_.IsActive(); }

private:
    NumberAnimator(std::function<void(std::string)> setText, float updateDuration, Formatter formatter);
    void Show();

    float duration_;
    std::function<void(std::string)> setText_;
    Formatter textFormatter_;
    Engine::TweenHandle currentTweener_;
    int value_ = 0;
};

}  // namespace Utilities
