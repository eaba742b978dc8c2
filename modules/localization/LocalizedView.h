#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextBase.h"
#include "framework/observables/Subject.h"
#include "modules/localization/LocalizedViewBase.h"

namespace CorvaneGames::Localization {

// A localized view over text labels: one observable text per key, first filled from the module's helper
// and refreshed on every language change (keys the new language has no text for keep theirs).
class LocalizedView : public LocalizedViewBase {
    ENGINE_COMPONENT(LocalizedView)

public:
    using TextCallback = Pellmark::Utilities::Subject<std::string>::SubscriptionCallback;

    // Key -> label; set before the component is created (or followed by Set for each key).
    std::map<std::string, Engine::Handle<Engine::UI::TextBase>> localizedTexts;

    static void DescribeFields(Engine::FieldTableBuilder<LocalizedView>& t);

    // Adds the key's observable text (a repeated key warns "<key> already exists." and changes nothing);
    // a callback given hears the current text at once.
    void Set(const std::string& key, const TextCallback& callback = {});
    // On the key's text; an unknown key logs "<key> does not exist.".
    void Subscribe(const std::string& key, const TextCallback& callback);
    void Unsubscribe(const std::string& key, const TextCallback& callback);

    // The key's current text, or null.
    const std::string* Text(const std::string& key) const;

protected:
    void Initialize() override;
    void OnFontChange(const std::string& font) override;
    void OnLanguageChange() override;

private:
    Utilities::Logger& Logger();
    // The key's subject; null, with the error "<key> does not exist.", for a key never set.
    Pellmark::Utilities::Subject<std::string>* KnownSubject(const std::string& key);

    std::map<std::string, std::unique_ptr<Pellmark::Utilities::Subject<std::string>>> subjects_;
};

}  // namespace CorvaneGames::Localization
