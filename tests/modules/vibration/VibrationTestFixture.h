#pragma once

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/support/FrameworkTestFixture.h"
#include "sdk/vibration/VibrationService.h"

namespace CorvaneGames::VibrationModule::Testing {

// A runtime with a "Config/VibratorConfig" asset and the headless phone set up before the code under test
// first asks it anything (the module keeps the phone's answers for the session).
// The headless phone's device settings.
struct Phone {
    int apiLevel = 33;
    bool hasVibrator = true;
    bool hasAmplitudeControl = true;
};

class VibrationTestFixture : public Pellmark::Testing::FrameworkTestFixture {
protected:
    // `fields` is the inside of the asset's "fields" object; nullptr writes no asset at all.
    void Start(Phone phone = {}, const char* fields = R"("Enabled": true, "LogFlags": "All")") {
        if (fields != nullptr) {
            WriteAsset("Config/VibratorConfig",
                       std::string(R"({"type": "VibratorConfig", "fields": {)") + fields + "}}");
        }
        StartRuntime();
        Sdk::VibrationService& service = Sdk::VibrationService::Instance();
        service.SetApiLevel(phone.apiLevel);
        service.SetHasVibrator(phone.hasVibrator);
        service.SetHasAmplitudeControl(phone.hasAmplitudeControl);
        Log().Clear();
    }

    Sdk::VibrationService& Service() { return Sdk::VibrationService::Instance(); }
    std::vector<std::string> Felt() { return Service().FeltTexts(); }
    std::vector<std::string> Calls() { return Service().CallTexts(); }
};

}  // namespace CorvaneGames::VibrationModule::Testing
