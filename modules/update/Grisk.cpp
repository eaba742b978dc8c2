#include "modules/update/Grisk.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/gameutilities/VersionNumber.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/update/UpdateRequiredPopup.h"

namespace CorvaneGames::GriskModule {
bool Grisk::IsUpdateRequired(const std::string& minimumVersion, const std::string& applicationVersion) {
    using Pellmark::GameUtilities::VersionNumber;
    const std::optional<VersionNumber> minimum = VersionNumber::Parse(minimumVersion);
    const std::optional<VersionNumber> application = VersionNumber::Parse(applicationVersion);
    return minimum && application && *minimum > *application;
}

void Grisk::Inject() {
    GriskConfig* config = Config();
    if (config != nullptr)
        QuellinModule::Quellin::RegisterConfig(config);
    AutoInitializeFromLoad();
}

void Grisk::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "Grisk", &Grisk::Inject,
                                        Pellmark::LoadOrder::kModules);
}

void Grisk::Initialize(Pellmark::SetResult setResult) {
    setResult_ = std::move(setResult);
    QuellinModule::Quellin& quellin = QuellinModule::Quellin::Instance();
    if (!quellin.Ready()) {
        Logger().Warning("Quellin is required for Grisk. Will continue after Quellin initialization");
    }
    quellin.WhenReady([this](Pellmark::InitializationResult) { Check(); });
}

void Grisk::Check() {
    GriskConfig* config = Config();
    if (config != nullptr && IsUpdateRequired(config->minimumVersion, Engine::Application::Version())) {
        Engine::GameObject* popup = Engine::Instantiate(config->griskPopupPrefab);
        if (popup == nullptr || popup->GetComponent<UpdateRequiredPopup>() == nullptr) {
            // Without a popup nobody could skip or update; let the game go on.
            Logger().Error("The update popup template is missing or carries no UpdateRequiredPopup.");
            if (popup != nullptr)
                Engine::Destroy(popup);
            if (setResult_)
                setResult_(Pellmark::InitializationResult::Initialized);
            return;
        }
        if (config->forceUpdate)
            return;  // never reports: the build must be updated
        UpdateRequiredPopup::SubscribeClosed({this, &Grisk::OnUpdateRequiredPopupClosed});
        return;
    }
    if (setResult_)
        setResult_(Pellmark::InitializationResult::Initialized);
}

void Grisk::OnUpdateRequiredPopupClosed() {
    UpdateRequiredPopup::UnsubscribeClosed({this, &Grisk::OnUpdateRequiredPopupClosed});
    if (setResult_)
        setResult_(Pellmark::InitializationResult::Initialized);
}

}  // namespace CorvaneGames::GriskModule
