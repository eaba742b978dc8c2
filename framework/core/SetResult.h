#pragma once

#include <functional>

#include "framework/core/InitializationResult.h"

namespace CorvaneGames::Pellmark {

// The set-result callback handed to a start-up body: call it once with the outcome, now or later.
using SetResult = std::function<void(InitializationResult)>;

}  // namespace CorvaneGames::Pellmark
