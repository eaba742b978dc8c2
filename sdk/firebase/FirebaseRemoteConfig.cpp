/*
 * Plays a remote configuration service whose values move through three maps: server_ is copied to
 * fetched_ by a fetch, and fetched_ to active_ by an activation. The four asynchronous operations
 * share Answer, which counts, journals and schedules them, and they change state only when their
 * reply carries no error. GetValue reads active_ first and then defaults_, and ConfigValue
 * converts the stored text at each read.
 */
#include "sdk/firebase/FirebaseRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/util/Format.h"
#include "engine/util/WholeNumber.h"
#include "sdk/firebase/ReplyScheduler.h"
#include "sdk/faults/SdkFaults.h"
#include "sdk/journal/Journal.h"

namespace Sdk::Firebase {
namespace {

// Indexed by Operation, so the order must match the enum; the same index selects the entry in
// scripts_ and calls_.
constexpr const char* kOperationNames[] = {"SetConfigSettings", "SetDefaults", "Fetch", "Activate"};

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    const std::string lower = Lower(text);
    return lower == "true" || lower == "1" || lower == "yes" || lower == "y" || lower == "on";
}

int64_t ConfigValue::LongValue() const {
    if (text.empty())
        return 0;
    // A whole number (out-of-range digits clamp to the type's range); any other text reads as a decimal.
    const auto integral = Engine::WholeNumber::Read<int64_t>(text, Engine::WholeNumber::Leading::SpaceAndPlus);
    // The integer is taken only if it uses up the whole text. "12.7" stops at the point, falls
    // through to the decimal reading and gives 12; "1e3" gives 1000 the same way.
    if (integral.used != 0 && integral.used == text.size())
        return integral.value;
    // A decimal is cut towards zero; one beyond the 64-bit range clamps to it, and not-a-number reads as 0.
    const double decimal = DoubleValue();
    if (std::isnan(decimal))
        return 0;
    // As a double this literal rounds up to 2^63, one past the largest int64_t. Hence >=: casting
    // such a value would be undefined behaviour.
    if (decimal >= 9223372036854775807.0)
        return std::numeric_limits<int64_t>::max();
    if (decimal <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(decimal);
}

double ConfigValue::DoubleValue() const {
    if (text.empty())
        return 0.0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // No character used means no number. Text after a number is ignored, so "3.5x" reads 3.5.
    return end == text.c_str() ? 0.0 : value;
}

FirebaseRemoteConfig::FirebaseRemoteConfig(Engine::Runtime& runtime) : runtime_(runtime) {}

FirebaseRemoteConfig& FirebaseRemoteConfig::Instance() {
    return Engine::Runtime::Current().GetService<FirebaseRemoteConfig>();
}

std::string FirebaseRemoteConfig::DefaultText(const DefaultValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time for each alternative; int64_t and double are
            // the ones that reach Format. No value and empty text both end up as an empty string.
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return Engine::Format("{0}", v);
        },
        value);
}

// The script stays in force for every later call of the operation until it is replaced.
void FirebaseRemoteConfig::ScriptOperation(Operation operation, double delaySec, std::string error) {
    scripts_[static_cast<size_t>(operation)] = Script{delaySec, std::move(error)};
}

void FirebaseRemoteConfig::Answer(Operation operation, std::function<void(const std::string& error)> reply) {
    const size_t index = static_cast<size_t>(operation);
    // Counted and journaled before the throw check, so a call told to throw still shows up as a
    // request, though no answer follows.
    ++calls_[index];
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), kOperationNames[index]);
    const SdkFaultBoard& faults = runtime_.GetService<SdkFaultBoard>();
    faults.ThrowIfTold(kJournalSource, kOperationNames[index]);
    // Works on a copy: the fault's message does not stick to the script, and a pending answer is
    // not changed by later scripting. A scripted error takes precedence over the fault's message.
    Script script = scripts_[index];
    if (faults.Has(kJournalSource, SdkFault::FailsToStart) && script.error.empty())
        script.error = "the remote configuration service is unavailable";
    faults.Answer(kJournalSource, script.delaySec, [this, index, script, reply] {
        nlohmann::ordered_json fields = {{"operation", kOperationNames[index]},
                                         {"success", script.error.empty()}};
        if (!script.error.empty())
            fields["error"] = script.error;
        runtime_.GetService<Journal>().Record(std::string(kJournalSource), "Answer", std::move(fields));
        reply(script.error);
    });
}

void FirebaseRemoteConfig::SetConfigSettingsAsync(ConfigSettings settings, Completion completion) {
    Answer(Operation::SetConfigSettings, [this, settings, completion](const std::string& error) {
        if (error.empty())
            settings_ = settings;
        if (completion)
            completion(error);
    });
}

void FirebaseRemoteConfig::SetDefaultsAsync(std::map<std::string, DefaultValue> defaults,
                                            Completion completion) {
    // Converted during the call, so the reply only has to store finished texts.
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : defaults)
        texts[key] = DefaultText(value);
    Answer(Operation::SetDefaults, [this, texts = std::move(texts), completion](const std::string& error) {
        // Replaces the whole map instead of merging: defaults {a, b} followed by {b, c} leave b
        // and c.
        if (error.empty())
            defaults_ = texts;
        if (completion)
            completion(error);
    });
}

// The cache expiration is ignored; each fetch that succeeds copies the server's values anew.
void FirebaseRemoteConfig::FetchAsync(uint64_t, Completion completion) {
    Answer(Operation::Fetch, [this, completion](const std::string& error) {
        if (error.empty()) {
            // The server map is read when the answer runs, so values set between request and
            // answer are included.
            fetched_ = server_;
            hasFetched_ = true;
        }
        if (completion)
            completion(error);
    });
}

void FirebaseRemoteConfig::ActivateAsync(ActivateCompletion completion) {
    Answer(Operation::Activate, [this, completion](const std::string& error) {
        bool activated = false;
        // Activating before any successful fetch succeeds with activated false. After one,
        // activated tells whether the values differ: fetching and activating a=1 twice reports
        // true, then false.
        if (error.empty() && hasFetched_) {
            activated = active_ != fetched_;
            active_ = fetched_;
        }
        if (completion)
            completion(activated, error);
    });
}

ConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) const {
    // Presence of the key decides, not its text: an empty remote text still hides a default.
    if (auto found = active_.find(key); found != active_.end())
        return {found->second, ValueSource::Remote};
    if (auto found = defaults_.find(key); found != defaults_.end())
        return {found->second, ValueSource::Default};
    return {};
}

}  // namespace Sdk::Firebase
