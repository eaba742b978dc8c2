/*
 * Answers remote-setting reads from the Admost SDK, with the module's registered defaults as
 * fallbacks. Start-up waits for the Admost bridge under the initialization timeout and reports the
 * outcome through `initResult_`. A read looks up the key's default, converts it to the type that
 * the field kind calls for, passes it to the matching SDK getter and returns the answer as a kept
 * value. A default that cannot be converted throws, even if the SDK has a value of its own,
 * because the conversion runs before the SDK call.
 */
#include "modules/remoteconfig/admost/AdmostRemoteConfigService.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/util/Format.h"
#include "engine/util/StringUtil.h"
#include "engine/util/WholeNumber.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "framework/runtime/TimeoutManager.h"
#include "modules/admost/QZAdmostBridge.h"
#include "sdk/admost/Admost.h"

namespace CorvaneGames::QuellinModule::Services::Admost {
namespace {

using Pellmark::TimeoutManager;

// Throws in place of returning, so the switch branches that end in it need no result of their own.
[[noreturn]] void Unconvertible(const RemoteValue& value, const char* target) {
    throw std::invalid_argument("a " + std::string(Pellmark::KindName(value.Kind())) + " default cannot be read as " +
                                target);
}

int64_t RoundedToInt64(double number, const RemoteValue& value) {
    // The upper bound is 2^63 itself, shut out with >= because the largest int64 has no exact
    // double; -2^63 has one and stays allowed. NaN and infinities are stopped too, as casting any
    // of these to int64 is undefined.
    if (!std::isfinite(number) || number >= 9223372036854775808.0 || number < -9223372036854775808.0)
        Unconvertible(value, "a 64-bit integer");
    return static_cast<int64_t>(std::nearbyint(number));
}

}  // namespace

void AdmostRemoteConfigService::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, kServiceName,
                                        &AdmostRemoteConfigService::Inject, Pellmark::LoadOrder::kModules);
}

// Registers the adapter, which forwards the module's calls to this object.
void AdmostRemoteConfigService::RegisterToModule() {
    Quellin::RegisterService(kServiceName, adapter_);
}

// Gives a reference and not a copy, so GetValue searches the module's current defaults.
RemoteValueMap& AdmostRemoteConfigService::DefaultValues() {
    return Module().DefaultRemoteVariables();
}

// --- start-up ---

void AdmostRemoteConfigService::Initialize(Pellmark::SetResult setResult) {
    // Stored before anything is subscribed, because both the timeout and the bridge callback
    // report through it.
    initResult_ = std::move(setResult);
    // Without a TimeoutManager no time limit is set here, and start-up waits for the bridge alone.
    if (TimeoutManager* timeouts = TimeoutManager::Instance()) {
        timeouts->StartListeningForTimeout(std::string(TimeoutManager::InitializationContext),
                                           {this, &AdmostRemoteConfigService::OnTimeout});
    }
    // The listener goes first, so that a timeout does not report failure after the bridge's result
    // is passed on. The callback keeps `this`, so the service has to outlive the wait.
    AdmostBridge::QZAdmostBridge::Instance().WhenReady([this](Pellmark::InitializationResult result) {
        StopListening();
        initResult_(result);
    });
}

// Runs when the initialization context times out while the listener is still registered; it
// removes that listener before it reports the failure.
void AdmostRemoteConfigService::OnTimeout() {
    StopListening();
    Logger().Error("Timeout");
    initResult_(Pellmark::InitializationResult::FailedToInitialize);
}

// Has to name the same context and the same object and method as the registration in Initialize.
// Both outcomes of start-up come through here.
void AdmostRemoteConfigService::StopListening() {
    if (TimeoutManager* timeouts = TimeoutManager::Instance()) {
        timeouts->StopListeningForTimeout(std::string(TimeoutManager::InitializationContext),
                                          {this, &AdmostRemoteConfigService::OnTimeout});
    }
}

// --- reads ---

RemoteValue AdmostRemoteConfigService::GetValue(Engine::FieldKind type, const std::string& key) {
    RemoteValueMap& defaults = DefaultValues();
    auto found = defaults.find(key);
    // A key without a default is not asked of the SDK at all, since each getter below needs a
    // fallback; the caller gets a value of kind none.
    if (found == defaults.end()) {
        Logger().Error(key + " isn't in defaultValues dictionary. Returning\"default\"...");
        return RemoteValue();
    }
    const RemoteValue& fallback = found->second;
    Sdk::Admost::Admost& sdk = Sdk::Admost::Admost::Instance();
    switch (type) {
        case Engine::FieldKind::Int32: {
            // The SDK getter works in 64 bits, so the range is tested before narrowing: 3000000000
            // throws instead of wrapping to -1294967296.
            const int64_t number = sdk.GetRemoteConfigLong(key, ToInt64(fallback));
            if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
                throw std::out_of_range("Value of " + key + " does not fit a 32-bit integer: " + std::to_string(number));
            return static_cast<int32_t>(number);
        }
        case Engine::FieldKind::Int64:
        // An enumeration is answered as an int64 although it is kept as an int32.
        // RemoteSettingAccess::write still takes it, because ToInteger accepts either width and
        // tests the range.
        case Engine::FieldKind::Enum:
            return sdk.GetRemoteConfigLong(key, ToInt64(fallback));
        case Engine::FieldKind::Float:
            // The narrowing matters: a float field accepts a double only when it is exactly a
            // float, so 0.1 left as a double would be refused.
            return static_cast<float>(sdk.GetRemoteConfigDouble(key, ToDouble(fallback)));
        case Engine::FieldKind::Double:
            return sdk.GetRemoteConfigDouble(key, ToDouble(fallback));
        case Engine::FieldKind::Bool:
            return sdk.GetRemoteConfigBool(key, ToBool(fallback));
        // List and map fields also get plain text here. SetValue refuses text for them, so it has
        // to be written with SetJsonText.
        default:
            return sdk.GetRemoteConfigString(key, ToText(fallback));
    }
}

