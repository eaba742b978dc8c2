#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/EnumTraits.h"
#include "engine/util/Format.h"

namespace CorvaneGames::QuellinModule {

// How a remote value reaches its field: as a value of the field's own type, or as JSON text that is parsed
// into the field's type.
enum class Parser : int { None = 0, JSON = 1 };

constexpr std::string_view ToString(Parser parser) {
    return parser == Parser::JSON ? "JSON" : "None";
}

// Marks one configuration field as a remote setting. Read-only once made.
//   Name:         the remote key (also the cache id, unless it is blank).
//   UseAsDefault: this field's value replaces a default that an earlier field already registered under the
//                 same cache id; without it the first registered default stands.
//   ParserType:   Parser::JSON for values carried as JSON text.
class RemoteSettingAttribute {
public:
    RemoteSettingAttribute(std::string name, bool useAsDefault = false, Parser parserType = Parser::None)
        : name_(std::move(name)), useAsDefault_(useAsDefault), parserType_(parserType) {}

    const std::string& Name() const { return name_; }
    bool UseAsDefault() const { return useAsDefault_; }
    Parser ParserType() const { return parserType_; }

private:
    std::string name_;
    bool useAsDefault_;
    Parser parserType_;
};

}  // namespace CorvaneGames::QuellinModule

template <>
struct Engine::EnumTraits<CorvaneGames::QuellinModule::Parser> {
    using Parser = CorvaneGames::QuellinModule::Parser;
    static constexpr Engine::EnumEntry<Parser> kEntries[] = {{Parser::None, "None"}, {Parser::JSON, "JSON"}};
};

template <>
struct Engine::FormatValue<CorvaneGames::QuellinModule::Parser> {
    static std::string Format(CorvaneGames::QuellinModule::Parser value, std::string_view) {
        return std::string(CorvaneGames::QuellinModule::ToString(value));
    }
};
