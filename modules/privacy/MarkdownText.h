#pragma once

#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace CorvaneGames::PrivacyPolicyPopup {

// A text block with Markdown input. It only ever shows text: markup of any kind (HTML, rich-text tags) is
// shown as typed, and links show their label without becoming anything to follow. The headless engine
// draws nothing; DisplayText() is what a player would read.
class MarkdownText : public Engine::Behaviour {
    ENGINE_COMPONENT(MarkdownText)

    static void DescribeFields(Engine::FieldTableBuilder<MarkdownText>& t);

    const std::string& Source() const { return source_; }
    void SetSource(std::string source) { source_ = std::move(source); }

    // The readable text: heading marks, emphasis marks, list bullets and link targets dropped.
    std::string DisplayText() const;

private:
    std::string source_;
};

}  // namespace CorvaneGames::PrivacyPolicyPopup
