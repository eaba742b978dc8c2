#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Application.h"
#include "engine/core/TypeName.h"
#include "framework/core/FrameworkScope.h"
#include "framework/core/IAsyncInitialize.h"
#include "framework/core/SetResult.h"
#include "framework/core/StartupGate.h"
#include "framework/logging/Logger.h"
#include "framework/modules/ModuleConfig.h"
#include "framework/modules/QZUtility.h"
#include "framework/observables/Subject.h"

namespace CorvaneGames::Pellmark {

// Generic base of every in-house module: one lazily made instance, a configuration asset loaded by type
// name, a logger, and a start-up that runs once, refuses repeats, fails cleanly without a configuration or
// when disabled, waits for the network when the module needs it, and reports exactly one result to each
// waiter. Every recorded result asks the module's debug page to build itself.
//
// Subclass contract (module X, configuration XConfig, page XDebugger):
//   class X : public Module<X, XConfig, XDebugger> {
//   public:
//       using Module::Initialize;                          // keeps the public Initialize() reachable
//   protected:
//       void Initialize(SetResult setResult) override;     // the start-up body; call setResult once
//   };
// XConfig derives from ModuleConfig and exists as the asset "Config/XConfig"; XDebugger derives from
// ModuleDebugger<XDebugger, X, XConfig>. A module's load-time entry calls Inject() (or its own entry that
// ends in AutoInitializeFromLoad()).
//
// Start-up flags, the configuration and the instance are kept per module type for the session
// (FrameworkScope). Everything runs on the main thread; a body whose SDK answers on another thread hands
// the answer over through MainThreadDispatcher before it calls setResult.
template <class TModule, class TModuleConfig, class TModuleDebugger>
class Module : public IAsyncInitialize {
public:
    static TModule& Instance() { return FrameworkScope::Get<TModule>(); }

    // The configuration: loaded on first use through QZUtility::LoadConfig and kept; while no asset is
    // found every use looks again. nullptr when missing.
    static TModuleConfig* Config() {
        StaticState& statics = Statics();
        if (statics.config == nullptr) statics.config = QZUtility::LoadConfig<TModuleConfig>();
        return statics.config.get();
    }

    // Made on first use: prefix = the module's short type name, flags = the configuration's LogFlags (All
    // without a configuration). Later changes of the configuration's LogFlags do not reach it.
    Utilities::Logger& Logger() {
        if (!logger_) {
            TModuleConfig* config = Config();
            logger_ = std::make_unique<Utilities::Logger>(
                std::string(Engine::TypeNameOf<TModule>()),
                config != nullptr ? config->LogFlags() : Utilities::LogFlags::All);
        }
        return *logger_;
    }

    Utilities::Subject<InitializationResult>& State() { return gate_.State(); }
    bool Ready() const { return gate_.Ready(); }
    // The start-up is the repeat after the network came back.
    bool LateInitialized() const { return gate_.Late(); }

    // The start-up entry: refuses repeats, then checks the configuration, Enabled and the network, then
    // runs the body with the set-result callback.
    void Initialize() {
        if (!gate_.Begin(*this)) return;
        TModuleConfig* config = Config();
        if (config == nullptr) {
            Logger().Error("Config is not found!");
            RecordResult(InitializationResult::FailedToInitialize);
            return;
        }
        if (!config->Enabled()) {
            Logger().Error(std::string(Engine::TypeNameOf<TModule>()) + " is not enabled!");
            RecordResult(InitializationResult::FailedToInitialize);
            return;
        }
        if (config->InternetRequired() && gate_.Offline()) {
            gate_.FailOffline(*this, &Module::RecordResult);
            return;
        }
        Logger().Info(gate_.Late() ? "LateInitializing..." : "Initializing...");
        Initialize(SetResult([this](InitializationResult result) { RecordResult(result); }));
    }

    // Before the start-up has ended: called once with the next result. After: at once with State's value.
    // An absent callback is ignored.
    void WhenReady(InitializationCallback callback) final { gate_.WhenReady(std::move(callback)); }

    // The default load-time entry.
    static void Inject() { AutoInitializeFromLoad(); }

protected:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // The module's own start-up body.
    virtual void Initialize(SetResult setResult) = 0;

    // What a load-time entry does about start-up: with AutoInitialize set, the info line
    // "Auto Initializing" and Initialize(). Without a configuration asset it still calls Initialize(),
    // which reports "Config is not found!" and fails cleanly (reading AutoInitialize would crash).
    static void AutoInitializeFromLoad() {
        TModuleConfig* config = Config();
        if (config == nullptr) {
            Instance().Initialize();
            return;
        }
        if (config->AutoInitialize) {
            Instance().Logger().Info("Auto Initializing");
            Instance().Initialize();
        }
    }

private:
    struct StaticState {
        std::shared_ptr<TModuleConfig> config;
    };
    static StaticState& Statics() { return FrameworkScope::Get<StaticState>(); }

    void RecordResult(InitializationResult result) {
        if (!gate_.Record(result)) return;
        Logger().Info("{0}Initialization complete with result: {1}", gate_.Late() ? "Late" : "", ToString(result));
        TModuleDebugger::Instance().Initialize();
    }

    StartupGate<Module> gate_;
    std::unique_ptr<Utilities::Logger> logger_;
};

}  // namespace CorvaneGames::Pellmark
