#include "app/SdkFaults.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "framework/modules/QZUtility.h"
#include "modules/ads/simulated/DummyMediationServiceConfig.h"

namespace App {
namespace {

using CorvaneGames::DravikModule::Services::Dummy::DummyMediationServiceConfig;

// A time no session reaches: an answer that never comes.
constexpr int32_t kNeverSec = 1'000'000'000;

// Each fault sets only the fields it concerns, so several faults told to the same config add up.
// The two delay faults share fields, so the later one wins: AnswersLate followed by NeverAnswers
// leaves the delays at 1,000,000,000.
void TellSimulatedAds(DummyMediationServiceConfig& config, Sdk::SdkFault fault) {
    switch (fault) {
        case Sdk::SdkFault::FailsToStart:
            config.InitializeSuccessfully = false;
            break;
        case Sdk::SdkFault::NoFill:
        // The configuration knows only success or failure of a load, so both faults look the same
        // on this network.
        case Sdk::SdkFault::LoadError:
            config.LoadBannerSuccessfully = config.LoadInterstitialSuccessfully = false;
            config.LoadRewardedVideoSuccessfully = config.LoadAppOpenSuccessfully = false;
            break;
        case Sdk::SdkFault::ShowError:
            config.ShowBannerSuccessfully = config.ShowInterstitialSuccessfully = false;
            config.ShowRewardedVideoSuccessfully = config.ShowAppOpenSuccessfully = false;
            break;
        case Sdk::SdkFault::AnswersLate:
        case Sdk::SdkFault::NeverAnswers: {
            const int32_t delay =
                fault == Sdk::SdkFault::NeverAnswers ? kNeverSec : static_cast<int32_t>(Sdk::SdkFaultBoard::kLateAnswerSec);
            config.LoadBannerDelay = config.LoadInterstitialDelay = delay;
            config.LoadRewardedVideoDelay = config.LoadAppOpenDelay = delay;
            break;
        }
        // Capabilities does not offer these two for the simulated network, so Parse turns them
        // away; here they leave the configuration as it is.
        case Sdk::SdkFault::CallbackOffMainThread:
        case Sdk::SdkFault::ThrowsFromCall:
            break;
    }
}

std::string KnownStandIns() {
    std::string names;
    for (const auto& [name, faults] : SdkFaultPlan::Capabilities())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}

std::string FaultsOf(const std::string& standIn) {
    std::string names;
    for (const auto& [name, faults] : SdkFaultPlan::Capabilities()) {
        if (name != standIn) continue;
        for (Sdk::SdkFault fault : faults)
            names += (names.empty() ? "" : ", ") + std::string(Sdk::SdkFaultName(fault));
    }
    return names;
}

}  // namespace

const std::vector<std::pair<std::string, std::vector<Sdk::SdkFault>>>& SdkFaultPlan::Capabilities() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The simulated network is appended to a copy; the board's own table does not
    // change.
    static const std::vector<std::pair<std::string, std::vector<Sdk::SdkFault>>> capabilities = [] {
        auto all = Sdk::SdkFaultBoard::Capabilities();
        using F = Sdk::SdkFault;
        all.emplace_back(kSimulatedAds,
                         std::vector<F>{F::NeverAnswers, F::AnswersLate, F::FailsToStart, F::NoFill, F::LoadError,
                                        F::ShowError});
        return all;
    }();
    return capabilities;
}

void SdkFaultPlan::Apply(Engine::Runtime& runtime) const {
    Sdk::SdkFaultBoard& board = runtime.GetService<Sdk::SdkFaultBoard>();
    for (const auto& [standIn, fault] : faults) {
        if (standIn != kSimulatedAds) {
            board.Set(standIn, fault);
            continue;
        }
        auto config = CorvaneGames::Pellmark::QZUtility::LoadConfig<DummyMediationServiceConfig>();
        if (config == nullptr) continue;  // the asset loader has said why
        TellSimulatedAds(*config, fault);
        simulatedAdsConfig_ = config;
    }
}

bool SdkFaultPlan::Parse(const std::string& text, SdkFaultPlan& plan, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return false;
    }
    // For a document that is no object, `list` is only a placeholder; the next condition tests
    // is_object first, so it is dereferenced only after a successful find.
    const auto list = document.is_object() ? document.find("faults") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        error = "expected {\"faults\": [...]}";
        return false;
    }
    SdkFaultPlan parsed;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = "faults[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            error = where + ": expected {\"sdk\": ..., \"fault\": ...}";
            return false;
        }
        // Checked before the required keys, so a misspelled "falt" is reported by its name and not
        // just as a missing "fault".
        for (const auto& [key, value] : entry.items()) {
            if (key != "sdk" && key != "fault") {
                error = where + ": unknown key \"" + key + "\"";
                return false;
            }
        }
        const auto sdk = entry.find("sdk");
        const auto fault = entry.find("fault");
        if (sdk == entry.end() || !sdk->is_string() || fault == entry.end() || !fault->is_string()) {
            error = where + ": \"sdk\" and \"fault\" must both be texts";
            return false;
        }
        const std::string standIn = sdk->get<std::string>();
        if (FaultsOf(standIn).empty()) {
            error = where + ": unknown stand-in \"" + standIn + "\" (known: " + KnownStandIns() + ")";
            return false;
        }
        const std::string faultName = fault->get<std::string>();
        const std::optional<Sdk::SdkFault> parsedFault = Sdk::ParseSdkFault(faultName);
        const std::string supported = FaultsOf(standIn);
        // The separators around both sides make this a whole-name match. With the supported list
        // "a, bc", the name "b" becomes ", b, " and is not found, while "bc" is.
        if (!parsedFault || (", " + supported + ", ").find(", " + faultName + ", ") == std::string::npos) {
            error = where + ": " + standIn + " cannot show the fault \"" + faultName + "\" (it can: " +
                    FaultsOf(standIn) + ")";
            return false;
        }
        parsed.faults.emplace_back(standIn, *parsedFault);
    }
    plan = std::move(parsed);
    return true;
}

bool SdkFaultPlan::Load(const std::string& path, SdkFaultPlan& plan, std::string& error) {
    constexpr uintmax_t kMaxFileBytes = 1024 * 1024;
    std::error_code status;
    // The error_code overloads do not throw. A missing path is no regular file, and a failed
    // file_size returns the largest uintmax_t, so both end in this branch. A file of exactly
    // 1,048,576 bytes still passes.
    if (!std::filesystem::is_regular_file(path, status) || std::filesystem::file_size(path, status) > kMaxFileBytes) {
        error = path + ": not a readable file of at most 1 MiB";
        return false;
    }
    std::ifstream stream(path, std::ios::binary);
    std::stringstream buffer;
    // Inserting a stream buffer that yields no characters sets the failbit, so an empty file ends
    // here and not as "not JSON".
    if (!stream || !(buffer << stream.rdbuf())) {
        error = path + ": cannot be read";
        return false;
    }
    if (!Parse(buffer.str(), plan, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace App
