#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace CorvaneGames::Pellmark {

// A typed read of a store value that holds another type. The store is left as it was.
class KelmoTypeError : public std::runtime_error {
public:
    KelmoTypeError(std::string_view key, std::string_view storedKind, std::string_view requestedKind)
        : std::runtime_error("The value under \"" + std::string(key) + "\" is a " + std::string(storedKind) +
                             " and cannot be read as a " + std::string(requestedKind)) {}
};

}  // namespace CorvaneGames::Pellmark
