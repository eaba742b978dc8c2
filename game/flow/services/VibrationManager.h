#pragma once

#include "modules/vibration/VibrationPreset.h"
#include "modules/vibration/VibrationType.h"

namespace Managers {

// The game's haptics: each call plays only while the player's vibration setting is on. A failure of the
// phone is logged and never reaches the game code that asked for the haptic.
class VibrationManager {
public:
    static void Haptic(CorvaneGames::VibrationModule::VibrationType type);
    static void VibrateHigh(CorvaneGames::VibrationModule::VibrationPreset preset);
};

}  // namespace Managers
