/*
 * Renders one recorded analytics call as JSON and as a single line of text, with Text building on
 * ParametersJson.
 */
#include "sdk/analytics/EngineAnalyticsCall.h"

#include "sdk/journal/Journal.h"

namespace Sdk {

nlohmann::ordered_json EngineAnalyticsCall::ParametersJson() const {
    if (!hasParameters)
        return nullptr;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // A name given twice keeps its first position and takes its last value, as json[key] finds the
    // existing entry: a=1, b=2, a=3 gives {"a":3,"b":2}.
    for (const auto& [key, value] : parameters)
        json[key] = Journal::ValueToJson(value);
    return json;
}

std::string EngineAnalyticsCall::Text() const {
    using Json = nlohmann::ordered_json;
    // Indent -1 keeps the JSON on one line, and the replace handler puts U+FFFD for invalid UTF-8,
    // where the default handler would throw.
    std::string text = event + " " + arguments.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (hasParameters)
        text += " " + ParametersJson().dump(-1, ' ', false, Json::error_handler_t::replace);
    return text;
}

}  // namespace Sdk
