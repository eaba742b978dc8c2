/*
 * Plays the part of an ad mediation SDK without showing ads: calls are recorded, and answers come
 * back as events with scripted or fault-driven results. Load and show requests go through Record,
 * then Load or Show, which put a reply on ReplyScheduler; the reply picks an outcome and calls the
 * Deliver methods. Those build an AdInfo or ErrorInfo, some update ready_, and they invoke the
 * handlers through Raise, which chooses the thread. With autoAnswer_ off no such reply is
 * scheduled, and events come from direct calls to the Deliver methods.
 */
#include "sdk/applovin/MaxSdk.h"

#include <algorithm>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/util/Format.h"
#include "sdk/faults/SdkFaults.h"
#include "sdk/firebase/ReplyScheduler.h"
#include "sdk/journal/Journal.h"
#include "sdk/journal/RecentRecords.h"

namespace Sdk::AppLovin {
namespace {

// These labels end up in AdInfo::adFormat, so code comparing the format needs the short forms: an
// interstitial is "INTER", not "INTERSTITIAL".
const char* FormatLabel(MaxSdk::AdKind kind) {
    switch (kind) {
        case MaxSdk::AdKind::Banner:
            return "BANNER";
        case MaxSdk::AdKind::Interstitial:
            return "INTER";
        case MaxSdk::AdKind::Rewarded:
            return "REWARDED";
        case MaxSdk::AdKind::AppOpen:
            return "APPOPEN";
    }
    return "BANNER";
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

// The SDK's error codes for the faults it can be told to show.
constexpr int kNoFillCode = 204;
constexpr int kNetworkErrorCode = -1000;
// Used for the ShowError fault; a show that fails for another reason carries the script's
// displayErrorCode.
constexpr int kDisplayFailedCode = -4205;

}  // namespace

// The text opens with "MediatedNetworkInfo", not the type's name, so code that searches for it
// must use that word.
std::string AdInfo::ToString() const {
    return "[MediatedNetworkInfo adUnitIdentifier: " + adUnitIdentifier + ", adFormat: " + adFormat +
           ", networkName: " + networkName + ", placement: " + placement + ", creativeIdentifier: " +
           creativeIdentifier + ", revenue: " + Engine::Format("{0}", revenue) + "]";
}

std::string ErrorInfo::ToString() const {
    return "[ErrorInfo code: " + std::to_string(code) + ", message: " + message + "]";
}

std::string Reward::ToString() const {
    return "Reward: " + std::to_string(amount) + " " + label;
}

// Unknown shares the final return with values outside the enum, so the result is never empty.
std::string_view ConsentDialogStateName(ConsentDialogState state) {
    switch (state) {
        case ConsentDialogState::Applies:
            return "Applies";
        case ConsentDialogState::DoesNotApply:
            return "DoesNotApply";
        case ConsentDialogState::Unknown:
            break;
    }
    return "Unknown";
}

// Sums the handlers over the ten events of one ad kind. An event added to AdCallbacks has to be
// added here too, or its handlers go uncounted.
size_t AdCallbacks::HandlerCount() const {
    return OnAdLoaded.Count() + OnAdLoadFailed.Count() + OnAdDisplayed.Count() + OnAdDisplayFailed.Count() +
           OnAdClicked.Count() + OnAdHidden.Count() + OnAdRevenuePaid.Count() + OnAdReceivedReward.Count() +
           OnAdExpanded.Count() + OnAdCollapsed.Count();
}

MaxSdk::MaxSdk(Engine::Runtime& runtime) : runtime_(runtime) {
    configuration_.isSuccessfullyInitialized = false;
}

MaxSdk& MaxSdk::Instance() {
    return Engine::Runtime::Current().GetService<MaxSdk>();
}

// Returns the group itself, not a copy, so handlers added through the reference are the ones the
// Deliver methods invoke. A value outside the enum falls back to Banner.
AdCallbacks& MaxSdk::Callbacks(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return Banner;
        case AdKind::Interstitial:
            return Interstitial;
        case AdKind::Rewarded:
            return Rewarded;
        case AdKind::AppOpen:
            return AppOpen;
    }
    return Banner;
}

// Keeps two forms of a call: the journal entry hides the ad unit id and the SDK key, while calls_
// holds the values as given.
void MaxSdk::Record(std::string name, std::string adUnitIdentifier, std::vector<std::string> arguments) {
    // The journal is written to a file: the SDK key and the unit ids appear there only as "given, N characters".
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    if (!adUnitIdentifier.empty())
        fields["adUnitIdentifier"] = Journal::Hidden(adUnitIdentifier);
    if (!arguments.empty()) {
        // The test is on the recorded name, so SetSdkKey must go on passing exactly this text;
        // under another name the key would reach the journal in full.
        if (name == "SetSdkKey") {
            fields["arguments"] = std::vector<std::string>{Journal::Hidden(arguments.front())};
        } else {
            fields["arguments"] = arguments;
        }
    }
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), name, std::move(fields));
    // The strings are moved only here, after the journal has used them.
    calls_.push_back({std::move(name), std::move(adUnitIdentifier), std::move(arguments)});
    KeepRecent(calls_);
}

