/*
 * Simulates the mediation SDK with scripted answers. Initialize either schedules its answer or
 * parks the completion until CompleteInitialization, and both routes end in Answer, which updates
 * the state, writes the journal and calls back. The typed remote reads share FindRemote, so each
 * read is recorded whether or not a value exists.
 */
#include "sdk/admost/Admost.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "sdk/firebase/ReplyScheduler.h"
#include "sdk/faults/SdkFaults.h"
#include "sdk/journal/Journal.h"
#include "sdk/journal/RecentRecords.h"

namespace Sdk::Admost {

Admost::Admost(Engine::Runtime& runtime) : runtime_(runtime) {}

Admost& Admost::Instance() {
    return Engine::Runtime::Current().GetService<Admost>();
}

// Returns addresses of elements in calls_. Every remote read records a call too, so even a getter
// can invalidate them.
std::vector<const Admost::Call*> Admost::CallsNamed(std::string_view name) const {
    std::vector<const Call*> found;
    for (const Call& call : calls_) {
        if (call.name == name)
            found.push_back(&call);
    }
    return found;
}

void Admost::Record(Call call) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    if (call.config) {
        fields["androidAppId"] = Journal::Hidden(call.config->androidAppId);
        fields["childUser"] = call.config->childUser;
        fields["huaweiApp"] = call.config->huaweiApp;
        fields["userConsent"] = call.config->userConsent;
        fields["subjectToGDPR"] = call.config->subjectToGDPR;
        fields["subjectToCCPA"] = call.config->subjectToCCPA;
    }
    // An empty text is left out of the journal, though the stored Call still has it.
    if (!call.text.empty())
        fields["text"] = call.text;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), call.name, std::move(fields));
    calls_.push_back(std::move(call));
    KeepRecent(calls_);
}

void Admost::Initialize(const AdmostInitConfig& config, InitCompletion completion) {
    const SdkFaultBoard& faults = runtime_.GetService<SdkFaultBoard>();
    // When this throws, the start is neither recorded nor held.
    faults.ThrowIfTold(kJournalSource, "Initialize");
    Record({"Initialize", config, {}});
    if (holdInitialization_) {
        // A held start ignores the scripted result and delay. Turning the hold off later does not
        // release it; only CompleteInitialization does.
        held_.push_back(std::move(completion));
        return;
    }
    const bool failsToStart = faults.Has(kJournalSource, SdkFault::FailsToStart);
    // Success and message are settled now, so a later SetInitResult does not alter an answer
    // already on its way. A FailsToStart fault outranks the script: with initSuccess_ true the
    // answer is still false, with "initialization failed".
    const bool success = initSuccess_ && !failsToStart;
    const std::string message = failsToStart ? std::string("initialization failed") : initMessage_;
    faults.Answer(kJournalSource, initDelaySec_,
                  [this, completion, success, message] { Answer(completion, success, message); });
}

bool Admost::CompleteInitialization(bool success, const std::string& message) {
    if (held_.empty())
        return false;
    // The list is moved out before any completion runs, so a completion that calls Initialize
    // again while holding adds to a fresh held_ instead of changing the list being walked.
    std::vector<InitCompletion> held = std::move(held_);
    held_.clear();
    for (const InitCompletion& completion : held)
        Answer(completion, success, message);
    return true;
}

void Admost::Answer(const InitCompletion& completion, bool success, const std::string& message) {
    // Set before the completion runs, so that Initialized() is already true inside it. A failed
    // answer does not clear the flag, so a success followed by a failure leaves it true.
    if (success)
        initialized_ = true;
    nlohmann::ordered_json fields{{"success", success}};
    if (!message.empty())
        fields["message"] = message;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "InitializeAnswer", std::move(fields));
    if (completion)
        completion(success, message);
}

void Admost::SetUserId(const std::string& userId) {
    Record({"SetUserId", std::nullopt, userId});
    // An empty id still counts as set: UserId() then holds an empty string rather than nothing.
    userId_ = userId;
}

// Records the read under the getter's name with the key as its text, then returns a pointer into
// remoteValues_, or null for an unknown key. The pointer must not outlive a ClearRemoteValues; the
// getters copy the value out at once.
const Admost::RemoteValue* Admost::FindRemote(const std::string& key, const char* readName) {
    Record({readName, std::nullopt, key});
    auto it = remoteValues_.find(key);
    return it == remoteValues_.end() ? nullptr : &it->second;
}

int64_t Admost::GetRemoteConfigLong(const std::string& key, int64_t defaultValue) {
    const RemoteValue* value = FindRemote(key, "GetRemoteConfigLong");
    if (value != nullptr) {
        // Only a stored integer matches. A scripted 2.0 is a double, so the caller's default comes
        // back.
        if (const int64_t* number = std::get_if<int64_t>(value))
            return *number;
    }
    return defaultValue;
}

double Admost::GetRemoteConfigDouble(const std::string& key, double defaultValue) {
    const RemoteValue* value = FindRemote(key, "GetRemoteConfigDouble");
    if (value != nullptr) {
        if (const double* number = std::get_if<double>(value))
            return *number;
        // A stored 7 is returned as 7.0; integers beyond 2^53 may lose their last digits in the
        // conversion.
        if (const int64_t* whole = std::get_if<int64_t>(value))
            return static_cast<double>(*whole);
    }
    return defaultValue;
}

std::string Admost::GetRemoteConfigString(const std::string& key, const std::string& defaultValue) {
    const RemoteValue* value = FindRemote(key, "GetRemoteConfigString");
    if (value != nullptr) {
        // Numbers and flags are not turned into text, so a stored 5 gives the default and not "5".
        if (const std::string* text = std::get_if<std::string>(value))
            return *text;
    }
    return defaultValue;
}

bool Admost::GetRemoteConfigBool(const std::string& key, bool defaultValue) {
    const RemoteValue* value = FindRemote(key, "GetRemoteConfigBool");
    if (value != nullptr) {
        // An integer 1 or the text "true" does not count as a flag; both give the default.
        if (const bool* flag = std::get_if<bool>(value))
            return *flag;
    }
    return defaultValue;
}

}  // namespace Sdk::Admost
