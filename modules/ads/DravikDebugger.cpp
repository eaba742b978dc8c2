/*
 * Registers the debug page's rows and buttons as closures, so that values are fetched from the
 * Dravik facade and its current config when a row is evaluated rather than when the page is built.
 * Each ad kind is described by a KindBlock of pointers; AddCommonRows and AddCapRows turn that
 * block into the rows kinds share, and the kind's own method adds the rest. Row priorities are a
 * base per kind plus a fixed offset, so a new row needs an offset its block leaves free. The one
 * piece of state is the test tag, written by its edit row and read by the show buttons.
 */
#include "modules/ads/DravikDebugger.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/util/Format.h"
#include "framework/core/FrameworkScope.h"
#include "modules/ads/Dravik.h"
#include "modules/ads/DravikTime.h"

namespace CorvaneGames::DravikModule {
namespace {

// An absent tag means that no placement was chosen. The empty string is never stored here, because
// SetTestTag turns it into an absent tag first.
struct PageState {
    std::optional<std::string> testTag;
};

// The state lives in the framework scope and not in the page object, so the static accessors and
// the row closures can reach it without a page instance.
PageState& Page() {
    return Pellmark::FrameworkScope::Get<PageState>();
}

// Turns the numeric record fields into text, so that they fit the same string rows as the ids and
// tags.
std::string Number(double value) {
    return Engine::Format("{0}", value);
}

// What one kind's block reads; config members are read through the pointers each time the row is shown.
struct KindBlock {
    // Spliced into the row labels: "Banner" yields "BannerReloadDelay", "IsBannerLoading" and
    // "LoadBanner".
    std::string name;
    // First priority of the kind's block. Bases lie 100 apart and the highest offset in use is 53
    // (DestroyBanner at 153), so the blocks don't overlap.
    int base;
    int32_t DravikConfig::*tryCount;
    int32_t DravikConfig::*reloadDelay;
    bool DravikConfig::*autoLoadAfterInit;
    int32_t (*reloadCount)();
    bool (*isLoading)();
    bool (*isLoaded)();
    bool (*isShowing)();
    // May return null, in which case the record rows show an empty text.
    std::shared_ptr<AdData> (*data)();
    void (*load)();
};

}  // namespace

const std::optional<std::string>& DravikDebugger::TestTag() {
    return Page().testTag;
}

// Takes the tag by value so that it can be normalised and then moved into the page state. Typing
// nothing and pressing "ClearTestTag" therefore lead to the same state, and the show calls never
// receive an empty tag from here.
void DravikDebugger::SetTestTag(std::optional<std::string> tag) {
    if (tag && tag->empty())
        tag.reset();
    Page().testTag = std::move(tag);
}

void DravikDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    // The readiness row exists only if a service is registered at the moment the rows are built;
    // one registered later gets no row until they are built again. The closure holds the raw
    // pointer, so the service must outlive the row.
    if (Dravik::MediationService* service = Dravik::Service()) {
        AddRequiredView<bool>(service->ServiceTypeName(), [service] { return service->Ready(); }, {},
                              kFirstOwnRequiredPriority);
    }
    // Keeps the second priority even when there is no service row, so its place does not depend on
    // the service.
    AddRequiredView<bool>("NoAds", [] { return Dravik::NoAds(); }, {}, kFirstOwnRequiredPriority + 1);
}

void DravikDebugger::InitializeOptionalParameters() {
    // Priority 1 lies below every kind's base, which start at 100.
    AddOptionalButton("OpenDebugMenu", [] { Dravik::OpenDebugMenu(); }, 1);
    AddBannerRows();
    AddInterstitialRows();
    AddRewardedVideoRows();
    AddAppOpenRows();
    AddGeneralRows();
}

