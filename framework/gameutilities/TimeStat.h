#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CorvaneGames::Pellmark::GameUtilities {

// One level's time measurement. `start` and `finish` are date-times in the 64-bit form of
// LocalDateTimeBinary.
struct TimeStat {
    uint64_t level = 0;
    bool tracking = false;
    bool finished = false;
    int64_t start = 0;
    int64_t finish = 0;
    double seconds = 0.0;
};

// The stored form: {"list": [
// {"level":3,"tracking":false,"finished":true,"start":...,"finish":...,"seconds":41.5} ]}.
struct TimeStatsPayload {
    std::vector<TimeStat> list;

    std::string ToJson() const;
    // Throws std::runtime_error when the text is not a payload.
    static TimeStatsPayload FromJson(const std::string& text);
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
