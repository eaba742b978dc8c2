/*
 * Keeps a per-runtime list of enabled cameras and a screen size, and converts points between
 * world, viewport and screen space. The conversions all rest on the same view and projection
 * matrices, built anew on each call from the transform and the lens fields. Depth in viewport and
 * screen points is the distance along the camera's forward axis in world units, not a 0..1 depth
 * value.
 */
#include "engine/camera/RenderCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

// Per-runtime camera state: the enabled cameras in enabling order and the screen size.
struct RenderCameraRegistry {
    // Handles rather than pointers, so a destroyed camera reads as null instead of dangling.
    std::vector<Handle<RenderCamera>> enabled;
    int screenWidth = RenderCamera::kDefaultScreenWidth;
    int screenHeight = RenderCamera::kDefaultScreenHeight;
};

// Null when there is no current runtime; the callers then do nothing or fall back to the default
// screen size.
RenderCameraRegistry* FindRegistry() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime == nullptr ? nullptr : &runtime->GetService<RenderCameraRegistry>();
}

constexpr float kMinDepth = 1e-7f;
constexpr float kMinNearClip = 1e-4f;

// Clip planes and field of view as the projection can use them: a near plane above 0, a far plane beyond
// it, a field of view inside (0, 180) degrees.
float NearClip(const RenderCamera& camera) { return std::max(camera.nearClipPlane, kMinNearClip); }
// The far plane is measured against the corrected near plane: near 0.3 with far 0.1 gives 0.3003,
// so the projection never divides by a zero range.
float FarClip(const RenderCamera& camera) { return std::max(camera.farClipPlane, NearClip(camera) * 1.001f); }
float FieldOfViewRadians(const RenderCamera& camera) {
    // Clamped in degrees before the conversion: 0 becomes 0.001 and 200 becomes 179, which keeps
    // the tangent of the half angle finite and above zero.
    return glm::radians(std::clamp(camera.fieldOfView, 1e-3f, 179.0f));
}

[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<RenderCamera>(), true);

}  // namespace

void RenderCamera::DescribeFields(FieldTableBuilder<RenderCamera>& table) {
    table.Field("fieldOfView", &RenderCamera::fieldOfView);
    table.Field("nearClipPlane", &RenderCamera::nearClipPlane);
    table.Field("farClipPlane", &RenderCamera::farClipPlane);
}

// When several cameras carry the tag, the one enabled earliest wins, because AllCameras keeps
// enabling order.
RenderCamera* RenderCamera::Main() {
    for (RenderCamera* camera : AllCameras()) {
        if (camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

// Returns a fresh list, so enabling or disabling cameras while walking it does not disturb the
// loop. The pointers are not handles and should not be kept.
std::vector<RenderCamera*> RenderCamera::AllCameras() {
    std::vector<RenderCamera*> cameras;
    if (RenderCameraRegistry* registry = FindRegistry(); registry != nullptr) {
        for (const auto& handle : registry->enabled) {
            if (RenderCamera* camera = handle.Get(); camera != nullptr && camera->IsActiveAndEnabled()) {
                cameras.push_back(camera);
            }
        }
    }
    return cameras;
}

void RenderCamera::SetScreenSize(int width, int height) {
    if (RenderCameraRegistry* registry = FindRegistry(); registry != nullptr) {
        // Zero and negative sizes are stored as 1.
        registry->screenWidth = std::max(1, width);
        registry->screenHeight = std::max(1, height);
    }
}

int RenderCamera::ScreenWidth() {
    const RenderCameraRegistry* registry = FindRegistry();
    return registry == nullptr ? kDefaultScreenWidth : registry->screenWidth;
}

int RenderCamera::ScreenHeight() {
    const RenderCameraRegistry* registry = FindRegistry();
    return registry == nullptr ? kDefaultScreenHeight : registry->screenHeight;
}

void RenderCamera::OnEnable() {
    if (RenderCameraRegistry* registry = FindRegistry(); registry != nullptr) {
        // Removing this camera before adding it keeps it in the list once and moves a camera that
        // is enabled again to the end. Dead handles are swept out on the way.
        std::erase_if(registry->enabled, [this](const auto& handle) { return !handle || handle.Get() == this; });
        registry->enabled.emplace_back(this);
    }
}

void RenderCamera::OnDisable() {
    if (RenderCameraRegistry* registry = FindRegistry(); registry != nullptr) {
        std::erase_if(registry->enabled, [this](const auto& handle) { return !handle || handle.Get() == this; });
    }
}

float RenderCamera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

glm::mat4 RenderCamera::WorldToCameraMatrix() const {
    const Transform& t = transform();
    const glm::vec3 eye = t.position();
    // The left-handed view looks along +z, so points ahead of the camera have a positive view z.
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 RenderCamera::ProjectionMatrix() const {
    // LH_NO means a left-handed projection with clip depth from -1 to 1, whose clip w equals the
    // view z. ViewportToWorldPoint relies on both, so the two must change together.
    return glm::perspectiveLH_NO(FieldOfViewRadians(*this), aspect(), NearClip(*this), FarClip(*this));
}

glm::vec3 RenderCamera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 view = WorldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // A point on the camera plane has no projection; keep the numbers finite.
    float w = clip.w;
    // copysign keeps the point on its side of the camera plane while the divisor moves away from
    // zero.
    if (std::abs(w) < kMinDepth) {
        w = std::copysign(kMinDepth, w);
    }
    // Behind the camera w is negative, so x and y come out mirrored; callers have to check that z
    // is positive before using them.
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return glm::vec3(ndc * 0.5f + 0.5f, view.z);
}

glm::vec3 RenderCamera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

glm::vec3 RenderCamera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const glm::mat4 projection = ProjectionMatrix();
    const float depth = viewport.z;
    // Rebuild the clip-space point at that depth (clip.w equals the view depth) and undo view and projection.
    const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    // Viewport x 0.75 at depth 10 gives ndc 0.5 and clip x 5. The z term repeats what the
    // projection matrix does to a view depth.
    const glm::vec4 clip(ndc * depth, projection[2][2] * depth + projection[3][2], depth);
    const glm::vec4 world = glm::inverse(projection * WorldToCameraMatrix()) * clip;
    return glm::vec3(world) / world.w;
}

glm::vec3 RenderCamera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z});
}

RenderCamera::Ray RenderCamera::ViewportPointToRay(glm::vec3 viewport) const {
    Ray ray;
    // The near plane is used because at depth 0 every viewport point falls on the camera's own
    // position, which would leave no direction to normalize.
    ray.origin = ViewportToWorldPoint({viewport.x, viewport.y, NearClip(*this)});
    ray.direction = glm::normalize(ray.origin - transform().position());
    return ray;
}

RenderCamera::Ray RenderCamera::ScreenPointToRay(glm::vec3 screen) const {
    // The z of the screen point is ignored, since the ray always starts on the near plane.
    return ViewportPointToRay(
        {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), 0.0f});
}

}  // namespace Engine
