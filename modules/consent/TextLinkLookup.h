#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/TextBase.h"

namespace CorvaneGames::DataUsageConsent {

// Finds the rich-text link (<link="id">label</link>) under a screen point. The headless text draws
// nothing, so it stands in for glyph layout with one line: the parsed characters share the text's
// rectangle evenly from its left edge to its right edge; a point outside the rectangle hits nothing.
class TextLinkLookup {
public:
    struct Link {
        std::string id;
        size_t first = 0;  // index of the label's first parsed character
        size_t count = 0;  // parsed characters of the label
    };

    // The links of a rich text in order, with the positions of their labels in the parsed text.
    static std::vector<Link> Links(const std::string& richText, size_t* parsedLength = nullptr);

    // The id of the link under `screenPoint`; empty when none.
    static std::string FindIntersectingLink(const Engine::UI::TextBase& text, glm::vec2 screenPoint);
};

}  // namespace CorvaneGames::DataUsageConsent
