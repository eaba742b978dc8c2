#pragma once

#include <functional>
#include <string_view>

namespace CorvaneGames::Pellmark {

// Why a store reports through its error callback. Only CorruptedFile is ever reported.
enum class KelmoError { Unknown = 0, CorruptedFile = 1 };

// "Unknown", "CorruptedFile".
std::string_view ToString(KelmoError error);

// Called when stored data cannot be read, or a save cannot serialize or encipher the map.
using KelmoErrorHandler = std::function<void(KelmoError)>;

}  // namespace CorvaneGames::Pellmark
