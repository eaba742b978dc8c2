/*
 * Sends game events to Firebase Analytics once the Firebase bridge is up. Initialize waits for the
 * bridge and for the shared initialisation time-out, and OnBridgeInitialized or OnTimeout reports
 * the outcome through resultCallback_. The event senders end in SendEvent when they have fixed
 * parameters, in SendPlainEvent when they have none, or in the body of SendCustom, and each of
 * these hands its work to WhenInitialized. There ValidateExtraParameters turns the caller's typed
 * extras into Firebase parameters and a debug text; the event is logged first, the text after it.
 */
#include "modules/analytics/firebase/FirebaseAnalyticsService.h"

#include <any>
#include <utility>

#include "engine/util/Format.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "framework/runtime/TimeoutManager.h"
#include "modules/analytics/BriskoUtility.h"
#include "modules/firebase/QZFirebaseBridge.h"
#include "sdk/adjust/Adjust.h"

namespace CorvaneGames::BriskoModule::Services::Firebase {

using Pellmark::InitializationResult;
using Pellmark::TimeoutManager;
using Sdk::Firebase::Parameter;
namespace Names = Sdk::Firebase;

namespace {

// A string is returned as it stands, and other types go through Format. std::decay_t strips const
// and the reference from the visited type; without it the comparison with std::string would not
// match and strings would take the Format branch.
std::string ParameterText(const Parameter& parameter) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else
                return Engine::Format("{0}", value);
        },
        parameter.value);
}

}  // namespace

// Runs Inject after the first scene, whereas the engine adapter registers before it.
void FirebaseAnalyticsService::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::AfterFirstScene, "FirebaseAnalyticsService",
                                        &FirebaseAnalyticsService::Inject,
                                        Pellmark::LoadOrder::kAnalyticsAfterScene);
}

void FirebaseAnalyticsService::RegisterToModule() {
    Brisko::RegisterService(*this);
}

void FirebaseAnalyticsService::Initialize(Pellmark::SetResult setResult) {
    // Stored first, because the time-out listener and the bridge action both report through it.
    resultCallback_ = std::move(setResult);
    // Listening starts before the bridge is asked: should the bridge run the action at once, the
    // stop in OnBridgeInitialized has to find the listener already in place. Without a
    // TimeoutManager no time limit is set here and the start-up depends on the bridge alone.
    if (TimeoutManager* timeouts = TimeoutManager::Instance()) {
        timeouts->StartListeningForTimeout(std::string(TimeoutManager::InitializationContext),
                                           {this, &FirebaseAnalyticsService::OnTimeout});
    }
    FirebaseModule::QZFirebaseBridge::Instance().WhenInitialized([this] { OnBridgeInitialized(); });
}

void FirebaseAnalyticsService::OnBridgeInitialized() {
    // Stops with the same context, object and method that Initialize registered, so that the
    // time-out does not report a failure after the bridge has come up.
    if (TimeoutManager* timeouts = TimeoutManager::Instance()) {
        timeouts->StopListeningForTimeout(std::string(TimeoutManager::InitializationContext),
                                          {this, &FirebaseAnalyticsService::OnTimeout});
    }
    Sdk::Firebase::FirebaseAnalytics& analytics = Sdk::Firebase::FirebaseAnalytics::Instance();
    // The Adjust id is read once, at this moment, and set before collection is switched on, so
    // that it is in place when collecting starts.
    analytics.SetUserId(Sdk::Adjust::Adjust::Instance().Adid());
    analytics.SetAnalyticsCollectionEnabled(true);
    // Reported last, so that whatever the result releases finds the user id and the collection
    // switch already set.
    resultCallback_(InitializationResult::Initialized);
}

// Does not withdraw the action that Initialize gave to the bridge; it only reports the failure.
void FirebaseAnalyticsService::OnTimeout() {
    Logger().Info("Initialization timeout!");
    resultCallback_(InitializationResult::FailedToInitialize);
}

