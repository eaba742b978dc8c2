#pragma once

#include <stdexcept>
#include <string>

namespace CorvaneGames::DravikModule {

// Something the operation needs is not there (e.g. no mediation service registered).
class NullReferenceException : public std::logic_error {
public:
    explicit NullReferenceException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace CorvaneGames::DravikModule
