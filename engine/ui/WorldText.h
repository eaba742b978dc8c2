#pragma once

#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/util/Color.h"

namespace Engine::UI {

// A text label placed in the 3D world (floating numbers over a target, signs), outside any canvas: it takes
// no part in UI hit testing. Nothing is drawn; the text, colour and font are state that code and tests read.
class WorldText final : public Behaviour {
    ENGINE_COMPONENT(WorldText)

public:
    static void DescribeFields(FieldTableBuilder<WorldText>& t);

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }

private:
    std::string text_;
    Color color_ = Color::kWhite;
    std::string font_;
    float fontSize_ = 36.0f;
};

}  // namespace Engine::UI
