#pragma once

#include <string_view>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/tween/Ease.h"
#include "game/screens/framework/animations/IAnimation.h"

namespace Velden::Animations {

// Grows a popup's content from nothing (open) or shrinks it away (close) with a uniform scale tween. One
// type serves both ends: a view's open animation has `open` set, its close animation has it clear.
//
// By default the tween runs on unscaled real time, so popups keep animating while the game is paused at time
// scale 0. Should the tween be killed before it ends (somebody stops every tween of the game), the content
// jumps to its end state and the transition still completes, so the view never stays half open.
class ScaleAnimation final : public IAnimation {
public:
    // The kind's name in assets.
    static constexpr std::string_view kTypeName = "ScaleAnimation";

    bool open = false;
    // false: unscaled real time; true: the game's scaled time.
    bool useTimeScale = false;
    float duration = 0.12f;
    Engine::Ease easeMode = Engine::Ease::OutBack;

    static void DescribeFields(Engine::FieldTableBuilder<ScaleAnimation>& t);

    void Play(Engine::Transform& contentRoot, std::function<void()> onComplete) override;
};

}  // namespace Velden::Animations
