#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace Utilities {

// Text helpers of the game.
class Utilities {
public:
    // "<{0}>{1}: {2}" on the engine's log: the last dot-separated part of the application identifier, the
    // component ("<object name> (<type name>)") and the message.
    static void Print(const Engine::Component& component, std::string_view message);

    // Every character other than a-z, A-Z, 0-9 and "_" replaced by "_", and "_" put in front when the result
    // starts with a digit ("3d-level" -> "_3d_level"); "" stays "".
    static std::string MakeSafeForCode(std::string_view text);

    // Whether the value is a list (std::vector) of any element type.
    template <class T>
    static constexpr bool IsGenericList(const T&) {
        return IsVector<std::remove_cvref_t<T>>::value;
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};
};

}  // namespace Utilities
