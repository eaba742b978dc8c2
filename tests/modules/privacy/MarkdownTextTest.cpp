#include "modules/privacy/MarkdownText.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/support/FrameworkTestFixture.h"

namespace CorvaneGames::PrivacyPolicyPopup {
namespace {

class MarkdownTextTest : public Pellmark::Testing::FrameworkTestFixture {};

TEST_F(MarkdownTextTest, ShowsReadableTextAndNeverInterpretsMarkup) {
    struct Case {
        const char* source;
        const char* shown;
    };
    const Case cases[] = {
        {"# Title\n\nBody", "Title\n\nBody"},
        {"## **Bold** and _it_", "Bold and it"},
        {"- one\n* two", "\xE2\x80\xA2 one\n\xE2\x80\xA2 two"},
        {"See [our page](https://example.org) now", "See our page now"},
        {"<script>alert(1)</script> <b>x</b>", "<script>alert(1)</script> <b>x</b>"},
        {"a \\* b\r\nc", "a * b\nc"},
        {"[unclosed](link", "[unclosed](link"},
    };
    StartRuntime();
    auto* text = Engine::GameObject::Create("Body")->AddComponent<MarkdownText>();
    for (const Case& c : cases) {
        text->SetSource(c.source);
        EXPECT_EQ(text->DisplayText(), c.shown) << c.source;
        EXPECT_EQ(text->Source(), c.source);
    }
}

}  // namespace
}  // namespace CorvaneGames::PrivacyPolicyPopup
