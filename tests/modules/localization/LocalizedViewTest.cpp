/*
 * Checks that a view fills its labels from the localization module and keeps them in step with the
 * language. Start writes the configuration and the data store and sets the device language; then a
 * view is built in code or from a template, and ChangeLanguage drives it. Texts and fonts are
 * compared without stepping a frame, so the updates must happen inside the calls.
 */
#include "modules/localization/LocalizedView.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "modules/localization/LocalizationTestFixture.h"

namespace CorvaneGames::Localization::Testing {
namespace {

class LocalizedViewTest : public LocalizationTestFixture {
protected:
    // A view over two labels, built inactive so its texts are set before it wakes.
    LocalizedView& MakeView() {
        Engine::GameObject* object = Engine::GameObject::Create("Prompt", nullptr, false);
        helloLabel_ = object->AddComponent<Engine::UI::Text>();
        onlyLabel_ = object->AddComponent<Engine::UI::Text>();
        LocalizedView* view = object->AddComponent<LocalizedView>();
        // Ties each store key to the label that shows it. The second key has no Turkish text,
        // which lets the tests see the fallback.
        view->localizedTexts = {{"hello", Engine::Handle<Engine::UI::TextBase>(helloLabel_)},
                                {"only_en", Engine::Handle<Engine::UI::TextBase>(onlyLabel_)}};
        object->SetActive(true);
        return *view;
    }

    // Both labels belong to the game object built by MakeView and are null until it has run.
    Engine::UI::Text* helloLabel_ = nullptr;
    Engine::UI::Text* onlyLabel_ = nullptr;
};

TEST_F(LocalizedViewTest, ShowsTheTextsAndFollowsLanguageChangesWithTheSpecialFont) {
    // English is passed explicitly because the fixture's default device language, German, is
    // configured as inactive.
    Start(Engine::SystemLanguage::English);
    LocalizedView& view = MakeView();
    EXPECT_EQ(helloLabel_->text(), "Hello");
    EXPECT_EQ(onlyLabel_->text(), "Only");
    EXPECT_EQ(view.ActiveLanguage(), "en");
    EXPECT_EQ(helloLabel_->font(), "MainFont");

    Ombrel::Instance()->ChangeLanguage("tr");
    EXPECT_EQ(helloLabel_->text(), "Merhaba");
    EXPECT_EQ(onlyLabel_->text(), "Only");  // Turkish falls back to English for it
    EXPECT_EQ(helloLabel_->font(), "TurkishFont");
    // The font follows the active language and not the language the text came from: this label
    // shows the English "Only" in the Turkish font.
    EXPECT_EQ(onlyLabel_->font(), "TurkishFont");
}

TEST_F(LocalizedViewTest, ATemplateDeclaresTheViewAndItsLabels) {
    Start(Engine::SystemLanguage::English);
    // The value "label" refers to the child's id, while the lookup further down uses its name,
    // "Label". Renaming one doesn't change the other.
    const auto document = nlohmann::json::parse(R"({"type": "ObjectTemplate", "root": {"name": "Prompt",
        "components": [{"type": "LocalizedView", "fields": {"localizedTexts": {"hello": "label"}}}],
        "children": [{"name": "Label", "id": "label", "components": [{"type": "Text"}]}]}})");
    const auto prefab = Engine::ObjectTemplate::FromDocument(document, "Prompt.json", nullptr);
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* object = Engine::Instantiate(prefab);
    ASSERT_NE(object, nullptr);
    auto* label = object->transform().Find("Label")->gameObject().GetComponent<Engine::UI::Text>();
    EXPECT_EQ(label->text(), "Hello");
    Ombrel::Instance()->ChangeLanguage("tr");
    EXPECT_EQ(label->text(), "Merhaba");
}

TEST_F(LocalizedViewTest, ADisabledViewCatchesUpWhenEnabledAgain) {
    Start(Engine::SystemLanguage::English);
    LocalizedView& view = MakeView();
    view.gameObject().SetActive(false);
    Ombrel::Instance()->ChangeLanguage("tr");
    // While its object is inactive the view ignores the change and keeps the old text; activating
    // it again brings in the current language.
    EXPECT_EQ(helloLabel_->text(), "Hello");
    view.gameObject().SetActive(true);
    EXPECT_EQ(helloLabel_->text(), "Merhaba");
    EXPECT_EQ(view.ActiveLanguage(), "tr");
}

TEST_F(LocalizedViewTest, KeysAreAddedOnceAndUnknownKeysAreReported) {
    Start(Engine::SystemLanguage::English);
    LocalizedView& view = MakeView();
    // MakeView has already added this key, so the second attempt only produces a warning.
    view.Set("hello");
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning, Plain("LOCALIZEDVIEW", "hello already exists.")));

    std::vector<std::string> heard;
    // The callback is called at once with the current text, empty here because the key has no
    // English entry, and again after the language change. That gives two entries in `heard`, the
    // second being "Sadece".
    view.Set("tr_only", LocalizedView::TextCallback(
                            &heard, [&heard](bool, std::string text) { heard.push_back(text); }));
    EXPECT_EQ(heard, std::vector<std::string>{""});  // no English text yet
    Ombrel::Instance()->ChangeLanguage("tr");
    EXPECT_EQ(heard, (std::vector<std::string>{"", "Sadece"}));

    // This key was never added to the view and isn't in the data store either. Subscribing to it
    // is reported as an error, whereas adding a key twice is a warning.
    view.Subscribe("missing", LocalizedView::TextCallback(&heard, [](bool, std::string) {}));
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Plain("LOCALIZEDVIEW", "missing does not exist.")));
}

}  // namespace
}  // namespace CorvaneGames::Localization::Testing
