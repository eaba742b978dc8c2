#pragma once

#include <string>

#include "engine/ui/TextBase.h"

namespace Engine::UI {

// A UI text label with markup: "<b>12</b> <color=#FF0000>coins</color>". Nothing is drawn; the parsed text
// (tags removed) is what a player would read.
class RichText final : public TextBase {
    ENGINE_COMPONENT(RichText)

    static void DescribeFields(FieldTableBuilder<RichText>& t);

    bool richText() const { return richText_; }
    void SetRichText(bool enabled) { richText_ = enabled; }

    // The text without its tags (as it is when richText is off).
    std::string GetParsedText() const;

private:
    bool richText_ = true;
};

}  // namespace Engine::UI
