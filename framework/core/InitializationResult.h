/*
 * Defines the outcome of a start-up and its conversions to and from text, including the
 * specializations that plug it into the engine's enum table and formatting. The formatter relies
 * on ToString, while TryParse and the table spell the names themselves.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/EnumTraits.h"
#include "engine/util/Format.h"

namespace CorvaneGames::Pellmark {

// The two-valued start-up result of every module, service, bridge and asynchronous singleton.
enum class InitializationResult : int { Initialized = 0, FailedToInitialize = 1 };

constexpr std::string_view ToString(InitializationResult result) {
    return result == InitializationResult::Initialized ? "Initialized" : "FailedToInitialize";
}

// Matches exactly, with no trimming or case folding; on false `out` keeps its earlier value.
inline bool TryParse(std::string_view text, InitializationResult& out) {
    if (text == "Initialized" || text == "0") {
        out = InitializationResult::Initialized;
        return true;
    }
    if (text == "FailedToInitialize" || text == "1") {
        out = InitializationResult::FailedToInitialize;
        return true;
    }
    return false;
}

}  // namespace CorvaneGames::Pellmark

template <>
struct Engine::EnumTraits<CorvaneGames::Pellmark::InitializationResult> {
    using Result = CorvaneGames::Pellmark::InitializationResult;
    // These names must stay in step with the literals in ToString and TryParse.
    static constexpr Engine::EnumEntry<Result> kEntries[] = {
        {Result::Initialized, "Initialized"},
        {Result::FailedToInitialize, "FailedToInitialize"},
    };
};

template <>
struct Engine::FormatValue<CorvaneGames::Pellmark::InitializationResult> {
    // The format specification is ignored.
    static std::string Format(CorvaneGames::Pellmark::InitializationResult value, std::string_view) {
        return std::string(CorvaneGames::Pellmark::ToString(value));
    }
};
