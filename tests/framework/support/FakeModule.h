#pragma once

#include <string>
#include <vector>

#include "framework/debug/ModuleDebugger.h"
#include "framework/modules/Module.h"
#include "framework/modules/ModuleConfig.h"
#include "framework/modules/SDKBridge.h"
#include "framework/modules/Service.h"

namespace CorvaneGames::Pellmark::Testing {

// A configuration with its own Enabled, LogFlags and InternetRequired fields, read from
// "Config/FakeModuleConfig".
class FakeModuleConfig : public ModuleConfig {
    ENGINE_ASSET(FakeModuleConfig)

public:
    bool enabled = true;
    Utilities::LogFlags logFlags = Utilities::LogFlags::All;
    bool internetRequired = false;

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Utilities::LogFlags LogFlags() const override { return logFlags; }
    void SetLogFlags(Utilities::LogFlags flags) override { logFlags = flags; }
    bool InternetRequired() const override { return internetRequired; }

    static void DescribeFields(Engine::FieldTableBuilder<FakeModuleConfig>& t) {
        ModuleConfig::DescribeFields(t.Base<ModuleConfig>());
        t.Field("enabled", &FakeModuleConfig::enabled);
        t.Field("logFlags", &FakeModuleConfig::logFlags);
        t.Field("internetRequired", &FakeModuleConfig::internetRequired);
    }
};

class FakeModule;

class FakeModuleDebugger : public ModuleDebugger<FakeModuleDebugger, FakeModule, FakeModuleConfig> {
public:
    int optionalBuilds = 0;
    int level = 1;

protected:
    void InitializeOptionalParameters() override {
        ++optionalBuilds;
        AddOptionalView<int>("Level", [this] { return level; }, [this](int v) { level = v; }, 1);
        AddOptionalButton("Reset", [this] { level = 0; }, 2);
    }
};

// A module whose body records each run and keeps the set-result callback for the test to answer with
// (or answers at once when `autoResult` is set).
class FakeModule : public Module<FakeModule, FakeModuleConfig, FakeModuleDebugger> {
public:
    using Module::Initialize;

    int bodyRuns = 0;
    SetResult pending;
    bool answerAtOnce = false;
    InitializationResult answer = InitializationResult::Initialized;

    static void RunLoadTimeEntry() { AutoInitializeFromLoad(); }

protected:
    void Initialize(SetResult setResult) override {
        ++bodyRuns;
        pending = setResult;
        if (answerAtOnce) setResult(answer);
    }
};

// A service of FakeModule whose body keeps the set-result callback.
class FakeService : public Service<FakeService, FakeModule, FakeModuleConfig, FakeModuleDebugger> {
public:
    using Service::Initialize;

    int registrations = 0;
    SetResult pending;

    static void Inject() { Instance().RegisterToModule(); }

protected:
    void RegisterToModule() override { ++registrations; }
    void Initialize(SetResult setResult) override { pending = setResult; }
};

// A bridge whose body keeps the set-result callback.
class FakeBridge : public SDKBridge<FakeBridge> {
public:
    using SDKBridge::Initialize;

    int bodyRuns = 0;
    SetResult pending;

protected:
    void Initialize(SetResult setResult) override {
        ++bodyRuns;
        pending = setResult;
    }
};

}  // namespace CorvaneGames::Pellmark::Testing
