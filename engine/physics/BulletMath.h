#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// Conversions between the engine's glm types and Bullet's (both single precision, same rotation convention).
struct BulletMath {
    static btVector3 ToBt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
    static btQuaternion ToBt(glm::quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
    static btTransform ToBt(glm::vec3 position, glm::quat rotation) {
        return btTransform(ToBt(rotation), ToBt(position));
    }
    static glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
    static glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
};

}  // namespace Engine
