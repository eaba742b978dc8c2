#include "sdk/faults/SdkFaults.h"

#include <algorithm>
#include <thread>

#include "engine/core/Runtime.h"
#include "sdk/firebase/ReplyScheduler.h"

namespace Sdk {
namespace {

struct FaultName {
    SdkFault fault;
    std::string_view name;
};

// Naming, parsing and listing all read this table: a fault left out would be named "unknown", fail
// to parse and be absent from AllSdkFaults(), whose order is the order here.
constexpr FaultName kNames[] = {
    {SdkFault::NeverAnswers, "never-answers"},
    {SdkFault::AnswersLate, "answers-late"},
    {SdkFault::FailsToStart, "fails-to-start"},
    {SdkFault::NoFill, "no-fill"},
    {SdkFault::LoadError, "load-error"},
    {SdkFault::ShowError, "show-error"},
    {SdkFault::CallbackOffMainThread, "callback-off-main-thread"},
    {SdkFault::ThrowsFromCall, "throws"},
};

}  // namespace

std::string_view SdkFaultName(SdkFault fault) {
    for (const FaultName& entry : kNames) {
        if (entry.fault == fault) return entry.name;
    }
    return "unknown";
}

// The match is exact, case included: "no-fill" gives NoFill, "No-Fill" gives nullopt.
std::optional<SdkFault> ParseSdkFault(std::string_view name) {
    for (const FaultName& entry : kNames) {
        if (entry.name == name) return entry.fault;
    }
    return std::nullopt;
}

const std::vector<SdkFault>& AllSdkFaults() {
    static const std::vector<SdkFault> all = [] {
        std::vector<SdkFault> faults;
        for (const FaultName& entry : kNames) faults.push_back(entry.fault);
        return faults;
    }();
    return all;
}

SdkFaultBoard::SdkFaultBoard(Engine::Runtime& runtime) : runtime_(runtime) {}

SdkFaultBoard& SdkFaultBoard::Instance() { return Engine::Runtime::Current().GetService<SdkFaultBoard>(); }

const std::vector<std::pair<std::string, std::vector<SdkFault>>>& SdkFaultBoard::Capabilities() {
    using F = SdkFault;
    static const std::vector<std::pair<std::string, std::vector<SdkFault>>> capabilities = {
        {"Admost", {F::NeverAnswers, F::AnswersLate, F::FailsToStart, F::CallbackOffMainThread, F::ThrowsFromCall}},
        {"Firebase", {F::NeverAnswers, F::AnswersLate, F::FailsToStart, F::CallbackOffMainThread, F::ThrowsFromCall}},
        {"FirebaseRemoteConfig",
         {F::NeverAnswers, F::AnswersLate, F::FailsToStart, F::CallbackOffMainThread, F::ThrowsFromCall}},
        {"OnlineServices", {F::NeverAnswers, F::FailsToStart, F::ThrowsFromCall}},
        {"Adjust", {F::NeverAnswers, F::AnswersLate, F::CallbackOffMainThread, F::ThrowsFromCall}},
        {"AppLovinMax",
         {F::NeverAnswers, F::AnswersLate, F::FailsToStart, F::NoFill, F::LoadError, F::ShowError,
          F::CallbackOffMainThread, F::ThrowsFromCall}},
        {"Facebook", {F::NeverAnswers, F::AnswersLate, F::FailsToStart, F::CallbackOffMainThread, F::ThrowsFromCall}},
        {"AdvertisingId", {F::NeverAnswers, F::AnswersLate, F::FailsToStart, F::ThrowsFromCall}},
        {"FirebaseAnalytics", {F::ThrowsFromCall}},
        {"AndroidNotifications", {F::FailsToStart, F::ThrowsFromCall}},
        {"Vibration", {F::FailsToStart, F::ThrowsFromCall}},
    };
    return capabilities;
}

bool SdkFaultBoard::Supports(std::string_view standIn, SdkFault fault) {
    for (const auto& [name, faults] : Capabilities()) {
        if (name == standIn) return std::find(faults.begin(), faults.end(), fault) != faults.end();
    }
    return false;
}

void SdkFaultBoard::Set(std::string_view standIn, SdkFault fault) { faults_.emplace(std::string(standIn), fault); }

// Asking has an effect despite the const: a hit counts as shown. Ask only where the fault is then
// acted on.
bool SdkFaultBoard::Has(std::string_view standIn, SdkFault fault) const {
    auto key = std::make_pair(std::string(standIn), fault);
    if (faults_.count(key) == 0) return false;
    shown_.insert(std::move(key));
    return true;
}

bool SdkFaultBoard::Shown(std::string_view standIn, SdkFault fault) const {
    return shown_.count(std::make_pair(std::string(standIn), fault)) != 0;
}

void SdkFaultBoard::ThrowIfTold(std::string_view standIn, std::string_view call) const {
    // For Facebook's Init the message reads "Facebook.Init failed (told to throw)".
    if (Has(standIn, SdkFault::ThrowsFromCall))
        throw SdkCallError(std::string(standIn) + "." + std::string(call) + " failed (told to throw)");
}

void SdkFaultBoard::Answer(std::string_view standIn, double delaySec, std::function<void()> reply) const {
    // The reply is discarded without running. Returning here also leaves AnswersLate unmarked by
    // this call when both are set.
    if (Has(standIn, SdkFault::NeverAnswers)) return;
    // The larger value wins, so the fault can lengthen a delay but not shorten it.
    if (Has(standIn, SdkFault::AnswersLate)) delaySec = std::max(delaySec, kLateAnswerSec);
    if (Has(standIn, SdkFault::CallbackOffMainThread)) {
        // The answer runs on a thread of its own; the frame that delivers it waits for it to end.
        reply = [inner = std::move(reply)] {
            // The join keeps replies in order and must come before worker is destroyed, or the
            // program terminates. Since the delivering thread is blocked meanwhile, a reply that
            // waits for that thread would hang, and an exception escaping the reply ends the
            // process.
            std::thread worker(inner);
            worker.join();
        };
    }
    runtime_.GetService<ReplyScheduler>().After(delaySec, std::move(reply));
}

}  // namespace Sdk
