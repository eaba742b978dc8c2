/*
 * Checks that the view passes a value to the slider on its object and reads back what the slider
 * holds, even after the slider was changed directly, and that it copes with having no slider.
 */
#include "game/screens/framework/widgets/SliderView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Slider.h"

namespace Views {
namespace {

TEST(SliderViewTest, ReadsAndWritesTheSlidersValue) {
    Engine::Runtime runtime;
    Engine::GameObject* object = Engine::GameObject::Create("Volume");
    auto* slider = object->AddComponent<Engine::UI::Slider>();
    auto* view = object->AddComponent<SliderView>();
    view->SetValue(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    slider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(view->Value(), 0.75f);
    view->SetValue(3.0f);  // the slider keeps its own range
    // 3.0 lies above the slider's upper end, so the view reads back 1.0 and not the number it was
    // given.
    EXPECT_FLOAT_EQ(view->Value(), 1.0f);
}

TEST(SliderViewTest, WithoutASliderWritingIsLoggedAndReadingGivesZero) {
    Engine::Runtime runtime;
    auto* view = Engine::GameObject::Create("Volume")->AddComponent<SliderView>();
    Engine::LogCapture log;
    view->SetValue(0.5f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "SliderView on 'Volume' has no control to show"));
    EXPECT_EQ(view->Value(), 0.0f);
}

}  // namespace
}  // namespace Views
