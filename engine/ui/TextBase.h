#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

// What every text label holds: the text, the font (by name) and its size. Text is a plain label,
// RichText one that understands markup tags.
class TextBase : public Graphic {
public:
    static void DescribeFields(FieldTableBuilder<TextBase>& t);

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }

protected:
    TextBase() = default;

private:
    std::string text_;
    std::string font_;
    float fontSize_ = 36.0f;
};

}  // namespace Engine::UI
