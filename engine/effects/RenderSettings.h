#pragma once

#include <memory>

#include "engine/ui/Material.h"
#include "engine/util/Color.h"

namespace Engine {

// The scene-wide look as recorded state: the sky and the fog. A static facade over the current runtime's
// values (each runtime starts with no sky and no fog).
class RenderSettings {
public:
    struct State {
        std::shared_ptr<Material> skybox;
        bool fog = false;
        Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
        float fogStartDistance = 0.0f;
        float fogEndDistance = 300.0f;
    };

    static std::shared_ptr<Material> Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static bool Fog();
    static void SetFog(bool on);
    static Color FogColor();
    static void SetFogColor(const Color& color);
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);

    // The current runtime's values.
    static State& Current();
};

}  // namespace Engine
