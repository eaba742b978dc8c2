#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/TypeName.h"
#include "engine/debug/DebugOption.h"
#include "engine/debug/DebugOptionContainer.h"
#include "engine/debug/DebugPanel.h"
#include "engine/routines/Routine.h"
#include "framework/core/FrameworkScope.h"
#include "framework/core/InitializationResult.h"
#include "framework/logging/LogFlags.h"
#include "framework/runtime/MainThreadDispatcher.h"

namespace CorvaneGames::Pellmark {

// Generic base of a module's page on the debug options panel: a category named after the module type with
// fixed state rows, an "Initialize" button when the module does not start by itself, and a collapsible
// section of the module's own rows and buttons.
//
// A module asks its page to build each time it records a start-up result; the page builds once, 3 s of
// real time later (a routine queued on MainThreadDispatcher), and only when the panel has been set up.
// While a build is pending further requests are ignored, so results recorded close together never build
// the page twice.
//
// Subclass contract: class XDebugger : public ModuleDebugger<XDebugger, X, XConfig> with a public
// parameterless constructor, implementing InitializeOptionalParameters with AddOptionalView /
// AddOptionalButton. A page with fixed rows of its own overrides InitializeRequiredParameters, calls the
// base's first and numbers its rows from kFirstOwnRequiredPriority on.
template <class TModuleDebugger, class TModule, class TModuleConfig>
class ModuleDebugger {
public:
    static constexpr float kBuildDelaySec = 3.0f;
    static constexpr int kFirstOwnRequiredPriority = INT_MIN + 5;  // -2147483643

    static TModuleDebugger& Instance() { return FrameworkScope::Get<TModuleDebugger>(); }
    static TModule& Module() { return TModule::Instance(); }
    static TModuleConfig* ModuleConfig() { return TModule::Config(); }

    // The category of every row this page adds.
    static std::string Category() { return std::string(Engine::TypeNameOf<TModule>()); }

    // Nothing once built or while a build is pending; otherwise queues the delayed build.
    void Initialize() {
        if (initialized_ || buildPending_) return;
        buildPending_ = true;
        MainThreadDispatcher::Instance();  // the queue drains on its component: make it exist (main thread)
        MainThreadDispatcher::Enqueue(Build());
    }

    bool IsBuilt() const { return initialized_; }

    template <class T>
    void AddRequiredView(std::string name, std::function<T()> getter, std::function<void(T)> setter,
                         int sortPriority) {
        Panel().AddOption(Engine::DebugOption::Value<T>(std::move(name), std::move(getter), std::move(setter),
                                                        Category(), sortPriority));
    }
    void AddRequiredButton(std::string name, std::function<void()> action, int sortPriority) {
        Panel().AddOption(Engine::DebugOption::Button(std::move(name), std::move(action), Category(), sortPriority));
    }
    template <class T>
    void AddOptionalView(std::string name, std::function<T()> getter, std::function<void(T)> setter,
                         int sortPriority) {
        OptionalContainer->AddOption(Engine::DebugOption::Value<T>(std::move(name), std::move(getter),
                                                                   std::move(setter), Category(), sortPriority));
    }
    void AddOptionalButton(std::string name, std::function<void()> action, int sortPriority) {
        AddButton(OptionalContainer, std::move(name), std::move(action), sortPriority);
    }
    void AddButton(const std::shared_ptr<Engine::DebugOptionContainer>& container, std::string name,
                   std::function<void()> action, int sortPriority) {
        container->AddOption(Engine::DebugOption::Button(std::move(name), std::move(action), Category(), sortPriority));
    }

    // Shows the section: the panel gets OptionalContainer and loses the "ExpandOptions" container.
    void ExpandOptions() {
        Engine::DebugPanel& panel = Panel();
        if (!panel.HasOptionContainer(OptionalContainer)) panel.AddOptionContainer(OptionalContainer);
        panel.RemoveOptionContainer(addOptionalContainer_);
    }
    // Hides the section: the panel loses OptionalContainer and gets the "ExpandOptions" container.
    void CollapseOptions() {
        Engine::DebugPanel& panel = Panel();
        panel.RemoveOptionContainer(OptionalContainer);
        if (!panel.HasOptionContainer(addOptionalContainer_)) panel.AddOptionContainer(addOptionalContainer_);
    }
    // Empties the section down to its "CollapseOptions" button, collapses it and fills it again.
    void RefreshOptionalContainer() {
        const auto& options = OptionalContainer->Options();
        while (OptionalContainer->Count() > 1) OptionalContainer->RemoveOption(options.back());
        CollapseOptions();
        InitializeOptionalParameters();
    }

    // The collapsible section: the "CollapseOptions" button first, then the module's own rows.
    std::shared_ptr<Engine::DebugOptionContainer> OptionalContainer = std::make_shared<Engine::DebugOptionContainer>();

protected:
    ModuleDebugger() = default;
    virtual ~ModuleDebugger() = default;
    ModuleDebugger(const ModuleDebugger&) = delete;
    ModuleDebugger& operator=(const ModuleDebugger&) = delete;

    // The fixed rows: "Enabled", "Ready", "State", "LogFlags", the "Initialize" button (only without
    // AutoInitialize) and the expand/collapse buttons; then the section starts collapsed.
    virtual void InitializeRequiredParameters() {
        AddRequiredView<bool>("Enabled", [] {
            TModuleConfig* config = TModule::Config();
            return config != nullptr && config->Enabled();
        }, {}, INT_MIN);
        AddRequiredView<bool>("Ready", [] { return TModule::Instance().Ready(); }, {}, INT_MIN + 1);
        AddRequiredView<std::string>("State", [] {
            return std::string(ToString(TModule::Instance().State().Value()));
        }, {}, INT_MIN + 2);
        AddRequiredView<Utilities::LogFlags>("LogFlags", [] {
            TModuleConfig* config = TModule::Config();
            return config != nullptr ? config->LogFlags() : Utilities::LogFlags::None;
        }, {}, INT_MIN + 3);
        TModuleConfig* config = TModule::Config();
        if (config == nullptr || !config->AutoInitialize) {
            AddRequiredButton("Initialize", [] { TModule::Instance().Initialize(); }, INT_MIN + 4);
        }
        AddButton(addOptionalContainer_, "ExpandOptions", [this] { ExpandOptions(); }, 0);
        AddButton(OptionalContainer, "CollapseOptions", [this] { CollapseOptions(); }, 0);
        Panel().AddOptionContainer(addOptionalContainer_);
    }

    // The module's own section.
    virtual void InitializeOptionalParameters() = 0;

private:
    static Engine::DebugPanel& Panel() { return Engine::DebugPanel::Current(); }

    Engine::Routine Build() {
        co_await Engine::WaitForSecondsRealtime{kBuildDelaySec};
        buildPending_ = false;
        if (initialized_ || !Panel().IsInitialized()) co_return;
        InitializeRequiredParameters();
        InitializeOptionalParameters();
        initialized_ = true;
    }

    std::shared_ptr<Engine::DebugOptionContainer> addOptionalContainer_ =
        std::make_shared<Engine::DebugOptionContainer>();
    bool initialized_ = false;
    bool buildPending_ = false;
};

}  // namespace CorvaneGames::Pellmark
