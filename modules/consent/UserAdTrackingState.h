#pragma once

#include "engine/assets/EnumTraits.h"

namespace CorvaneGames::DataUsageConsent {

// The other mobile platform's tracking-permission answer; it stays Unknown on this platform.
enum class UserAdTrackingState { Unknown = 0, NotAllowed = 1, Allowed = 2 };

}  // namespace CorvaneGames::DataUsageConsent

template <>
struct Engine::EnumTraits<CorvaneGames::DataUsageConsent::UserAdTrackingState> {
    using E = CorvaneGames::DataUsageConsent::UserAdTrackingState;
    static constexpr EnumEntry<E> kEntries[] = {
        {E::Unknown, "Unknown"}, {E::NotAllowed, "NotAllowed"}, {E::Allowed, "Allowed"}};
};