namespace {

// The rows every kind has: the retry state, the reload settings, the three flags and the record.
void AddCommonRows(DravikDebugger& page, const KindBlock& k, int flagsAt) {
    // The closures below outlive this call and the caller's local block, so they capture the whole
    // block by value. It holds only a name, a number and pointers, which makes the copies cheap.
    const int b = k.base;
    page.AddOptionalView<std::string>(
        k.name + "ReloadTryStatus",
        [k] {
            // Read once, so that both halves of the text come from the same setting.
            const int32_t tries = Dravik::ConfigOrDefaults().*k.tryCount;
            // Shows tries left over tries allowed: 5 allowed and 2 used gives "3/5". Widening to
            // 64 bits before subtracting keeps an extreme setting from overflowing.
            return std::to_string(static_cast<int64_t>(tries) - k.reloadCount()) + "/" + std::to_string(tries);
        },
        {}, b);
    page.AddOptionalView<int32_t>(k.name + "ReloadDelay", [k] { return Dravik::ConfigOrDefaults().*k.reloadDelay; }, {}, b + 1);
    page.AddOptionalView<bool>("AutoLoad" + k.name + "AfterInit", [k] { return Dravik::ConfigOrDefaults().*k.autoLoadAfterInit; }, {},
                               b + 2);
    // flagsAt is 4 for banners and rewarded videos. Interstitials and app-open ads pass 6, because
    // their cap rows occupy offsets 4 and 5; their flags then fill 6 to 8, just before the next
    // cap row at 9.
    page.AddOptionalView<bool>("Is" + k.name + "Loading", [k] { return k.isLoading(); }, {}, b + flagsAt);
    page.AddOptionalView<bool>("Is" + k.name + "Loaded", [k] { return k.isLoaded(); }, {}, b + flagsAt + 1);
    page.AddOptionalView<bool>("Is" + k.name + "Showing", [k] { return k.isShowing(); }, {}, b + flagsAt + 2);

    using Field = std::function<std::string(const AdData&)>;
    // Each entry pairs a label suffix with a reader for one field, so a single loop can build all
    // the record rows. The last entry divides the eCPM by 100 to show dollars: 1250 becomes 12.5.
    const std::pair<const char*, Field> recordRows[] = {
        {"Source", [](const AdData& d) { return d.Source; }},
        {"Revenue", [](const AdData& d) { return Number(d.Revenue()); }},
        {"LoadingDuration", [](const AdData& d) { return Number(d.LoadingDuration()); }},
        {"Id", [](const AdData& d) { return d.Id; }},
        {"Tag", [](const AdData& d) { return d.Tag; }},
        {"CreativeId", [](const AdData& d) { return d.CreativeId; }},
        {"Ecpm", [](const AdData& d) { return Number(d.Ecpm()); }},
        {"EcpmInDollar", [](const AdData& d) { return Number(d.Ecpm() / 100.0); }},
    };
    // The eight record rows take offsets 40 to 47, below the load button at 50. More than ten
    // entries would run into the button.
    int priority = b + 40;
    for (const auto& [label, field] : recordRows) {
        // The table is a local array, so the closure needs its own copy of the reader. The
        // init-capture makes that copy, since a structured binding cannot portably be captured by
        // its plain name.
        page.AddOptionalView<std::string>(
            k.name + label,
            [k, field = field] {
                // The shared pointer keeps the record alive while the field is read, even if the
                // facade replaces its current record meanwhile.
                std::shared_ptr<AdData> data = k.data();
                return data != nullptr ? field(*data) : std::string();
            },
            {}, priority++);
    }
    page.AddOptionalButton("Load" + k.name, [k] { k.load(); }, b + 50);
}

// The show-cap rows of interstitials and app-open ads.
void AddCapRows(DravikDebugger& page, const KindBlock& k, int32_t DravikConfig::*firstCap, int32_t DravikConfig::*cap,
                double (*cooldown)(), Engine::DateTime (*nextShowTime)()) {
    // Uses offsets 4, 5 and 9 to 11, which fit around the common rows only when the caller passes
    // 6 as flagsAt to AddCommonRows.
    const int b = k.base;
    page.AddOptionalView<int32_t>("First" + k.name + "ShowCap", [firstCap] { return Dravik::ConfigOrDefaults().*firstCap; }, {}, b + 4);
    page.AddOptionalView<int32_t>(k.name + "ShowCap", [cap] { return Dravik::ConfigOrDefaults().*cap; }, {}, b + 5);
    // Capped means that a positive number of seconds is still left; a cooldown of exactly zero
    // counts as free to show.
    page.AddOptionalView<bool>("Is" + k.name + "Capped", [cooldown] { return cooldown() > 0.0; }, {}, b + 9);
    // The facade's value can drop below zero once the wait is over, so -3.5 is displayed as 0.
    page.AddOptionalView<double>(k.name + "Cooldown", [cooldown] { return std::max(0.0, cooldown()); }, {}, b + 10);
    page.AddOptionalView<std::string>("Next" + k.name + "ShowTime",
                                      [nextShowTime] { return DravikTime::ToInvariantText(nextShowTime()); }, {},
                                      b + 11);
}

// Called inside the button closures, so a press uses the tag as it stands at that moment and not
// the one from when the page was built.
std::optional<std::string> ShowTag() {
    return DravikDebugger::TestTag();
}

}  // namespace

