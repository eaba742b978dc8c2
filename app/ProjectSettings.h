#pragma once

#include "engine/assets/Asset.h"

#include <map>
#include <string>

namespace App {

// assets/Project.json: what the executable needs to know of the game's assets.
class ProjectSettings : public Engine::Asset {
    ENGINE_ASSET(ProjectSettings)
public:
    static constexpr const char* kResourcePath = "Project";
    static constexpr const char* kDefaultStartScene = "Loading";

    std::string startScene = kDefaultStartScene;
    // The answers of the session's stand-in web server, by path. When there are any, the session points the
    // consent area check and relative web addresses at that server, so a headless run reaches no real host.
    std::map<std::string, std::string> standInAnswers;

    static void DescribeFields(Engine::FieldTableBuilder<ProjectSettings>& t) {
        t.Field("startScene", &ProjectSettings::startScene);
        t.Field("standInAnswers", &ProjectSettings::standInAnswers);
    }
};

}  // namespace App
