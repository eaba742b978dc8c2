/*
 * Keeps one observable text per key and pushes it into the key's label. Initialize takes the
 * helper from Ombrel and calls Set for the configured keys, which fills subjects_ and subscribes a
 * label writer. Later changes come through the base class: OnLanguageChange writes new values to
 * the subjects, whose subscribers update the labels, while OnFontChange goes to the labels
 * directly.
 */
#include "modules/localization/LocalizedView.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/logging/Logging.h"
#include "modules/localization/Ombrel.h"

namespace CorvaneGames::Localization {
namespace {

// Registers the component type during static initialization; the comma expression only gives the
// constant a value.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<LocalizedView>(), true);

}  // namespace

void LocalizedView::DescribeFields(Engine::FieldTableBuilder<LocalizedView>& t) {
    t.Field("localizedTexts", &LocalizedView::localizedTexts);
}

Utilities::Logger& LocalizedView::Logger() {
    Utilities::Logger& logger = Utilities::Logging::GetLogger(std::string(TypeName()));
    logger.FlagsGetter = [] { return Ombrel::LogLevel(); };
    return logger;
}

void LocalizedView::Initialize() {
    // Without a module localizer_ stays null: the texts start empty and OnEnable subscribes to
    // nothing.
    if (Ombrel* module = Ombrel::Instance())
        localizer_ = module->Helper();
    for (const auto& [key, label] : localizedTexts) {
        // The callback holds a handle, not a raw pointer, so a label that is gone by a later
        // change is skipped.
        Engine::Handle<Engine::UI::TextBase> target = label;
        Set(key, TextCallback(this, [target](bool, std::string text) {
                if (Engine::UI::TextBase* label_ = target.Get())
                    label_->SetText(std::move(text));
            }));
    }
}

void LocalizedView::Set(const std::string& key, const TextCallback& callback) {
    if (subjects_.count(key) > 0) {
        Logger().Warning(key + " already exists.");
        return;
    }
    const std::string text = localizer_ ? localizer_->Get(key, "") : std::string();
    // The subject must be in the map before Subscribe, which looks it up by key.
    subjects_.emplace(key, std::make_unique<Pellmark::Utilities::Subject<std::string>>(text));
    if (callback)
        Subscribe(key, callback);
}

Pellmark::Utilities::Subject<std::string>* LocalizedView::KnownSubject(const std::string& key) {
    auto found = subjects_.find(key);
    if (found == subjects_.end()) {
        Logger().Error(key + " does not exist.");
        return nullptr;
    }
    return found->second.get();
}

void LocalizedView::Subscribe(const std::string& key, const TextCallback& callback) {
    if (Pellmark::Utilities::Subject<std::string>* subject = KnownSubject(key))
        subject->Subscribe(callback);
}

void LocalizedView::Unsubscribe(const std::string& key, const TextCallback& callback) {
    if (Pellmark::Utilities::Subject<std::string>* subject = KnownSubject(key))
        subject->Unsubscribe(callback);
}

const std::string* LocalizedView::Text(const std::string& key) const {
    auto found = subjects_.find(key);
    return found == subjects_.end() ? nullptr : &found->second->Value();
}

void LocalizedView::OnLanguageChange() {
    if (!localizer_)
        return;
    for (auto& [key, subject] : subjects_) {
        std::string text;
        if (localizer_->TryGet(key, text))
            subject->SetValue(std::move(text));
    }
}

void LocalizedView::OnFontChange(const std::string& font) {
    // Keys added through Set alone have no entry here, so this view passes them no font.
    for (const auto& [key, label] : localizedTexts) {
        if (Engine::UI::TextBase* text = label.Get())
            text->SetFont(font);
    }
}

}  // namespace CorvaneGames::Localization