// The pointers refer to elements of calls_, so use them before a further SDK call is recorded,
// since Record changes the list.
std::vector<const MaxSdk::Call*> MaxSdk::CallsNamed(std::string_view name) const {
    std::vector<const Call*> found;
    for (const Call& call : calls_) {
        if (call.name == name)
            found.push_back(&call);
    }
    return found;
}

std::vector<std::string> MaxSdk::CallNames() const {
    std::vector<std::string> names;
    for (const Call& call : calls_)
        names.push_back(call.name);
    return names;
}

// --- settings and start ---

void MaxSdk::SetVerboseLogging(bool enabled) {
    // The empty second argument means no ad unit is involved, and Record then leaves that field
    // out of the journal.
    Record("SetVerboseLogging", {}, {Bool(enabled)});
}
void MaxSdk::SetSdkKey(const std::string& sdkKey) {
    Record("SetSdkKey", {}, {sdkKey});
}
void MaxSdk::SetUserId(const std::string& userId) {
    Record("SetUserId", {}, {userId});
    userId_ = userId;
}
void MaxSdk::SetIsAgeRestrictedUser(bool ageRestricted) {
    Record("SetIsAgeRestrictedUser", {}, {Bool(ageRestricted)});
}
void MaxSdk::SetMuted(bool muted) {
    Record("SetMuted", {}, {Bool(muted)});
}
void MaxSdk::SetCreativeDebuggerEnabled(bool enabled) {
    Record("SetCreativeDebuggerEnabled", {}, {Bool(enabled)});
}
void MaxSdk::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
}
void MaxSdk::SetHasUserConsent(bool hasUserConsent) {
    Record("SetHasUserConsent", {}, {Bool(hasUserConsent)});
}

const SdkFaultBoard& MaxSdk::Faults() const {
    return runtime_.GetService<SdkFaultBoard>();
}

// A told throw comes before Record, so it leaves no recorded call. A hold wins over NeverAnswers
// and AnswersLate: with holdInitialization_ set, the answer waits for CompleteInitialization
// whatever those faults say.
void MaxSdk::InitializeSdk() {
    Faults().ThrowIfTold(kJournalSource, "InitializeSdk");
    Record("InitializeSdk");
    if (holdInitialization_) {
        initHeld_ = true;
        return;
    }
    if (Faults().Has(kJournalSource, SdkFault::NeverAnswers))
        return;
    // AnswersLate can lengthen the wait but not shorten it: an initDelaySec_ longer than
    // kLateAnswerSec stands.
    const double delaySec = Faults().Has(kJournalSource, SdkFault::AnswersLate)
                                ? std::max(initDelaySec_, SdkFaultBoard::kLateAnswerSec)
                                : initDelaySec_;
    runtime_.GetService<ReplyScheduler>().After(delaySec, [this] { AnswerInitialization(); });
}

// Returns false when no InitializeSdk call is held, as on a second call in a row. The flag drops
// before the answer, so a handler that calls InitializeSdk again can be held anew.
bool MaxSdk::CompleteInitialization() {
    if (!initHeld_)
        return false;
    initHeld_ = false;
    AnswerInitialization();
    return true;
}

// Reads the script and the fault at answer time, so changes made after InitializeSdk still count.
// FailsToStart overrides the success flag alone. Handlers are invoked on failure as well and have
// to look at that flag.
void MaxSdk::AnswerInitialization() {
    configuration_ = scriptedConfiguration_;
    if (Faults().Has(kJournalSource, SdkFault::FailsToStart))
        configuration_.isSuccessfullyInitialized = false;
    initialized_ = configuration_.isSuccessfullyInitialized;
    Raise([this] { OnSdkInitialized.Invoke(configuration_); });
}

