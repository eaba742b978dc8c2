#pragma once

#include <memory>
#include <string>

#include "engine/assets/EnumTraits.h"
#include "engine/assets/ObjectTemplate.h"
#include "framework/logging/LogFlags.h"
#include "framework/modules/ModuleConfig.h"

namespace CorvaneGames::DataUsageConsent {

// The consent module's configuration, "Config/DataUsageConsentConfig". It has no remote settings and never
// waits for the network (the area check runs in the background and may fail).
class DataUsageConsentConfig : public Pellmark::ModuleConfig {
    ENGINE_ASSET(DataUsageConsentConfig)

public:
    // Where the device is. Nothing assigns California.
    enum class Area { Safe = 0, EuropeEconomicArea = 1, California = 2 };

    static constexpr int kDefaultAgeRestriction = 16;
    static constexpr const char* kDefaultCompanyName = "Corvane Games";
    static constexpr const char* kDefaultPrivacyPolicyUrl = "https://www.corvanegames.com/privacy-policy";
    static constexpr const char* kDefaultTermsAndConditionsUrl =
        "https://www.corvanegames.com/terms-of-service";

    bool enabled = true;
    Utilities::LogFlags logFlags = Utilities::LogFlags::Error;
    // Its root carries a ConsentPromptViewBase.
    std::shared_ptr<Engine::ObjectTemplate> promptPrefab;
    int _ageRestriction = kDefaultAgeRestriction;
    std::string _companyName = kDefaultCompanyName;
    std::string _privacyPolicyURL = kDefaultPrivacyPolicyUrl;
    std::string _termsAndConditionsURL = kDefaultTermsAndConditionsUrl;
    // Kept for the other mobile platform's permission prompt; nothing here reads it.
    std::string usageDescription =
        "Your data will only be used to deliver personalized ads and content to you";

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Utilities::LogFlags LogFlags() const override { return logFlags; }
    void SetLogFlags(Utilities::LogFlags flags) override { logFlags = flags; }
    bool InternetRequired() const override { return false; }

    const std::shared_ptr<Engine::ObjectTemplate>& PromptPrefab() const { return promptPrefab; }
    int AgeRestriction() const { return _ageRestriction; }
    const std::string& CompanyName() const { return _companyName; }
    const std::string& PrivacyPolicyURL() const { return _privacyPolicyURL; }
    const std::string& TermsAndConditionsURL() const { return _termsAndConditionsURL; }
    const std::string& UsageDescription() const { return usageDescription; }

    static void DescribeFields(Engine::FieldTableBuilder<DataUsageConsentConfig>& t);
};

}  // namespace CorvaneGames::DataUsageConsent

template <>
struct Engine::EnumTraits<CorvaneGames::DataUsageConsent::DataUsageConsentConfig::Area> {
    using E = CorvaneGames::DataUsageConsent::DataUsageConsentConfig::Area;
    static constexpr EnumEntry<E> kEntries[] = {
        {E::Safe, "Safe"}, {E::EuropeEconomicArea, "EuropeEconomicArea"}, {E::California, "California"}};
};
