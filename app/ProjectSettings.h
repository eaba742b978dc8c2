#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace App {

// assets/Project.json: what the executable needs to know of the game's assets.
class ProjectSettings : public Engine::Asset {
    ENGINE_ASSET(ProjectSettings)
public:
    static constexpr const char* kResourcePath = "Project";
    static constexpr const char* kDefaultStartScene = "Boot";

    std::string startScene = kDefaultStartScene;

    static void DescribeFields(Engine::FieldTableBuilder<ProjectSettings>& t) {
        t.Field("startScene", &ProjectSettings::startScene);
    }
};

}  // namespace App