// Runs the handlers in place or on a new thread that is joined at once. Either way they have
// finished when Raise returns, which keeps successive deliveries in order and lets callers pass
// lambdas that capture their locals by reference. On the worker path the caller is blocked, so a
// handler must not wait for it.
void MaxSdk::Raise(const std::function<void()>& invoke) const {
    if (callbackThread_ == CallbackThread::Main && !Faults().Has(kJournalSource, SdkFault::CallbackOffMainThread)) {
        invoke();
        return;
    }
    std::thread worker(invoke);
    worker.join();
}

// --- readiness ---

void MaxSdk::SetReady(const std::string& adUnitIdentifier, bool ready) {
    ready_[adUnitIdentifier] = ready;
}

// find is used rather than operator[], which would insert an entry; an id with no entry is simply
// not ready.
bool MaxSdk::IsReady(const std::string& adUnitIdentifier) const {
    auto it = ready_.find(adUnitIdentifier);
    return it != ready_.end() && it->second;
}

// The kind is not looked at: ready_ is keyed by unit id alone, so the other two queries give the
// same answer for the same id.
bool MaxSdk::IsInterstitialReady(const std::string& adUnitIdentifier) const {
    return IsReady(adUnitIdentifier);
}
bool MaxSdk::IsRewardedAdReady(const std::string& adUnitIdentifier) const {
    return IsReady(adUnitIdentifier);
}
bool MaxSdk::IsAppOpenAdReady(const std::string& adUnitIdentifier) const {
    return IsReady(adUnitIdentifier);
}

// --- banners ---

void MaxSdk::CreateBanner(const std::string& adUnitIdentifier, BannerPosition position) {
    Faults().ThrowIfTold(kJournalSource, "CreateBanner");
    // Creating a banner also requests its load, through the Load call that follows. The position
    // is recorded as its enum number.
    Record("CreateBanner", adUnitIdentifier, {std::to_string(static_cast<int>(position))});
    Load(AdKind::Banner, adUnitIdentifier);
}

void MaxSdk::SetBannerExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                     const std::string& value) {
    Record("SetBannerExtraParameter", adUnitIdentifier, {key, value});
}

void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitIdentifier, Engine::Color color) {
    Record("SetBannerBackgroundColor", adUnitIdentifier,
           {Engine::Format("{0}", color.r), Engine::Format("{0}", color.g), Engine::Format("{0}", color.b),
            Engine::Format("{0}", color.a)});
}

void MaxSdk::SetBannerPlacement(const std::string& adUnitIdentifier, const std::string& placement) {
    Record("SetBannerPlacement", adUnitIdentifier, {placement});
    // Remembered because MakeAdInfo puts it in the AdInfo of this banner's later events.
    bannerPlacements_[adUnitIdentifier] = placement;
}

void MaxSdk::ShowBanner(const std::string& adUnitIdentifier) {
    Faults().ThrowIfTold(kJournalSource, "ShowBanner");
    Record("ShowBanner", adUnitIdentifier);
    // Readiness is judged now, not when the reply runs: a banner shown before it has loaded gets
    // no revenue event from this call, even if it loads a moment later.
    if (!autoAnswer_ || !IsReady(adUnitIdentifier) || Faults().Has(kJournalSource, SdkFault::ShowError))
        return;
    // The unit id is captured by value, as the caller's string may be gone when the reply runs.
    runtime_.GetService<ReplyScheduler>().After(0.0, [this, adUnitIdentifier] {
        DeliverRevenuePaid(AdKind::Banner, adUnitIdentifier, Script(AdKind::Banner).revenue);
    });
}

void MaxSdk::HideBanner(const std::string& adUnitIdentifier) {
    Record("HideBanner", adUnitIdentifier);
}

void MaxSdk::DestroyBanner(const std::string& adUnitIdentifier) {
    Record("DestroyBanner", adUnitIdentifier);
    // Without its entry the id reads as not ready, so a later ShowBanner schedules no revenue
    // until the unit is ready again.
    ready_.erase(adUnitIdentifier);
}

// --- full-screen kinds ---

