#pragma once

#include <memory>
#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "framework/logging/LogFlags.h"
#include "framework/modules/ModuleConfig.h"

namespace CorvaneGames::PrivacyPolicyPopup {

// The privacy-policy popup's configuration, "Config/PrivacyPolicyConfig". No remote settings; the start-up
// needs the network. A successful download replaces a text for the rest of the session only (the asset file
// is never written).
class PrivacyPolicyConfig : public Pellmark::ModuleConfig {
    ENGINE_ASSET(PrivacyPolicyConfig)

public:
    bool enabled = true;
    Utilities::LogFlags logFlags = Utilities::LogFlags::Error;
    // Seconds of real time the start-up may take.
    float requestTimeout = 2.5f;
    // Popup templates for tall and for wide screens; each carries a PrivacyPolicyView.
    std::shared_ptr<Engine::ObjectTemplate> portraitPrefab;
    std::shared_ptr<Engine::ObjectTemplate> wideScreenPrefab;
    std::string privacyPolicyUrl;
    std::string termsAndConditionsUrl;
    // Markdown.
    std::string privacyPolicyText;
    std::string termsAndConditions;

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Utilities::LogFlags LogFlags() const override { return logFlags; }
    void SetLogFlags(Utilities::LogFlags flags) override { logFlags = flags; }
    bool InternetRequired() const override { return true; }

    static void DescribeFields(Engine::FieldTableBuilder<PrivacyPolicyConfig>& t);
};

}  // namespace CorvaneGames::PrivacyPolicyPopup
