#pragma once

#include <stdexcept>
#include <string>

namespace CorvaneGames::VibrationModule {

// A refused argument: the parameter's name and why.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException(std::string paramName, const std::string& message)
        : std::out_of_range(message), paramName_(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace CorvaneGames::VibrationModule
