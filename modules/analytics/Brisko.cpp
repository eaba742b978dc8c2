#include "modules/analytics/Brisko.h"

#include <algorithm>
#include <string>

#include "framework/core/FrameworkScope.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/analytics/IWaitingSends.h"
#include "modules/remoteconfig/Quellin.h"

namespace CorvaneGames::BriskoModule {

using Pellmark::InitializationResult;
using QuellinModule::Quellin;

struct Brisko::StaticState {
    std::vector<IAnalyticsService*> services;
    Pellmark::SetResult setResultCallback;
    int initializedServiceCount = 0;  // answers heard; never reset
    int startedServiceCount = 0;
    bool bodyStarted = false;      // the start-up got past the framework's checks
    bool servicesStarted = false;  // the adapters were started: later registrations start at once
    bool sendsDropped = false;
};

Brisko::StaticState& Brisko::Statics() {
    return Pellmark::FrameworkScope::Get<StaticState>();
}

const std::vector<IAnalyticsService*>& Brisko::Services() {
    return Statics().services;
}
int Brisko::InitializedServiceCount() {
    return Statics().initializedServiceCount;
}
int Brisko::StartedServiceCount() {
    return Statics().startedServiceCount;
}
bool Brisko::SendsDropped() {
    return Statics().sendsDropped;
}

void Brisko::RegisterService(IAnalyticsService& service) {
    StaticState& statics = Statics();
    const std::string name(service.TypeName());
    if (std::find(statics.services.begin(), statics.services.end(), &service) != statics.services.end()) {
        Instance().Logger().Warning(name + " is already added to Brisko");
        return;
    }
    statics.services.push_back(&service);
    Instance().Logger().Debug(name + " is registered to Brisko");
    if (statics.servicesStarted) {
        // The others are already starting or started: this one would otherwise never be, and the count the
        // registry waits for would never be reached.
        ++statics.startedServiceCount;
        Instance().StartService(service);
    }
}

void Brisko::Initialize() {
    Module::Initialize();
    // A start the framework refused for being disabled (now or before) can never deliver the waiting sends.
    BriskoConfig* config = Config();
    if (config != nullptr && !config->Enabled() && !Ready() && !Statics().bodyStarted)
        DropWaitingSends();
}

void Brisko::Initialize(Pellmark::SetResult setResult) {
    StaticState& statics = Statics();
    statics.setResultCallback = std::move(setResult);
    statics.bodyStarted = true;
    if (!Quellin::Instance().Ready()) {
        Logger().Warning("Quellin is required for Brisko. Will continue after Quellin initialization");
    }
    Quellin::Instance().WhenReady(Pellmark::InitializationCallback(this, &Brisko::OnQuellinReady));
}

void Brisko::OnQuellinReady(InitializationResult) {
    StaticState& statics = Statics();
    // Enabled is checked by the framework before Quellin has applied the remote settings; the remote switch
    // "analyticsEnabled" only takes effect here.
    BriskoConfig* config = Config();
    if (config == nullptr || !config->Enabled()) {
        Logger().Error("Brisko is not enabled!");
        statics.setResultCallback(InitializationResult::FailedToInitialize);
        DropWaitingSends();
        return;
    }
    if (statics.services.empty()) {
        Logger().Error("There is no service registered!");
        statics.setResultCallback(InitializationResult::FailedToInitialize);
        return;
    }
    // Counted up front, so an adapter that answers inside its own start cannot complete the count early.
    const std::vector<IAnalyticsService*> services = statics.services;
    statics.servicesStarted = true;
    statics.startedServiceCount += static_cast<int>(services.size());
    for (IAnalyticsService* service : services)
        StartService(*service);
}

void Brisko::StartService(IAnalyticsService& service) {
    Logger().Info("Initializing " + std::string(service.TypeName()));
    service.Initialize();
    IAnalyticsService* answering = &service;
    service.WhenReady(Pellmark::InitializationCallback(
        [this, answering](InitializationResult result) { OnServiceReady(*answering, result); }));
}

void Brisko::OnServiceReady(IAnalyticsService& service, InitializationResult result) {
    StaticState& statics = Statics();
    ++statics.initializedServiceCount;
    Logger().Info("Service {0} / {1}: \"{2}\" initialization result: {3}", statics.initializedServiceCount,
                  statics.startedServiceCount, service.TypeName(), result);
    if (statics.initializedServiceCount >= statics.startedServiceCount)
        AllServicesInitialized();
}

void Brisko::AllServicesInitialized() {
    // A failed adapter counts like a successful one; only the first report of the start-up counts.
    Statics().setResultCallback(InitializationResult::Initialized);
}

void Brisko::DropWaitingSends() {
    StaticState& statics = Statics();
    if (statics.sendsDropped)
        return;
    statics.sendsDropped = true;
    size_t dropped = 0;
    for (IAnalyticsService* service : statics.services) {
        if (auto* waiting = dynamic_cast<IWaitingSends*>(service))
            dropped += waiting->DropWaitingSends();
    }
    Logger().Warning("Brisko is disabled: " + std::to_string(dropped) +
                     " waiting analytics sends dropped; later sends are dropped as well");
}

void Brisko::Inject() {
    // Without an asset there is nothing to register; the start-up then reports "Config is not found!".
    if (BriskoConfig* config = Config())
        Quellin::RegisterConfig(config);
    AutoInitializeFromLoad();
}

void Brisko::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "Brisko", &Brisko::Inject,
                                        Pellmark::LoadOrder::kModules);
}

}  // namespace CorvaneGames::BriskoModule
