#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Thrown by Format and ToString for a malformed composite format string (an unbalanced brace, a bad
// index or alignment), an argument index beyond the argument list, or a format specifier the value's
// type does not accept ("D" or "X" for a floating number, an unknown standard specifier letter).
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