// Appends to the list and leaves what is already there, so fixed entries stay in front. The
// returned text is for the debug log. A rejected entry costs only itself: the others are still
// converted, and the event is still sent.
std::string FirebaseAnalyticsService::ValidateExtraParameters(const ExtraParameters& extraParameters,
                                                              std::vector<Parameter>& parameters) {
    std::string text;
    if (!extraParameters)
        return text;
    for (const auto& [key, value] : *extraParameters) {
        // For a value that holds nothing this is typeid(void), so the type may be read before the
        // check below.
        const std::type_info& type = value.type();
        // Types are compared exactly, without conversion: a bool, a short or a const char* matches
        // no branch and ends in the error below.
        if (!value.has_value()) {
            // falls through to the error below
        } else if (type == typeid(int32_t)) {
            const int32_t v = std::any_cast<int32_t>(value);
            // Widened to the 64-bit form that the integer branches share.
            parameters.emplace_back(key, static_cast<int64_t>(v));
            text = Engine::Format("{0}[{1}, {2}\n]", text, key, v);
            continue;
        } else if (type == typeid(float)) {
            const float v = std::any_cast<float>(value);
            // Widening keeps the float's own value, not its decimal spelling: 0.1f is stored as
            // about 0.10000000149.
            parameters.emplace_back(key, static_cast<double>(v));
            text = Engine::Format("{0}[{1}, {2}\n]", text, key, v);
            continue;
        } else if (type == typeid(long) || type == typeid(long long)) {
            // long and long long are distinct types even where both have 64 bits, and any_cast
            // throws unless the type matches exactly. Each is therefore read as what it is and
            // then cast.
            const int64_t v = type == typeid(long) ? static_cast<int64_t>(std::any_cast<long>(value))
                                                   : static_cast<int64_t>(std::any_cast<long long>(value));
            parameters.emplace_back(key, v);
            text = Engine::Format("{0}[{1}, {2}]\n", text, key, v);
            continue;
        } else if (type == typeid(std::string)) {
            // Read by reference, so the text is not copied out of the map first.
            const std::string& v = std::any_cast<const std::string&>(value);
            parameters.emplace_back(key, v);
            text += "[" + key + ", " + v + "]\n";
            continue;
        } else if (type == typeid(double)) {
            const double v = std::any_cast<double>(value);
            parameters.emplace_back(key, v);
            text = Engine::Format("{0}[{1}, {2}]\n", text, key, v);
            continue;
        } else if (type == typeid(unsigned long) || type == typeid(unsigned long long)) {
            const uint64_t raw = type == typeid(unsigned long)
                                     ? static_cast<uint64_t>(std::any_cast<unsigned long>(value))
                                     : static_cast<uint64_t>(std::any_cast<unsigned long long>(value));
            // Values up to 9223372036854775807 are kept; larger ones turn negative,
            // 18446744073709551615 into -1. The warning is logged in both cases.
            const int64_t v = static_cast<int64_t>(raw);
            Logger().Warning("Parameter " + key + " is ulong. Casted to long");
            parameters.emplace_back(key, v);
            text = Engine::Format("{0}[{1}, {2}]\n", text, key, v);
            continue;
        } else if (type == typeid(uint32_t)) {
            // Passes through a signed 32-bit value, so numbers above 2147483647 turn negative:
            // 3000000000 becomes -1294967296, and that is what is stored and shown.
            const int32_t v = static_cast<int32_t>(std::any_cast<uint32_t>(value));
            Logger().Warning("Parameter " + key + " is uint. Casted to int");
            parameters.emplace_back(key, static_cast<int64_t>(v));
            text = Engine::Format("{0}[{1}, {2}]\n", text, key, v);
            continue;
        }
        // Reached only when no branch matched, as each matching one ends in continue.
        Logger().Error("Parameter " + key +
                       " isn't int, float, long, double or string. Thus it won't be sent");
    }
    return text;
}

// The operation and event name are kept as bare pointers until the event runs, so they must
// outlive the wait; the callers pass literals and SDK constants. The last flag shapes just the
// debug text and is set by the two senders that have a single fixed parameter.
void FirebaseAnalyticsService::SendEvent(const char* operation, const char* eventName,
                                         std::vector<Parameter> fixed, ExtraParameters extraParameters,
                                         bool singleEntryWithoutBreak) {
    WhenInitialized(
        [this, operation, eventName, fixed = std::move(fixed), extraParameters = std::move(extraParameters),
         singleEntryWithoutBreak] {
            // A copy is needed because captured values are const in this lambda and the extras
            // have to be appended. An extra with the same key as a fixed entry does not replace
            // it: both end up in the list.
            std::vector<Parameter> parameters = fixed;
            std::string text = std::string(operation) + " (" + eventName + ")\n" + "Parameters:\n";
            for (const Parameter& parameter : fixed) {
                text += parameter.name + ": " + ParameterText(parameter);
                // With the flag set, the first extra follows on the same line: for level 5 the
                // entry ends in ": 5" and the extra's "[" comes right after it.
                if (!singleEntryWithoutBreak)
                    text += "\n";
            }
            text += ValidateExtraParameters(extraParameters, parameters);
            Sdk::Firebase::FirebaseAnalytics::Instance().LogEvent(eventName, parameters);
            Logger().Debug(text);
        },
        operation);
}

