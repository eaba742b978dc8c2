#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/faults/SdkFaults.h"

namespace Engine {
class Runtime;
}

namespace App {

// The faults a session tells the SDK stand-ins to show (--sdk-faults FILE), in file order.
//
// The file is JSON: {"faults": [{"sdk": "<stand-in>", "fault": "<fault>"}, ...]} with the stand-ins and
// faults of Capabilities() and the names of Sdk::SdkFaultName().
struct SdkFaultPlan {
    // The simulated ad network the session plays on: its faults are set on its configuration.
    static constexpr const char* kSimulatedAds = "SimulatedAds";

    std::vector<std::pair<std::string, Sdk::SdkFault>> faults;

    // Every stand-in a plan may name (the SDK stand-ins' and the simulated ad network) with its faults.
    static const std::vector<std::pair<std::string, std::vector<Sdk::SdkFault>>>& Capabilities();

    bool Empty() const { return faults.empty(); }
    // Tells the runtime's stand-ins (before anything starts them).
    void Apply(Engine::Runtime& runtime) const;

    // Parses a file's text; on failure returns false with `error` naming the entry and what is wrong.
    static bool Parse(const std::string& text, SdkFaultPlan& plan, std::string& error);
    // Reads and parses the file; errors start with the file's path.
    static bool Load(const std::string& path, SdkFaultPlan& plan, std::string& error);

private:
    // The simulated network's configuration as told, held for the session so that it stays loaded.
    mutable std::shared_ptr<void> simulatedAdsConfig_;
};

}  // namespace App
