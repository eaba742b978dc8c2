#pragma once

#include <string>
#include <utility>

#include "modules/remoteconfig/IRemoteSettingsService.h"

namespace CorvaneGames::QuellinModule {

// Presents a provider built on the framework's Service base as an IRemoteSettingsService. The base already
// implements WhenReady (and keeps it final), so the provider cannot implement the interface itself; it owns
// one of these and registers it:
//
//   class FirebaseRemoteConfigService : public Pellmark::Service<FirebaseRemoteConfigService, Quellin, ...> {
//   public:
//       RemoteValue GetValue(Engine::FieldKind type, const std::string& key);
//   protected:
//       void RegisterToModule() override { Quellin::RegisterService("FirebaseRemoteConfigService", adapter_);
//       }
//   private:
//       RemoteSettingsServiceAdapter<FirebaseRemoteConfigService> adapter_{*this};
//   };
//
// TService offers a public Initialize(), Ready(), WhenReady(callback) and GetValue(type, key).
template <class TService>
class RemoteSettingsServiceAdapter final : public IRemoteSettingsService {
public:
    explicit RemoteSettingsServiceAdapter(TService& service) : service_(service) {}
    RemoteSettingsServiceAdapter(const RemoteSettingsServiceAdapter&) = delete;
    RemoteSettingsServiceAdapter& operator=(const RemoteSettingsServiceAdapter&) = delete;

    void Initialize() override { service_.Initialize(); }
    bool Ready() const override { return service_.Ready(); }
    void WhenReady(Pellmark::InitializationCallback callback) override {
        service_.WhenReady(std::move(callback));
    }
    RemoteValue GetValue(Engine::FieldKind type, const std::string& key) override {
        return service_.GetValue(type, key);
    }

    TService& Service() const { return service_; }

private:
    TService& service_;
};

}  // namespace CorvaneGames::QuellinModule
