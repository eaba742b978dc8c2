#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// Where a ray or a swept sphere first touches a shape. `distance` is the distance travelled along the
// (unit) direction; `point` lies on the shape's surface; `normal` points out of the shape.
struct ShapeHit {
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

// One collider's primitive, posed in world space. The queries run on these exact primitives (Bullet only
// culls candidates with its broadphase), so hits carry exact points and normals without collision margins.
struct PhysicsShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    glm::vec3 position{0.0f};                   // centre of the primitive
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};                // box
    float radius = 0.5f;                        // sphere, capsule
    float halfHeight = 0.0f;                    // capsule: half the length of its inner segment
    int axis = 1;                               // capsule: local axis of the segment (0 x, 1 y, 2 z)

    static PhysicsShape Box(glm::vec3 position, glm::quat rotation, glm::vec3 halfExtents);
    static PhysicsShape Sphere(glm::vec3 position, float radius);
    static PhysicsShape Capsule(glm::vec3 position, glm::quat rotation, float radius, float halfHeight, int axis);

    // True when the point lies inside or on the surface.
    bool Contains(glm::vec3 point) const;
    // True when the sphere touches or intersects the shape.
    bool OverlapsSphere(glm::vec3 center, float sphereRadius) const;
    // True when the oriented box touches or intersects the shape.
    bool OverlapsBox(glm::vec3 center, glm::quat boxRotation, glm::vec3 boxHalfExtents) const;

    // First entry of a ray (unit direction) within maxDistance. A ray that starts inside the shape does not
    // hit it.
    std::optional<ShapeHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;
    // First touch of a sphere swept along a unit direction within maxDistance; `point` is the contact on
    // this shape. A sphere that overlaps the shape at its start yields nothing here (callers check
    // OverlapsSphere first).
    std::optional<ShapeHit> SphereCast(glm::vec3 origin, float sphereRadius, glm::vec3 direction,
                                       float maxDistance) const;

    // World-space bounds.
    void Bounds(glm::vec3& min, glm::vec3& max) const;

    // Ends of a capsule's inner segment in world space.
    void Segment(glm::vec3& a, glm::vec3& b) const;
    // Closest point of the shape to a world point (the point itself when inside).
    glm::vec3 ClosestPoint(glm::vec3 point) const;
};

}  // namespace Engine
