/*
 * Reads and writes the sky and fog settings held by a service of the current runtime. The
 * accessors go through Current(), so no value is cached here and the same call reaches different
 * settings once another runtime is current. Setters store what they are given without checks.
 */
#include "engine/effects/RenderSettings.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {

// The runtime's service holding the values.
struct RenderSettingsService {
    RenderSettings::State state;
};

}  // namespace

// Returns a reference into the service, which is how the setters write in place.
RenderSettings::State& RenderSettings::Current() {
    return Runtime::Current().GetService<RenderSettingsService>().state;
}

std::shared_ptr<Material> RenderSettings::Skybox() {
    return Current().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    Current().skybox = std::move(material);
}
bool RenderSettings::Fog() {
    return Current().fog;
}
void RenderSettings::SetFog(bool on) {
    Current().fog = on;
}
Color RenderSettings::FogColor() {
    return Current().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    Current().fogColor = color;
}
float RenderSettings::FogStartDistance() {
    return Current().fogStartDistance;
}
void RenderSettings::SetFogStartDistance(float distance) {
    Current().fogStartDistance = distance;
}
float RenderSettings::FogEndDistance() {
    return Current().fogEndDistance;
}
void RenderSettings::SetFogEndDistance(float distance) {
    Current().fogEndDistance = distance;
}

}  // namespace Engine
