/*
 * Checks a text view that writes to a label on its own object, either a Text or a RichText.
 * Writing puts the prefix and postfix around the value; reading returns the finished label, not
 * the value that was passed in. The label may be added after the view, and is searched for again
 * once it has been destroyed.
 */
#include "game/screens/framework/widgets/TextView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Views {
namespace {

class TextViewTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::GameObject* object = Engine::GameObject::Create("Coins");
};

TEST_F(TextViewTest, WritingFramesTheValueAndReadingGivesTheWholeLabel) {
    struct Case {
        const char* prefix;
        const char* postfix;
        const char* value;
        const char* shown;
    };
    // An empty value keeps its frame: the third case gives "+%", not an empty label.
    const Case cases[] = {
        {"x", "", "12", "x12"},
        {"", " COIN", "500", "500 COIN"},
        {"+", "%", "", "+%"},
        {"", "", "plain", "plain"},
    };
    auto* label = object->AddComponent<Engine::UI::Text>();
    auto* view = object->AddComponent<TextView>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        view->Prefix = c.prefix;
        view->Postfix = c.postfix;
        view->SetValue(c.value);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(view->Value(), c.shown);
    }
}

TEST_F(TextViewTest, FindsTheLabelAgainWhenTheCachedOneIsGone) {
    auto* view = object->AddComponent<TextView>();
    auto* first = object->AddComponent<Engine::UI::Text>();
    EXPECT_EQ(view->Component(), first);
    // Takes effect before the next line, so Component() must not hand back the old pointer.
    Engine::DestroyImmediate(first);
    auto* rich = object->AddComponent<Engine::UI::RichText>();
    EXPECT_EQ(view->Component(), rich);
    view->SetValue("<b>7</b>");
    // The tags are markup to a RichText, so its parsed text is the bare 7.
    EXPECT_EQ(rich->GetParsedText(), "7");
}

TEST_F(TextViewTest, WithoutALabelWritingIsLoggedAndReadingGivesNothing) {
    auto* view = object->AddComponent<TextView>();
    Engine::LogCapture log;
    view->SetValue("3");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "TextView on 'Coins' has no control to show"));
    EXPECT_EQ(view->Value(), "");
}

}  // namespace
}  // namespace Views
