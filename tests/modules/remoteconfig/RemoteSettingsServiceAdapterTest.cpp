/*
 * Checks that a provider built on the framework's Service base can serve Quellin through
 * RemoteSettingsServiceAdapter. The provider registers its adapter under a name, and the Quellin
 * config maps the key count to that name. Quellin's start reaches the provider's Initialize, which
 * just stores the callback; once the test calls it, the adapter turns ready and the value is read
 * into the config field.
 */
#include "modules/remoteconfig/RemoteSettingsServiceAdapter.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/modules/Service.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/remoteconfig/QuellinTestFixture.h"

namespace CorvaneGames::QuellinModule::Testing {
namespace {

// A provider on the framework's Service base, registered through the adapter.
class ServiceProvider : public Pellmark::Service<ServiceProvider, Quellin, QuellinConfig, QuellinDebugger> {
public:
    using Service::Initialize;

    static void Inject() { Instance().RegisterToModule(); }

    RemoteValue GetValue(Engine::FieldKind type, const std::string& key) {
        // A fixed answer for one key and kind, so a count of 12 in the config proves that the
        // value came through the adapter.
        if (key == "count" && type == Engine::FieldKind::Int32)
            return int32_t{12};
        return Quellin::Instance().DefaultRemoteVariables()[key];
    }

    Pellmark::SetResult pending;

protected:
    void RegisterToModule() override { Quellin::RegisterService("ServiceProvider", adapter_); }
    void Initialize(Pellmark::SetResult setResult) override { pending = std::move(setResult); }

private:
    RemoteSettingsServiceAdapter<ServiceProvider> adapter_{*this};
};

class RemoteSettingsServiceAdapterTest : public QuellinTestFixture {};

TEST_F(RemoteSettingsServiceAdapterTest, AServiceBasedProviderServesQuellin) {
    WriteQuellinConfig(R"({"count": "ServiceProvider"})");
    Launch();
    ServiceProvider::Inject();
    std::shared_ptr<TestRemoteConfig> config = RegisterTestConfig();
    StartQuellin();
    IRemoteSettingsService* registered = Quellin::FindService("ServiceProvider");
    ASSERT_NE(registered, nullptr);
    EXPECT_FALSE(registered->Ready());
    // Filled by Initialize during StartQuellin, so the start-up stays open until the test answers
    // it.
    ASSERT_TRUE(ServiceProvider::Instance().pending);

    ServiceProvider::Instance().pending(Result::Initialized);
    EXPECT_TRUE(registered->Ready());
    EXPECT_TRUE(Quellin::Instance().Ready());
    EXPECT_EQ(config->count, 12);
    EXPECT_TRUE(Log().Contains(Plain("Initializing...")));
}

}  // namespace
}  // namespace CorvaneGames::QuellinModule::Testing
