/*
 * Provides stateless helpers for child nodes, layer masks, screen projection and logging; the
 * three log functions share Describe for their prefix.
 */
#include "game/flow/services/EngineExtensions.h"

#include <cstdint>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/util/Format.h"

Engine::Transform* EngineExtensions::RandomChild(const Engine::Transform& node) {
    const int count = node.childCount();
    // Returns before drawing, since an empty node has no valid index.
    if (count == 0)
        return nullptr;
    return node.GetChild(Engine::Random::Range(0, count));
}

bool EngineExtensions::Includes(Engine::LayerMask mask, int layer) {
    // Masking with 31 keeps the shift within 0..31, as shifting a 32-bit value further is
    // undefined. Layer 33 therefore tests bit 1.
    const uint32_t bit = 1u << (static_cast<uint32_t>(layer) & 31u);
    return (static_cast<uint32_t>(mask.value) & bit) != 0u;
}

glm::vec2 EngineExtensions::WorldToScreenPointProjected(const Engine::RenderCamera& camera,
                                                        glm::vec3 worldPoint) {
    const Engine::Transform& view = camera.transform();
    const glm::vec3 forward = view.forward();
    const float d = glm::dot(forward, worldPoint - view.position());
    // Subtracting a negative distance moves the point forward: with d = -2 it shifts by 2.02 along
    // forward and ends 0.02 in front of the camera plane, its sideways offset unchanged.
    if (d <= 0.0f)
        worldPoint -= forward * d * 1.01f;
    const glm::vec3 screen = camera.WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

std::string EngineExtensions::Describe(const Engine::Component& component) {
    return component.Name() + " (" + std::string(component.TypeName()) + ")";
}

void EngineExtensions::Log(const Engine::Component& component, std::string_view message) {
    Engine::Log::Info(Engine::Format("[{0}]: {1}", Describe(component), message));
}

void EngineExtensions::LogWarning(const Engine::Component& component, std::string_view message) {
    Engine::Log::Warning(Engine::Format("[{0}]: {1}", Describe(component), message));
}

void EngineExtensions::LogError(const Engine::Component& component, std::string_view message) {
    Engine::Log::Error(Engine::Format("[{0}]: {1}", Describe(component), message));
}
