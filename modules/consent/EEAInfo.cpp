/*
 * Turns the area endpoint's answer into a flag, throwing on malformed text and reading an absent
 * flag as false.
 */
#include "modules/consent/EEAInfo.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace CorvaneGames::DataUsageConsent {

EEAInfo EEAInfo::Parse(const std::string& text) {
    // With exceptions switched off the parser marks bad input as discarded, so bad JSON and a
    // non-object end in the same std::runtime_error.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw std::runtime_error("JSON parse error: the answer is not a JSON object");
    }
    EEAInfo info;
    const auto field = document.find("is_request_in_eea_or_unknown");
    // An explicit null counts as absent and leaves the default.
    if (field != document.end() && !field->is_null()) {
        if (!field->is_boolean()) {
            throw std::runtime_error("JSON parse error: is_request_in_eea_or_unknown is not a boolean");
        }
        info.is_request_in_eea_or_unknown = field->get<bool>();
    }
    return info;
}

}  // namespace CorvaneGames::DataUsageConsent
