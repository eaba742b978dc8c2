#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "modules/vibration/VibratorConfig.h"

namespace CorvaneGames::VibrationModule {

class Vibrator;

// The vibration module's debug page: the framework's rows, "CanVibrate", and test buttons for every haptic
// kind, preset, predefined effect and view haptic-feedback constant.
class VibratorDebugger : public Pellmark::ModuleDebugger<VibratorDebugger, Vibrator, VibratorConfig> {
public:
    VibratorDebugger() = default;

protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;
};

}  // namespace CorvaneGames::VibrationModule
