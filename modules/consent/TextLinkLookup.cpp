/*
 * Maps a screen point to the id of a rich-text link. Links walks the markup once, skipping tags
 * and counting visible characters, and records where each label starts and how long it is.
 * FindIntersectingLink then turns the point's horizontal offset into a character index and looks
 * for the label that covers it.
 */
#include "modules/consent/TextLinkLookup.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace CorvaneGames::DataUsageConsent {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them makes a multi-byte character
// count once, so the two bytes C3 A9 add one.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A markup tag starts with a letter or '/' after '<' and ends at the next '>'.
bool TagAt(const std::string& text, size_t at, size_t& end) {
    // A lone '<', as in "a < b", is no tag and is counted as text.
    if (text[at] != '<' || at + 1 >= text.size())
        return false;
    const unsigned char next = static_cast<unsigned char>(text[at + 1]);
    if (!std::isalpha(next) && next != '/')
        return false;
    end = text.find('>', at + 1);
    return end != std::string::npos;
}

// The id of an opening link tag's body ("link=\"privacy\"" or "link=privacy"); false for other tags.
bool LinkId(const std::string& body, std::string& id) {
    static constexpr std::string_view kPrefix = "link=";
    if (body.compare(0, kPrefix.size(), kPrefix) != 0)
        return false;
    id = body.substr(kPrefix.size());
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
        id = id.substr(1, id.size() - 2);
    }
    return true;
}

}  // namespace

// With "See " before a link labelled "Terms", the link gets first 4 and count 5, and the parsed
// length is 9.
std::vector<TextLinkLookup::Link> TextLinkLookup::Links(const std::string& richText, size_t* parsedLength) {
    std::vector<Link> links;
    size_t parsed = 0;
    bool inLink = false;
    for (size_t i = 0; i < richText.size(); ++i) {
        size_t end = 0;
        if (TagAt(richText, i, end)) {
            const std::string body = richText.substr(i + 1, end - i - 1);
            std::string id;
            if (LinkId(body, id)) {
                links.push_back({id, parsed, 0});
                inLink = true;
            } else if (body == "/link") {
                inLink = false;
            }
            i = end;
            continue;
        }
        if (IsContinuationByte(richText[i]))
            continue;
        ++parsed;
        // inLink is set only after a push, so links.back() exists here.
        if (inLink)
            ++links.back().count;
    }
    if (parsedLength != nullptr)
        *parsedLength = parsed;
    return links;
}

std::string TextLinkLookup::FindIntersectingLink(const Engine::UI::TextBase& text, glm::vec2 screenPoint) {
    const Engine::UI::Rect rect = Engine::UI::RectTransform::PlacementOf(text.gameObject()).ScreenRect();
    if (!rect.Contains(screenPoint))
        return {};
    size_t parsedLength = 0;
    const std::vector<Link> links = Links(text.text(), &parsedLength);
    // Text without visible characters would make the width division below divide by zero.
    if (parsedLength == 0)
        return {};
    const float characterWidth = rect.width / static_cast<float>(parsedLength);
    // Nine characters across 90 units take 10 each, so a point 45 units in gives index 4, the
    // first letter of a label that starts at 4.
    const auto index = static_cast<size_t>((screenPoint.x - rect.x) / characterWidth);
    for (const Link& link : links) {
        if (index >= link.first && index < link.first + link.count)
            return link.id;
    }
    return {};
}

}  // namespace CorvaneGames::DataUsageConsent
