#pragma once

#include <cstdint>
#include <vector>

namespace CorvaneGames::VibrationModule::Android {

// The vibrator's calls from before VibrationEffect existed.
class LegacyVibration {
public:
    // False without a vibrator; else vibrate(milliseconds) and true.
    static bool VibrateInternal(int64_t milliseconds);
    // False without a vibrator; else vibrate(pattern, repeat) and true.
    static bool VibrateInternal(const std::vector<int64_t>& pattern, int repeat);
};

}  // namespace CorvaneGames::VibrationModule::Android
