#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"

namespace Engine::UI::Testing {

// Builds UI object trees from template JSON (roots of a scene-like document), without a suffix on the
// root names, so tests read like the screen layouts they stand for.
inline std::vector<GameObject*> BuildUi(const std::string& rootsJson) {
    const auto document = nlohmann::json::parse(R"({ "type": "ObjectTemplate", "roots": )" + rootsJson + "}");
    auto source = ObjectTemplate::FromDocument(document, "ui-test", nullptr);
    EXPECT_NE(source, nullptr);
    if (source == nullptr) {
        return {};
    }
    InstantiateOptions options;
    options.cloneSuffix = false;
    return InstantiateRoots(*source, options);
}

}  // namespace Engine::UI::Testing
