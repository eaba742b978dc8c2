#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "framework/logging/Logging.h"

namespace CorvaneGames::Utilities {

// Logging helpers usable on any object (the source): the logger registered under the short name of the
// source's run-time type (a component's TypeName(), else the static type's short name).
struct Extensions {
    template <class T>
    static Logger& GetLogger(const T& source, std::function<LogFlags()> flagsGetter = {}) {
        return Logging::GetLogger(std::string(RunTimeTypeName(source)), std::move(flagsGetter));
    }

    template <class T>
    static void Debug(const T& source, std::string_view message) {
        GetLogger(source).Debug(message);
    }
    template <class T>
    static void Info(const T& source, std::string_view message) {
        GetLogger(source).Info(message);
    }
    template <class T>
    static void Warning(const T& source, std::string_view message) {
        GetLogger(source).Warning(message);
    }
    template <class T>
    static void Error(const T& source, std::string_view message) {
        GetLogger(source).Error(message);
    }

private:
    template <class T>
    static std::string_view RunTimeTypeName(const T& source) {
        if constexpr (requires { { source.TypeName() } -> std::convertible_to<std::string_view>; }) {
            return source.TypeName();
        } else {
            return Engine::TypeNameOf<T>();
        }
    }
};

}  // namespace CorvaneGames::Utilities

namespace CorvaneGames::Pellmark::Utilities {
using CorvaneGames::Utilities::Extensions;
}  // namespace CorvaneGames::Pellmark::Utilities
