#pragma once

#include <string_view>

namespace Engine {

namespace Detail {

template <class T>
concept HasTypeNameConstant = requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

// The unqualified name of T taken from the compiler's function signature text (namespaces and
// template arguments removed), for types that declare no kTypeName.
template <class T>
constexpr std::string_view SignatureTypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr size_t begin = signature.find(marker) + marker.size();
    // GCC ends the parameter list with ';' (when more follow) or ']'.
    size_t end = begin;
    int depth = 0;
    while (end < signature.size()) {
        const char c = signature[end];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && (c == ';' || c == ']')) {
            break;
        }
        ++end;
    }
    std::string_view full = signature.substr(begin, end - begin);
    // Drop template arguments, then every namespace or class qualifier.
    const size_t angle = full.find('<');
    if (angle != std::string_view::npos) {
        full = full.substr(0, angle);
    }
    const size_t colon = full.rfind("::");
    if (colon != std::string_view::npos) {
        full = full.substr(colon + 2);
    }
    return full;
}

}  // namespace Detail

// The short type name of T: its kTypeName (declared by ENGINE_COMPONENT) when it has one, else the
// unqualified class name ("Pellmark::Foo<int>" -> "Foo"). Never a typeid name.
template <class T>
constexpr std::string_view TypeNameOf() {
    if constexpr (Detail::HasTypeNameConstant<T>) {
        return T::kTypeName;
    } else {
        return Detail::SignatureTypeName<T>();
    }
}

}  // namespace Engine

// Declares a component type's short name: a static `kTypeName` and the `TypeName()` override.
// Put it first in the class body; it leaves the access at public.
#define ENGINE_COMPONENT(TypeNameToken)                                  \
public:                                                                  \
    static constexpr std::string_view kTypeName = #TypeNameToken;        \
    std::string_view TypeName() const override { return kTypeName; }    \
                                                                         \
public:
