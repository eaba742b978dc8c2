#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "modules/consent/DataUsageConsentConfig.h"

namespace CorvaneGames::DataUsageConsent {

class DataUsageConsentManager;

// The consent module's debug page: the framework's rows, the stored answer and the area flags, and buttons
// that store each answer.
class DataUsageConsentDebugger
    : public Pellmark::ModuleDebugger<DataUsageConsentDebugger, DataUsageConsentManager,
                                      DataUsageConsentConfig> {
public:
    DataUsageConsentDebugger() = default;

protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;
};

}  // namespace CorvaneGames::DataUsageConsent
