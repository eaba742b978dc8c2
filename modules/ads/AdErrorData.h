#pragma once

#include <optional>
#include <string>

#include "modules/ads/AdOpError.h"

namespace CorvaneGames::DravikModule {

// The record of one ad failure, shared by reference (std::shared_ptr) like AdData.
class AdErrorData {
public:
    // The network's error code or message; absent until the service sets it.
    std::optional<std::string> Reason;
    AdOpError OpType = AdOpError::Unspecified;
};

}  // namespace CorvaneGames::DravikModule