void FirebaseAnalyticsService::SendPlainEvent(const char* operation, const char* eventName,
                                              ExtraParameters extraParameters) {
    WhenInitialized(
        [this, operation, eventName, extraParameters = std::move(extraParameters)] {
            Sdk::Firebase::FirebaseAnalytics& analytics = Sdk::Firebase::FirebaseAnalytics::Instance();
            // Absent extras use the LogEvent overload without a list. Extras that are present,
            // even without entries, take the path below and log with a list that may be empty.
            if (!extraParameters) {
                analytics.LogEvent(eventName);
                Logger().Debug(std::string(operation) + " (" + eventName + ")");
                return;
            }
            std::vector<Parameter> parameters;
            // This call fills the list as well as building the text, so it has to stay ahead of
            // LogEvent.
            const std::string extraText = ValidateExtraParameters(extraParameters, parameters);
            analytics.LogEvent(eventName, parameters);
            Logger().Debug(std::string(operation) + " (" + eventName + "\n" + "Parameters:\n" + extraText +
                           ")");
        },
        operation);
}

// The name is owned as a std::string here, since it comes from the caller and not from a constant
// as in SendEvent.
void FirebaseAnalyticsService::SendCustom(std::string eventName, ExtraParameters parameters) {
    WhenInitialized(
        [this, eventName = std::move(eventName), parameters = std::move(parameters)] {
            // Checked when the event runs, ahead of the token lookup; an empty name ends in the
            // error and no event is logged.
            if (eventName.empty()) {
                Logger().Error("eventName is invalid!");
                return;
            }
            // A token found for this service's interface takes precedence over the caller's name.
            // The lookup happens when the event runs, not when SendCustom is called.
            const std::string name =
                BriskoUtility::GetToken<IFirebaseAnalyticsService>(eventName).value_or(eventName);
            std::vector<Parameter> list;
            const std::string extraText = ValidateExtraParameters(parameters, list);
            // Logs with the list even when it is empty, where SendPlainEvent would pick the
            // overload without one.
            Sdk::Firebase::FirebaseAnalytics::Instance().LogEvent(name, list);
            Logger().Debug("SendCustom; Parameters:\n" + extraText);
        },
        "SendCustom");
}

void FirebaseAnalyticsService::SendAppOpen(ExtraParameters extraParameters) {
    SendPlainEvent("SendAppOpen", Names::Events::kAppOpen, std::move(extraParameters));
}

// The names shift on the way: sdkSource becomes the ad platform, networkName the ad source and
// adUnitId the ad unit name. Five of the arguments are strings, so a swapped pair would still
// compile.
void FirebaseAnalyticsService::SendAdImpression(double revenue, std::string networkName, std::string adUnitId,
                                                std::string adFormat, std::string sdkSource,
                                                std::string currency, ExtraParameters extraParameters) {
    SendEvent("SendAdImpression", Names::Events::kAdImpression,
              {{Names::Parameters::kAdPlatform, std::move(sdkSource)},
               {Names::Parameters::kAdSource, std::move(networkName)},
               {Names::Parameters::kAdUnitName, std::move(adUnitId)},
               {Names::Parameters::kAdFormat, std::move(adFormat)},
               {Names::Parameters::kValue, revenue},
               {Names::Parameters::kCurrency, std::move(currency)}},
              std::move(extraParameters));
}

// Keeps the amount in its own type, so an int64_t goes out as a whole number and a double with its
// fraction. The two overloads below instantiate it, one for each type.
template <class TAmount>
void FirebaseAnalyticsService::SendEarn(std::string currency, TAmount amount,
                                        ExtraParameters extraParameters) {
    SendEvent(
        "SendEarnVirtualCurrency", Names::Events::kEarnVirtualCurrency,
        {{Names::Parameters::kVirtualCurrencyName, std::move(currency)}, {Names::Parameters::kValue, amount}},
        std::move(extraParameters));
}

