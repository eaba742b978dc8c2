#include "framework/gameutilities/TimeStat.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace CorvaneGames::Pellmark::GameUtilities {

std::string TimeStatsPayload::ToJson() const {
    nlohmann::json items = nlohmann::json::array();
    for (const TimeStat& stat : list) {
        items.push_back({{"level", stat.level},
                         {"tracking", stat.tracking},
                         {"finished", stat.finished},
                         {"start", stat.start},
                         {"finish", stat.finish},
                         {"seconds", stat.seconds}});
    }
    return nlohmann::json{{"list", items}}.dump();
}

TimeStatsPayload TimeStatsPayload::FromJson(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw std::runtime_error("not a JSON object");
    TimeStatsPayload payload;
    const auto items = document.find("list");
    if (items == document.end() || items->is_null())
        return payload;
    if (!items->is_array())
        throw std::runtime_error("\"list\" is not an array");
    try {
        for (const nlohmann::json& item : *items) {
            if (!item.is_object())
                throw std::runtime_error("an entry of \"list\" is not an object");
            TimeStat stat;
            stat.level = item.value("level", uint64_t{0});
            stat.tracking = item.value("tracking", false);
            stat.finished = item.value("finished", false);
            stat.start = item.value("start", int64_t{0});
            stat.finish = item.value("finish", int64_t{0});
            stat.seconds = item.value("seconds", 0.0);
            payload.list.push_back(stat);
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(error.what());
    }
    return payload;
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