void MaxSdk::LoadInterstitial(const std::string& adUnitIdentifier) {
    Faults().ThrowIfTold(kJournalSource, "LoadInterstitial");
    Record("LoadInterstitial", adUnitIdentifier);
    Load(AdKind::Interstitial, adUnitIdentifier);
}
void MaxSdk::ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                              const std::string& customData) {
    Faults().ThrowIfTold(kJournalSource, "ShowInterstitial");
    // The placement and custom data go into the record only; the AdInfo of a full-screen ad does
    // not carry this placement.
    Record("ShowInterstitial", adUnitIdentifier, {placement, customData});
    Show(AdKind::Interstitial, adUnitIdentifier);
}
void MaxSdk::LoadRewardedAd(const std::string& adUnitIdentifier) {
    Faults().ThrowIfTold(kJournalSource, "LoadRewardedAd");
    Record("LoadRewardedAd", adUnitIdentifier);
    Load(AdKind::Rewarded, adUnitIdentifier);
}
void MaxSdk::ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                            const std::string& customData) {
    Faults().ThrowIfTold(kJournalSource, "ShowRewardedAd");
    Record("ShowRewardedAd", adUnitIdentifier, {placement, customData});
    Show(AdKind::Rewarded, adUnitIdentifier);
}
void MaxSdk::LoadAppOpenAd(const std::string& adUnitIdentifier) {
    Faults().ThrowIfTold(kJournalSource, "LoadAppOpenAd");
    Record("LoadAppOpenAd", adUnitIdentifier);
    Load(AdKind::AppOpen, adUnitIdentifier);
}
void MaxSdk::ShowAppOpenAd(const std::string& adUnitIdentifier, const std::string& placement,
                           const std::string& customData) {
    Faults().ThrowIfTold(kJournalSource, "ShowAppOpenAd");
    Record("ShowAppOpenAd", adUnitIdentifier, {placement, customData});
    Show(AdKind::AppOpen, adUnitIdentifier);
}

// The delay is taken from the script at request time, but the outcome is chosen in AnswerLoad when
// the reply runs, so a script or fault changed in between affects the result.
void MaxSdk::Load(AdKind kind, const std::string& adUnitIdentifier) {
    if (!autoAnswer_)
        return;
    runtime_.GetService<ReplyScheduler>().After(Script(kind).loadDelaySec,
                                                [this, kind, adUnitIdentifier] { AnswerLoad(kind, adUnitIdentifier); });
}

// Faults go before the script, and NoFill before LoadError: with both set the code is 204, even if
// the script says fill.
void MaxSdk::AnswerLoad(AdKind kind, const std::string& adUnitIdentifier) {
    if (Faults().Has(kJournalSource, SdkFault::NoFill)) {
        DeliverLoadFailed(kind, adUnitIdentifier, kNoFillCode);
    } else if (Faults().Has(kJournalSource, SdkFault::LoadError)) {
        DeliverLoadFailed(kind, adUnitIdentifier, kNetworkErrorCode);
    } else if (Script(kind).fill) {
        DeliverLoaded(kind, adUnitIdentifier);
    } else {
        DeliverLoadFailed(kind, adUnitIdentifier, Script(kind).loadErrorCode);
    }
}

void MaxSdk::Show(AdKind kind, const std::string& adUnitIdentifier) {
    if (!autoAnswer_)
        return;
    // The outcome is judged inside the reply. With a script that displays and no fault, two
    // ShowInterstitial calls after one load give one displayed ad: the first reply clears
    // readiness, so the second fails with displayErrorCode unless the ad was made ready again in
    // between.
    runtime_.GetService<ReplyScheduler>().After(0.0, [this, kind, adUnitIdentifier] {
        const AdScript& script = Script(kind);
        if (Faults().Has(kJournalSource, SdkFault::ShowError)) {
            DeliverDisplayFailed(kind, adUnitIdentifier, kDisplayFailedCode);
            return;
        }
        if (!IsReady(adUnitIdentifier) || !script.display) {
            DeliverDisplayFailed(kind, adUnitIdentifier, script.displayErrorCode);
            return;
        }
        // The order is part of the behaviour: a rewarded ad's handlers get the reward before the
        // hidden event, so they can settle it when the ad closes.
        DeliverDisplayed(kind, adUnitIdentifier);
        DeliverRevenuePaid(kind, adUnitIdentifier, script.revenue);
        if (kind == AdKind::Rewarded && script.grantReward)
            DeliverReward(adUnitIdentifier, Reward{"coins", 1});
        DeliverHidden(kind, adUnitIdentifier);
    });
}

