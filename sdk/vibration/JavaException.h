#pragma once

#include <stdexcept>
#include <string>

namespace Sdk {

// An error thrown by the phone's Java side, as the engine's bridge hands it on: the Java class name of the
// throwable ("java.lang.IllegalArgumentException") and its message.
class JavaException : public std::runtime_error {
public:
    JavaException(std::string javaClass, const std::string& message)
        : std::runtime_error(javaClass + ": " + message), javaClass_(std::move(javaClass)) {}

    const std::string& JavaClass() const { return javaClass_; }

private:
    std::string javaClass_;
};

}  // namespace Sdk
