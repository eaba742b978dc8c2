#pragma once

#include <string>

namespace CorvaneGames::DataUsageConsent {

// The area endpoint's JSON answer; only is_request_in_eea_or_unknown is read (missing: false).
struct EEAInfo {
    bool is_request_in_eea_or_unknown = false;

    // Throws std::runtime_error when the text is not a JSON object or the field is not a boolean.
    static EEAInfo Parse(const std::string& text);
};

}  // namespace CorvaneGames::DataUsageConsent
