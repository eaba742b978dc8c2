#include "modules/ads/simulated/SimulatedMediation.h"

#include <utility>

#include "framework/runtime/AdIdUtility.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/ads/simulated/DummyMediationService.h"
#include "sdk/ads/AdvertisingIdService.h"

namespace CorvaneGames::DravikModule::Services::Dummy {
namespace {

void InjectSimulatedMediation() {
    DummyMediationService::Instance().RegisterToModule();
    if (!Pellmark::AdIdUtility::HasSource()) {
        Pellmark::AdIdUtility::SetSource([](Pellmark::AdIdUtility::AdIdCallback callback) {
            Sdk::AdvertisingIdService::Instance().RequestAdvertisingId(std::move(callback));
        });
    }
}

}  // namespace

void RegisterSimulatedMediation() {
    // Ahead of the modules' slot, so the service is in place before any module starts by itself.
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "DummyMediationService",
                                        &InjectSimulatedMediation, Pellmark::LoadOrder::kModules - 1);
}

}  // namespace CorvaneGames::DravikModule::Services::Dummy