void DravikDebugger::AddBannerRows() {
    // The initialisers are positional and must follow KindBlock's field order. The two setting
    // pointers share a type, as do the three flag functions, so swapping them would still compile
    // and show wrong values.
    const KindBlock k{"Banner", 100, &DravikConfig::BannerReloadTryCount, &DravikConfig::BannerReloadDelay,
                      &DravikConfig::AutoLoadBannerAfterInit, &Dravik::BannerReloadCount, &Dravik::IsBannerLoading,
                      &Dravik::IsBannerLoaded, &Dravik::IsBannerShowing, &Dravik::BannerData, &Dravik::LoadBanner};
    AddCommonRows(*this, k, 4);
    // Offset 3 is left free by the common rows for the kind's own automatic-behaviour setting.
    AddOptionalView<bool>("AutoShowBannerAfterLoad", [] { return Dravik::ConfigOrDefaults().AutoShowBannerAfterLoad; }, {}, 103);
    // The buttons of a kind continue from the load button at offset 50.
    AddOptionalButton("ShowBanner", [] { Dravik::ShowBanner(ShowTag()); }, 151);
    AddOptionalButton("HideBanner", [] { Dravik::HideBanner(); }, 152);
    AddOptionalButton("DestroyBanner", [] { Dravik::DestroyBanner(); }, 153);
}

void DravikDebugger::AddInterstitialRows() {
    const KindBlock k{"Interstitial", 200, &DravikConfig::InterstitialReloadTryCount,
                      &DravikConfig::InterstitialReloadDelay, &DravikConfig::AutoLoadInterstitialAfterInit,
                      &Dravik::InterstitialReloadCount, &Dravik::IsInterstitialLoading, &Dravik::IsInterstitialLoaded,
                      &Dravik::IsInterstitialShowing, &Dravik::InterstitialData, &Dravik::LoadInterstitial};
    AddCommonRows(*this, k, 6);
    AddOptionalView<bool>("AutoLoadInterstitialAfterClose", [] { return Dravik::ConfigOrDefaults().AutoLoadInterstitialAfterClose; },
                          {}, 203);
    AddCapRows(*this, k, &DravikConfig::FirstInterstitialShowCap, &DravikConfig::InterstitialShowCap,
               &Dravik::InterstitialCooldown, &Dravik::NextInterstitialShowTime);
    AddOptionalButton("ShowInterstitial", [] { Dravik::ShowInterstitial(ShowTag()); }, 251);
}

void DravikDebugger::AddRewardedVideoRows() {
    const KindBlock k{"RewardedVideo", 300, &DravikConfig::RewardedVideoReloadTryCount,
                      &DravikConfig::RewardedVideoReloadDelay, &DravikConfig::AutoLoadRewardedVideoAfterInit,
                      &Dravik::RewardedVideoReloadCount, &Dravik::IsRewardedVideoLoading,
                      &Dravik::IsRewardedVideoLoaded, &Dravik::IsRewardedVideoShowing, &Dravik::RewardedVideoData,
                      &Dravik::LoadRewardedVideo};
    AddCommonRows(*this, k, 4);
    AddOptionalView<bool>("AutoLoadRewardedVideoAfterClose",
                          [] { return Dravik::ConfigOrDefaults().AutoLoadRewardedVideoAfterClose; }, {}, 303);
    AddOptionalButton(
        "ShowRewardedVideo",
        [] {
            // Both callbacks only write a log line, so watching a video from this page grants no
            // reward; the log tells which way it ended.
            Dravik::ShowRewardedVideo([] { Dravik::Instance().Logger().Info("Rewarded Video watched"); },
                                      [] { Dravik::Instance().Logger().Info("Rewarded Video aborted"); }, ShowTag());
        },
        351);
}

