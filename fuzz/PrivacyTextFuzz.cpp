// The privacy and consent texts, which may come from a download: the policy popup's Markdown text and
// the consent prompt's rich-text links. Properties: the readable text has no more characters than the source;
// every link label lies inside the parsed text.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "modules/consent/TextLinkLookup.h"
#include "modules/privacy/MarkdownText.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::SharedRuntime();
    const std::string text = Fuzz::Text(data, size);
    static Engine::GameObject* holder = Engine::GameObject::Create("PrivacyText");
    static auto* markdown = holder->AddComponent<CorvaneGames::PrivacyPolicyPopup::MarkdownText>();
    markdown->SetSource(text);
    // In characters, not bytes: a list mark becomes a bullet, one character of three bytes.
    const auto characters = [](const std::string& utf8) {
        return std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    Fuzz::Check(characters(markdown->DisplayText()) <= characters(text), "the readable text adds characters");

    size_t parsedLength = 0;
    const std::vector<CorvaneGames::DataUsageConsent::TextLinkLookup::Link> links =
        CorvaneGames::DataUsageConsent::TextLinkLookup::Links(text, &parsedLength);
    Fuzz::Check(parsedLength <= text.size(), "the parsed text is longer than the rich text");
    for (const auto& link : links)
        Fuzz::Check(link.first + link.count <= parsedLength, "a link label lies outside the parsed text");
    return 0;
}