// --- deliveries ---

AdInfo MaxSdk::MakeAdInfo(AdKind kind, const std::string& adUnitIdentifier) const {
    // The enum value is the index into scripts_, so the array needs an entry for each AdKind in
    // the enum's order.
    const AdScript& script = scripts_[static_cast<int>(kind)];
    AdInfo info;
    info.adUnitIdentifier = adUnitIdentifier;
    info.adFormat = FormatLabel(kind);
    info.networkName = script.networkName;
    if (kind == AdKind::Banner) {
        auto it = bannerPlacements_.find(adUnitIdentifier);
        if (it != bannerPlacements_.end())
            info.placement = it->second;
    }
    info.creativeIdentifier = script.creativeIdentifier;
    info.revenue = script.revenue;
    return info;
}

void MaxSdk::DeliverLoaded(AdKind kind, const std::string& adUnitIdentifier) {
    // Set before the handlers run, so one that asks for readiness, or shows the ad at once, finds
    // it ready.
    SetReady(adUnitIdentifier, true);
    const AdInfo info = MakeAdInfo(kind, adUnitIdentifier);
    Raise([&] { Callbacks(kind).OnAdLoaded.Invoke(adUnitIdentifier, info); });
}

void MaxSdk::DeliverLoadFailed(AdKind kind, const std::string& adUnitIdentifier, int errorCode) {
    SetReady(adUnitIdentifier, false);
    // The text follows the code alone: 204 is "No fill", and any other, such as -1000, is "Network
    // error".
    const ErrorInfo error{errorCode, errorCode == kNoFillCode ? "No fill" : "Network error"};
    Raise([&] { Callbacks(kind).OnAdLoadFailed.Invoke(adUnitIdentifier, error); });
}

void MaxSdk::DeliverDisplayed(AdKind kind, const std::string& adUnitIdentifier) {
    // A banner stays ready while shown, so a repeated ShowBanner can bring revenue again without a
    // new load.
    if (kind != AdKind::Banner)
        SetReady(adUnitIdentifier, false);  // a full-screen ad is used up once it is on screen
    const AdInfo info = MakeAdInfo(kind, adUnitIdentifier);
    Raise([&] { Callbacks(kind).OnAdDisplayed.Invoke(adUnitIdentifier, info); });
}

void MaxSdk::DeliverDisplayFailed(AdKind kind, const std::string& adUnitIdentifier, int errorCode) {
    // A failed show uses up readiness too, for banners as well, so the unit has to become ready
    // again before the next show.
    SetReady(adUnitIdentifier, false);
    const ErrorInfo error{errorCode, "Display failed"};
    const AdInfo info = MakeAdInfo(kind, adUnitIdentifier);
    Raise([&] { Callbacks(kind).OnAdDisplayFailed.Invoke(adUnitIdentifier, error, info); });
}

void MaxSdk::DeliverClicked(AdKind kind, const std::string& adUnitIdentifier) {
    const AdInfo info = MakeAdInfo(kind, adUnitIdentifier);
    Raise([&] { Callbacks(kind).OnAdClicked.Invoke(adUnitIdentifier, info); });
}

void MaxSdk::DeliverHidden(AdKind kind, const std::string& adUnitIdentifier) {
    const AdInfo info = MakeAdInfo(kind, adUnitIdentifier);
    Raise([&] { Callbacks(kind).OnAdHidden.Invoke(adUnitIdentifier, info); });
}

void MaxSdk::DeliverRevenuePaid(AdKind kind, const std::string& adUnitIdentifier, double revenue) {
    AdInfo info = MakeAdInfo(kind, adUnitIdentifier);
    // The argument replaces the script's revenue for this event alone: with 0.01 scripted and 0.5
    // passed, handlers see 0.5.
    info.revenue = revenue;
    Raise([&] { Callbacks(kind).OnAdRevenuePaid.Invoke(adUnitIdentifier, info); });
}

// Takes no kind, since the reward goes to the Rewarded group's handlers. It neither checks nor
// changes readiness, so it can be called apart from a show.
void MaxSdk::DeliverReward(const std::string& adUnitIdentifier, Reward reward) {
    const AdInfo info = MakeAdInfo(AdKind::Rewarded, adUnitIdentifier);
    Raise([&] { Rewarded.OnAdReceivedReward.Invoke(adUnitIdentifier, reward, info); });
}

}  // namespace Sdk::AppLovin
