#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace Engine {

// The camera that the (headless) picture is taken through. It looks from its transform's position along
// the transform's forward axis, left-handed as the common engine: x right, y up, z forward.
//
// Conventions of the conversions:
//   viewport points: (0, 0) bottom-left to (1, 1) top-right of the picture;
//   screen points:   pixels, origin bottom-left, up to (pixelWidth, pixelHeight);
//   the z of a viewport or screen point is the distance in front of the camera along its forward axis
//   (not the straight-line distance); points behind the camera get a negative z, and their x, y are
//   mirrored through the centre, as a perspective divide gives them.
// The perspective is glm's left-handed one with the vertical field of view, the clip planes, and the
// aspect of the screen size (1080 x 1920 unless set).
class RenderCamera : public Behaviour {
    ENGINE_COMPONENT(RenderCamera)

    struct Ray {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
        glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
    };

    static constexpr int kDefaultScreenWidth = 1080;
    static constexpr int kDefaultScreenHeight = 1920;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    static void DescribeFields(FieldTableBuilder<RenderCamera>& table);

    // The first enabled camera (in the order they were enabled) whose object is tagged "MainCamera"; null
    // when there is none.
    static RenderCamera* Main();
    // Every enabled camera of the current runtime, in the order they were enabled.
    static std::vector<RenderCamera*> AllCameras();

    // The screen every camera renders to (of the current runtime). Sizes below 1 are taken as 1.
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();

    int pixelWidth() const { return ScreenWidth(); }
    int pixelHeight() const { return ScreenHeight(); }
    float aspect() const;

    glm::mat4 WorldToCameraMatrix() const;
    // Out-of-range settings are held inside what a projection allows (near plane above 0, far plane
    // beyond it, field of view inside (0, 180) degrees).
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // `viewport.z` / `screen.z` is the distance in front of the camera.
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    // From the point on the near plane, away from the camera's position; `screen.z` is ignored.
    Ray ScreenPointToRay(glm::vec3 screen) const;
    Ray ViewportPointToRay(glm::vec3 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