void FirebaseAnalyticsService::SendEarnVirtualCurrency(std::string currency, int64_t amount,
                                                       ExtraParameters extraParameters) {
    SendEarn(std::move(currency), amount, std::move(extraParameters));
}

void FirebaseAnalyticsService::SendEarnVirtualCurrency(std::string currency, double amount,
                                                       ExtraParameters extraParameters) {
    SendEarn(std::move(currency), amount, std::move(extraParameters));
}

void FirebaseAnalyticsService::SendLevelStart(std::string levelName, ExtraParameters extraParameters) {
    SendEvent("SendLevelStart", Names::Events::kLevelStart,
              {{Names::Parameters::kLevelName, std::move(levelName)}}, std::move(extraParameters),
              /*singleEntryWithoutBreak=*/true);
}

// The outcome is sent as the text "True" or "False", not as a number, so whatever reads the event
// has to match that spelling.
void FirebaseAnalyticsService::SendLevelEnd(std::string levelName, bool success,
                                            ExtraParameters extraParameters) {
    SendEvent("SendLevelEnd", Names::Events::kLevelEnd,
              {{Names::Parameters::kLevelName, std::move(levelName)},
               {Names::Parameters::kSuccess, success ? "True" : "False"}},
              std::move(extraParameters));
}

void FirebaseAnalyticsService::SendLevelUp(int64_t level, ExtraParameters extraParameters) {
    SendEvent("SendLevelUp", Names::Events::kLevelUp, {{Names::Parameters::kLevel, level}},
              std::move(extraParameters), /*singleEntryWithoutBreak=*/true);
}

// Logs the same event as the overload above, with the character as a second parameter; with two
// fixed entries the debug text puts each on its own line.
void FirebaseAnalyticsService::SendLevelUp(int64_t level, std::string character,
                                           ExtraParameters extraParameters) {
    SendEvent("SendLevelUp", Names::Events::kLevelUp,
              {{Names::Parameters::kLevel, level}, {Names::Parameters::kCharacter, std::move(character)}},
              std::move(extraParameters));
}

// The class comes first in the arguments but second in the list. Both are strings, so a mix-up
// would go unnoticed by the compiler.
void FirebaseAnalyticsService::SendScreenView(std::string screenClass, std::string screenName,
                                              ExtraParameters extraParameters) {
    SendEvent("SendScreenView", Names::Events::kScreenView,
              {{Names::Parameters::kScreenName, std::move(screenName)},
               {Names::Parameters::kScreenClass, std::move(screenClass)}},
              std::move(extraParameters));
}

// Works like SendEarn with an item name added. The currency is the first argument, while the list
// starts with the item.
template <class TAmount>
void FirebaseAnalyticsService::SendSpend(std::string currency, std::string itemName, TAmount amount,
                                         ExtraParameters extraParameters) {
    SendEvent("SendSpendVirtualCurrency", Names::Events::kSpendVirtualCurrency,
              {{Names::Parameters::kItemName, std::move(itemName)},
               {Names::Parameters::kVirtualCurrencyName, std::move(currency)},
               {Names::Parameters::kValue, amount}},
              std::move(extraParameters));
}

void FirebaseAnalyticsService::SendSpendVirtualCurrency(std::string currency, std::string itemName,
                                                        int64_t amount, ExtraParameters extraParameters) {
    SendSpend(std::move(currency), std::move(itemName), amount, std::move(extraParameters));
}

void FirebaseAnalyticsService::SendSpendVirtualCurrency(std::string currency, std::string itemName,
                                                        double amount, ExtraParameters extraParameters) {
    SendSpend(std::move(currency), std::move(itemName), amount, std::move(extraParameters));
}

void FirebaseAnalyticsService::SendTutorialBegin(ExtraParameters extraParameters) {
    SendPlainEvent("SendTutorialBegin", Names::Events::kTutorialBegin, std::move(extraParameters));
}

// Goes out as the tutorial-complete event, while the debug text keeps the sender's own name.
void FirebaseAnalyticsService::SendTutorialEnd(ExtraParameters extraParameters) {
    SendPlainEvent("SendTutorialEnd", Names::Events::kTutorialComplete, std::move(extraParameters));
}

}  // namespace CorvaneGames::BriskoModule::Services::Firebase
