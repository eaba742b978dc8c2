#pragma once

#include <string>
#include <string_view>

namespace Managers {

// The counting animation of a stand-alone coin panel's labels (the chest room and the skin shop), and the
// panels' stored coin count "totalCoinKey".
struct PanelCoinCount {
    static constexpr const char* kTotalCoinKey = "totalCoinKey";
    // Each frame of a count moves this many coins.
    static constexpr int kStep = 5;

    int newCoin = 0;
    int oldCoin = 0;
    int tempCoin = 0;
    float coinCount = 0.0f;
    float lowCount = 0.0f;
    bool control = false;

    // Starts a count of `value` from the current total; the total moves by `value` at once (`sign` +1 adds, -1
    // subtracts).
    void Start(int value, int sign) {
        lowCount = static_cast<float>(value);
        tempCoin = oldCoin;
        coinCount = 0.0f;
        newCoin = value;
        control = true;
        oldCoin += sign * value;
    }

    // One frame: true when the labels are to be written, false once the count has ended.
    bool Step() {
        if (!control)
            return false;
        if (coinCount <= static_cast<float>(newCoin) && lowCount >= 1.0f) {
            coinCount += kStep;
            lowCount -= kStep;
            return true;
        }
        control = false;
        return false;
    }

    static int StoredTotal();
    static void SetStoredTotal(int value);
    // The whole number a label shows; a label that holds none reads 0, logged once per `warned` flag.
    static int ParseLabel(std::string_view text, std::string_view owner, bool& warned);
};

}  // namespace Managers
