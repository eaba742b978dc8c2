/*
 * Hooks analytics senders into LevelTimeStatManager and LevelUtility, so those framework classes
 * can report without naming an adapter. RegisterLoadTimeEntries puts Install on the load-time
 * list; Install itself only stores lambdas and sends nothing. The lambdas capture nothing and ask
 * Brisko for the service at the moment of the event, so an adapter registered after Install is
 * still found. A missing service is handled in two ways: a timing answers false to its tracker, a
 * level event is logged and lost.
 */
#include "modules/gameutilities/GameUtilitiesServices.h"

#include <string>

#include "framework/gameutilities/LevelTimeStatManager.h"
#include "framework/gameutilities/LevelUtility.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/analytics/Brisko.h"
#include "modules/analytics/BriskoUtility.h"
#include "modules/analytics/adjust/IAdjustAnalyticsService.h"
#include "modules/analytics/engine/IEngineAnalyticsService.h"
#include "modules/analytics/firebase/IFirebaseAnalyticsService.h"

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

using BriskoModule::Brisko;
using BriskoModule::Services::Adjust::IAdjustAnalyticsService;
using BriskoModule::Services::EngineAnalytics::IEngineAnalyticsService;
using BriskoModule::Services::Firebase::IFirebaseAnalyticsService;

// The null is passed on after logging, so callers must test the result before use. The name only
// fills the message: "Adjust analytics adapter" gives "No Adjust analytics adapter is registered;
// the event is dropped".
template <class T>
T* Adapter(const char* name) {
    T* service = Brisko::Service<T>();
    if (service == nullptr)
        LevelUtility::Log().Error(std::string("No ") + name + " is registered; the event is dropped");
    return service;
}

}  // namespace

void GameUtilitiesServices::Install() {
    // Without the adapter the tracker keeps the measurement and tries again later.
    LevelTimeStatManager::SetTimingSender([](uint64_t level, double seconds) {
        // The lookup bypasses Adapter, whose message says the event is dropped, which is not true
        // of a timing answered with false.
        auto* firebase = Brisko::Service<IFirebaseAnalyticsService>();
        if (firebase == nullptr)
            return false;
        firebase->SendCustom(LevelTimeStatManager::kEventName,
                             BriskoModule::AnalyticsParameters{{"level", level}, {"seconds", seconds}});
        return true;
    });

    LevelAnalyticsSenders senders;
    senders.adjustLevelEvent = [](uint64_t level, const std::string& type) {
        if (auto* adjust = Adapter<IAdjustAnalyticsService>("Adjust analytics adapter")) {
            adjust->SendCustom(BriskoModule::BriskoUtility::GetLevelEventName(level, type));
        }
    };
    senders.firebaseLevelStart = [](const std::string& name) {
        if (auto* firebase = Adapter<IFirebaseAnalyticsService>("Firebase analytics adapter"))
            firebase->SendLevelStart(name);
    };
    // One call carries both outcomes in the success flag, whereas the engine adapter below has
    // separate calls for complete and fail.
    senders.firebaseLevelEnd = [](const std::string& name, bool success) {
        if (auto* firebase = Adapter<IFirebaseAnalyticsService>("Firebase analytics adapter")) {
            firebase->SendLevelEnd(name, success);
        }
    };
    senders.firebaseLevelUp = [](int64_t level) {
        if (auto* firebase = Adapter<IFirebaseAnalyticsService>("Firebase analytics adapter"))
            firebase->SendLevelUp(level);
    };
    senders.engineLevelStart = [](int32_t index) {
        if (auto* engine = Adapter<IEngineAnalyticsService>("engine analytics adapter"))
            engine->SendLevelStart(index);
    };
    senders.engineLevelComplete = [](int32_t index) {
        if (auto* engine = Adapter<IEngineAnalyticsService>("engine analytics adapter"))
            engine->SendLevelEnd(index);
    };
    senders.engineLevelFail = [](int32_t index) {
        if (auto* engine = Adapter<IEngineAnalyticsService>("engine analytics adapter"))
            engine->SendLevelFail(index);
    };
    senders.engineLevelUp = [](int32_t index) {
        if (auto* engine = Adapter<IEngineAnalyticsService>("engine analytics adapter"))
            engine->SendLevelUp(index);
    };
    // The struct is moved away here, so a further sender has to be assigned before this call.
    LevelUtility::SetAnalyticsSenders(std::move(senders));
}

void GameUtilitiesServices::RegisterLoadTimeEntries() {
    LoadTimeEntries::Register(LoadStage::BeforeFirstScene, "GameUtilitiesServices",
                              &GameUtilitiesServices::Install, LoadOrder::kLevelTiming);
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