void DravikDebugger::AddAppOpenRows() {
    const KindBlock k{"AppOpen", 400, &DravikConfig::AppOpenReloadTryCount, &DravikConfig::AppOpenReloadDelay,
                      &DravikConfig::AutoLoadAppOpenAfterInit, &Dravik::AppOpenReloadCount, &Dravik::IsAppOpenLoading,
                      &Dravik::IsAppOpenLoaded, &Dravik::IsAppOpenShowing, &Dravik::AppOpenData, &Dravik::LoadAppOpen};
    AddCommonRows(*this, k, 6);
    AddOptionalView<bool>("AutoLoadAppOpenAfterClose", [] { return Dravik::ConfigOrDefaults().AutoLoadAppOpenAfterClose; }, {}, 403);
    AddCapRows(*this, k, &DravikConfig::FirstAppOpenShowCap, &DravikConfig::AppOpenShowCap, &Dravik::AppOpenCooldown,
               &Dravik::NextAppOpenShowTime);
    AddOptionalButton("ShowAppOpen", [] { Dravik::ShowAppOpen(ShowTag()); }, 451);
}

void DravikDebugger::AddGeneralRows() {
    // The only row here with a setter, which makes it editable. It goes through SetTestTag, so
    // clearing the text also clears the tag.
    AddOptionalView<std::string>(
        "TestTag", [] { return TestTag().value_or(std::string()); },
        [](std::string text) { SetTestTag(std::move(text)); }, 500);
    AddOptionalButton("ClearTestTag", [] { SetTestTag(std::nullopt); }, 501);
    AddOptionalView<bool>("FirstSession", [] { return Dravik::FirstSession(); }, {}, 502);
    AddOptionalView<std::string>(
        "EcpmEventThresholds",
        [] {
            std::string text;
            for (int32_t threshold : Dravik::ConfigOrDefaults().EcpmEventThresholds) {
                // The separator goes before every threshold but the first, giving "100,500,1000"
                // for the defaults and an empty text for an empty list.
                if (!text.empty())
                    text += ",";
                text += std::to_string(threshold);
            }
            return text;
        },
        {}, 507);
    AddOptionalView<bool>("CumulativeEcpmEvents", [] { return Dravik::ConfigOrDefaults().CumulativeEcpmEvents; }, {}, 508);
    AddOptionalView<int32_t>("MaxEcpmThreshold", [] { return Dravik::ConfigOrDefaults().MaxEcpmThreshold; }, {}, 509);
    AddOptionalView<bool>("SendEcpmEventsToAdjust", [] { return Dravik::ConfigOrDefaults().SendEcpmEventsToAdjust; }, {}, 510);
    AddOptionalView<bool>("SendAdRevenueEventsToAdjust", [] { return Dravik::ConfigOrDefaults().SendAdRevenueEventsToAdjust; }, {}, 511);
    AddOptionalView<bool>("SendEcpmEventsToFirebase", [] { return Dravik::ConfigOrDefaults().SendEcpmEventsToFirebase; }, {}, 512);
    AddOptionalView<bool>("SendAdRevenueEventsToFirebase", [] { return Dravik::ConfigOrDefaults().SendAdRevenueEventsToFirebase; }, {},
                          513);
    AddOptionalView<bool>("OpenMediationDebuggerOnTestDevices",
                          [] { return Dravik::ConfigOrDefaults().OpenMediationDebuggerOnTestDevices; }, {}, 516);
}

}  // namespace CorvaneGames::DravikModule
