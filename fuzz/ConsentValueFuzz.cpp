// The stored consent answer ("userConsent" in the preferences store), written as any of the store's kinds.
// First byte: the kind (int, float, text); the rest: the value. Property: it reads as one of the three
// answers, Yes only for the stored whole number 1 and No only for 2.
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "fuzz/support/FuzzSupport.h"

using CorvaneGames::DataUsageConsent::DataUsageConsentManager;
using CorvaneGames::DataUsageConsent::UserResponse;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Fuzz::SharedRuntime();
    const char* key = DataUsageConsentManager::kUserConsentKey;
    int asInt = -1;
    switch (data[0] % 3) {
        case 0: {
            int32_t value = 0;
            std::memcpy(&value, data + 1, std::min<size_t>(size - 1, sizeof value));
            Engine::PlayerPrefs::SetInt(key, value);
            asInt = value;
            break;
        }
        case 1: {
            float value = 0;
            std::memcpy(&value, data + 1, std::min<size_t>(size - 1, sizeof value));
            Engine::PlayerPrefs::SetFloat(key, value);
            break;
        }
        default:
            Engine::PlayerPrefs::SetString(key, Fuzz::Text(data + 1, size - 1));
            break;
    }
    const UserResponse answer = DataUsageConsentManager::UserConsent();
    Fuzz::Check(answer == UserResponse::Yes || answer == UserResponse::No || answer == UserResponse::Unknown,
                "the stored consent reads as no answer");
    Fuzz::Check((answer == UserResponse::Yes) == (asInt == 1) && (answer == UserResponse::No) == (asInt == 2),
                "the stored consent reads as an answer it does not hold");
    return 0;
}
