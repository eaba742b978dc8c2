#pragma once

#include "framework/core/Event.h"

namespace CorvaneGames::Pellmark::Utilities {

// A parameterless event: Subscribe appends, Unsubscribe removes the most recently added equal callback,
// Raise calls every subscriber in subscription order (nothing without subscribers).
class GameEvent : public Event<> {
public:
    GameEvent() = default;
};

}  // namespace CorvaneGames::Pellmark::Utilities
