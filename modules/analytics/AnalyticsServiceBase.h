#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "framework/core/IAsyncInitialize.h"
#include "framework/core/InitializationResult.h"
#include "framework/modules/Service.h"
#include "modules/analytics/Brisko.h"
#include "modules/analytics/BriskoConfig.h"
#include "modules/analytics/BriskoDebugger.h"
#include "modules/analytics/IWaitingSends.h"

namespace CorvaneGames::BriskoModule {

namespace Detail {

// The analytics interface's own operations, answered by the framework Service part of the adapter. The
// Service base implements WhenReady (final) for its own IAsyncInitialize, so the adapter cannot implement
// the interface's WhenReady itself; this layer does it for the interface's copy by forwarding.
template <class TService, class TServiceBase, class TInterface>
class AnalyticsInterfaceOf : public TInterface {
public:
    void WhenReady(Pellmark::InitializationCallback callback) final { Base().WhenReady(std::move(callback)); }
    void Initialize() final { Base().Initialize(); }
    bool Ready() const final { return Base().Ready(); }
    std::string_view TypeName() const final { return Engine::TypeNameOf<TService>(); }

private:
    TServiceBase& Base() { return static_cast<TServiceBase&>(static_cast<TService&>(*this)); }
    const TServiceBase& Base() const {
        return static_cast<const TServiceBase&>(static_cast<const TService&>(*this));
    }
};

}  // namespace Detail

// Base of the analytics adapters built on the framework's Service (Service<TService, Brisko, BriskoConfig,
// BriskoDebugger>) that implement the analytics interface TInterface (an interface derived from
// IAnalyticsService):
//
//   class EngineAnalyticsService : public AnalyticsServiceBase<EngineAnalyticsService,
//   IEngineAnalyticsService> { public:
//       using AnalyticsServiceBase::Initialize;
//       void SendCustom(std::string eventName, std::optional<AnalyticsParameters> parameters) override;
//   protected:
//       void RegisterToModule() override { Brisko::RegisterService(*this); }
//       void Initialize(Pellmark::SetResult setResult) override;
//   };
//
// Each send hands its work to WhenInitialized(action, "OperationName"): the framework's hold-back (waits
// before the start-up has ended, runs in order after a successful start, never after a failed one, at once
// afterwards), except that once the registry has been refused for being disabled nothing is taken any more
// and what waits is dropped. Dropped and failed sends release what they captured.
template <class TService, class TInterface>
class AnalyticsServiceBase
    : public Pellmark::Service<TService, Brisko, BriskoConfig, BriskoDebugger>,
      public Detail::AnalyticsInterfaceOf<
          TService, Pellmark::Service<TService, Brisko, BriskoConfig, BriskoDebugger>, TInterface>,
      public IWaitingSends {
public:
    using ServiceBase = Pellmark::Service<TService, Brisko, BriskoConfig, BriskoDebugger>;
    using ServiceBase::Initialize;
    using ServiceBase::Ready;
    using ServiceBase::WhenReady;

    void WhenInitialized(std::function<void()> action, const std::string& methodName) {
        if (!action || Brisko::SendsDropped())
            return;
        auto held = std::make_shared<std::function<void()>>(std::move(action));
        ServiceBase::WhenInitialized(
            [held] {
                if (!*held)
                    return;  // dropped meanwhile
                std::function<void()> run = std::move(*held);
                *held = nullptr;
                run();
            },
            methodName);
        if (*held)
            waiting_.push_back(std::move(held));  // it did not run at once: it waits
    }

    size_t DropWaitingSends() override {
        const size_t count = waiting_.size();
        for (const auto& held : waiting_)
            *held = nullptr;
        waiting_.clear();
        return count;
    }

protected:
    AnalyticsServiceBase() {
        // Registered first, so it hears the result before the held sends do.
        ServiceBase::WhenReady(
            Pellmark::InitializationCallback([this](Pellmark::InitializationResult result) {
                if (result == Pellmark::InitializationResult::FailedToInitialize) {
                    DropWaitingSends();  // the framework never runs them: release what they hold
                } else {
                    waiting_.clear();
                }
            }));
    }

private:
    std::vector<std::shared_ptr<std::function<void()>>> waiting_;
};

}  // namespace CorvaneGames::BriskoModule
