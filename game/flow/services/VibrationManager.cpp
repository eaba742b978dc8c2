/*
 * Passes vibration requests on to Vibrator only while the player's setting is on, reading that
 * setting anew on each call.
 */
#include "game/flow/services/VibrationManager.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "game/flow/services/PlayerData.h"
#include "modules/vibration/Vibrator.h"

namespace Managers {

using CorvaneGames::VibrationModule::Vibrator;

void VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType type) {
    if (!Models::PlayerData::VibrationEnabled())
        return;
    // An exception derived from std::exception ends here as a log line, so the caller carries on
    // as if the haptic had played.
    try {
        Vibrator::Vibrate(type);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("VibrationManager: the haptic failed: ") + error.what());
    }
}

void VibrationManager::VibrateHigh(CorvaneGames::VibrationModule::VibrationPreset preset) {
    if (!Models::PlayerData::VibrationEnabled())
        return;
    Vibrator::VibratePreset(preset);
}

}  // namespace Managers