// --- conversions of the defaults ---

int64_t AdmostRemoteConfigService::ToInt64(const RemoteValue& value) {
    using Kind = Pellmark::KelmoValueKind;
    switch (value.Kind()) {
        // A none default counts as zero here, and likewise as 0.0, false or empty text in the
        // conversions below.
        case Kind::None:
            return 0;
        case Kind::Bool:
            return *value.Find<bool>() ? 1 : 0;
        case Kind::Int32:
            return *value.Find<int32_t>();
        case Kind::Int64:
            return *value.Find<int64_t>();
        case Kind::UInt64: {
            const uint64_t number = *value.Find<uint64_t>();
            if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                Unconvertible(value, "a 64-bit integer");
            return static_cast<int64_t>(number);
        }
        case Kind::Float:
            // Widening a float to double is exact, so one rounding helper serves both kinds.
            return RoundedToInt64(*value.Find<float>(), value);
        case Kind::Double:
            return RoundedToInt64(*value.Find<double>(), value);
        case Kind::Text: {
            const std::string text = Engine::StringUtil::Trim(*value.Find<std::string>());
            const std::optional<int64_t> number =
                Engine::WholeNumber::Parse<int64_t>(text, Engine::WholeNumber::Leading::SpaceAndPlus);
            // Text that does not parse throws; it does not fall back to 0 as a none value does.
            if (!number)
                Unconvertible(value, "a 64-bit integer");
            return *number;
        }
        default:
            Unconvertible(value, "a 64-bit integer");
    }
}

double AdmostRemoteConfigService::ToDouble(const RemoteValue& value) {
    using Kind = Pellmark::KelmoValueKind;
    switch (value.Kind()) {
        case Kind::None:
            return 0.0;
        case Kind::Bool:
            return *value.Find<bool>() ? 1.0 : 0.0;
        case Kind::Int32:
            return *value.Find<int32_t>();
        case Kind::Int64:
            return static_cast<double>(*value.Find<int64_t>());
        case Kind::UInt64:
            return static_cast<double>(*value.Find<uint64_t>());
        case Kind::Float:
            return *value.Find<float>();
        case Kind::Double:
            return *value.Find<double>();
        case Kind::Text: {
            const std::string text = Engine::StringUtil::Trim(*value.Find<std::string>());
            char* end = nullptr;
            const double number = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it cannot use, so "1.5x" ends before the x and
            // throws. Empty text needs its own test, because there the end pointer matches the end
            // of the text.
            if (text.empty() || end != text.c_str() + text.size())
                Unconvertible(value, "a floating number");
            return number;
        }
        default:
            Unconvertible(value, "a floating number");
    }
}

std::string AdmostRemoteConfigService::ToText(const RemoteValue& value) {
    using Kind = Pellmark::KelmoValueKind;
    switch (value.Kind()) {
        case Kind::None:
            return {};
        case Kind::Bool:
            // ToBool can read both words back, as it ignores case.
            return *value.Find<bool>() ? "True" : "False";
        case Kind::Int32:
            return std::to_string(*value.Find<int32_t>());
        case Kind::Int64:
            return std::to_string(*value.Find<int64_t>());
        case Kind::UInt64:
            return std::to_string(*value.Find<uint64_t>());
        case Kind::Float:
            return Engine::Format("{0}", *value.Find<float>());
        case Kind::Double:
            return Engine::Format("{0}", *value.Find<double>());
        case Kind::Text:
            return *value.Find<std::string>();
        // JSON converts to text only; the integer, floating and yes/no conversions throw for it.
        case Kind::Json:
            return value.Find<nlohmann::json>()->dump();
        default:
            Unconvertible(value, "text");
    }
}

bool AdmostRemoteConfigService::ToBool(const RemoteValue& value) {
    using Kind = Pellmark::KelmoValueKind;
    switch (value.Kind()) {
        case Kind::None:
            return false;
        case Kind::Bool:
            return *value.Find<bool>();
        case Kind::Int32:
            return *value.Find<int32_t>() != 0;
        case Kind::Int64:
            return *value.Find<int64_t>() != 0;
        case Kind::UInt64:
            return *value.Find<uint64_t>() != 0;
        case Kind::Float:
            // Any number other than zero is true, so 0.1 gives true and is not rounded first.
            return *value.Find<float>() != 0.0f;
        case Kind::Double:
            return *value.Find<double>() != 0.0;
        case Kind::Text: {
            // Only the two words count, in any case and with white space around them: " TRUE " is
            // true, while the text "1" throws although the number 1 gives true.
            const std::string text = Engine::StringUtil::Trim(*value.Find<std::string>());
            if (Engine::StringUtil::EqualsIgnoreCase(text, "true"))
                return true;
            if (Engine::StringUtil::EqualsIgnoreCase(text, "false"))
                return false;
            Unconvertible(value, "yes/no");
        }
        default:
            Unconvertible(value, "yes/no");
    }
}

}  // namespace CorvaneGames::QuellinModule::Services::Admost
