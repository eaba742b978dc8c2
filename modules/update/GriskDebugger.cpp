#include "modules/update/GriskDebugger.h"

#include <climits>
#include <string>

#include "engine/core/Application.h"
#include "modules/update/Grisk.h"

namespace CorvaneGames::GriskModule {

void GriskDebugger::InitializeRequiredParameters() {
    ModuleDebugger::InitializeRequiredParameters();
    AddRequiredView<bool>(
        "forceUpdate",
        [] {
            GriskConfig* config = Grisk::Config();
            return config != nullptr && config->forceUpdate;
        },
        {}, INT_MIN + 5);
    AddRequiredView<std::string>(
        "minimumVersion",
        [] {
            GriskConfig* config = Grisk::Config();
            return config != nullptr ? config->minimumVersion : std::string();
        },
        {}, INT_MIN + 6);
    AddRequiredButton(
        "Open AppStore",
        [] {
            if (GriskConfig* config = Grisk::Config())
                Engine::Application::OpenURL(config->appStoreLink);
        },
        0);
    AddRequiredButton(
        "Open PlayStore",
        [] {
            if (GriskConfig* config = Grisk::Config())
                Engine::Application::OpenURL(config->playStoreLink);
        },
        0);
}

}  // namespace CorvaneGames::GriskModule
