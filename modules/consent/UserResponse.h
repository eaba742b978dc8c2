#pragma once

#include "engine/assets/EnumTraits.h"

namespace CorvaneGames::DataUsageConsent {

// The stored consent answer (preferences integer "userConsent"; a missing key reads as Unknown).
enum class UserResponse { Unknown = 0, Yes = 1, No = 2 };

}  // namespace CorvaneGames::DataUsageConsent

template <>
struct Engine::EnumTraits<CorvaneGames::DataUsageConsent::UserResponse> {
    using E = CorvaneGames::DataUsageConsent::UserResponse;
    static constexpr EnumEntry<E> kEntries[] = {{E::Unknown, "Unknown"}, {E::Yes, "Yes"}, {E::No, "No"}};
};
