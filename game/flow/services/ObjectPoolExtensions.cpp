/*
 * Turns the short spawn and recycle calls into calls on the pool singleton. The shorter Spawn
 * overloads only fill in a pose or a null parent and pass the work to the four-argument overload
 * for the same kind of template. Those two full overloads and Recycle each fetch the pool anew
 * through Pool(), so no pool pointer is held between calls.
 */
#include "game/flow/services/ObjectPoolExtensions.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"

namespace Utilities {
namespace {

// A template root's own world pose: its position and Euler rotation.
glm::vec3 PositionOf(const ObjectPoolExtensions::Prefab& prefab) {
    // With no template or no roots there is no pose to read, so the origin is used and the
    // template still goes on to the pool, which logs a missing one.
    if (prefab == nullptr || prefab->Roots().empty())
        return glm::vec3(0.0f);
    // Only the first root counts; a template with several roots is placed by that one.
    return prefab->Roots().front().position;
}

glm::quat RotationOf(const ObjectPoolExtensions::Prefab& prefab) {
    if (prefab == nullptr || prefab->Roots().empty())
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The stored angles are in degrees, while glm builds a quaternion from Euler angles in
    // radians.
    return glm::quat(glm::radians(prefab->Roots().front().eulerDegrees));
}

}  // namespace

// The operation name only completes the warning, as in "ObjectPool: no pool for Recycle". The
// result may be null, so callers test it before use.
ObjectPool* ObjectPoolExtensions::Pool(const char* operation) {
    ObjectPool* pool = ObjectPool::Instance();
    if (pool == nullptr)
        Engine::Log::Warning(std::string("ObjectPool: no pool for ") + operation);
    return pool;
}

Engine::GameObject* ObjectPoolExtensions::Spawn(const Prefab& prefab) {
    return Spawn(prefab, PositionOf(prefab), RotationOf(prefab), nullptr);
}

Engine::GameObject* ObjectPoolExtensions::Spawn(const Prefab& prefab, glm::vec3 position,
                                                glm::quat rotation) {
    return Spawn(prefab, position, rotation, nullptr);
}

Engine::GameObject* ObjectPoolExtensions::Spawn(const Prefab& prefab, Engine::Transform* parent) {
    return Spawn(prefab, PositionOf(prefab), RotationOf(prefab), parent);
}

Engine::GameObject* ObjectPoolExtensions::Spawn(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                                                Engine::Transform* parent) {
    ObjectPool* pool = Pool("Spawn");
    return pool != nullptr ? pool->Spawn(prefab, position, rotation, parent) : nullptr;
}

Engine::GameObject* ObjectPoolExtensions::Spawn(Engine::GameObject* original) {
    // The pose can't be read from a null object, so the null is passed on with the origin and the
    // identity rotation (glm takes w first) for the pool to report.
    if (original == nullptr)
        return Spawn(original, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
    return Spawn(original, original->transform().position(), original->transform().rotation(), nullptr);
}

Engine::GameObject* ObjectPoolExtensions::Spawn(Engine::GameObject* original, glm::vec3 position,
                                                glm::quat rotation) {
    return Spawn(original, position, rotation, nullptr);
}

Engine::GameObject* ObjectPoolExtensions::Spawn(Engine::GameObject* original, Engine::Transform* parent) {
    if (original == nullptr)
        return Spawn(original, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    return Spawn(original, original->transform().position(), original->transform().rotation(), parent);
}

Engine::GameObject* ObjectPoolExtensions::Spawn(Engine::GameObject* original, glm::vec3 position,
                                                glm::quat rotation, Engine::Transform* parent) {
    ObjectPool* pool = Pool("Spawn");
    return pool != nullptr ? pool->Spawn(original, position, rotation, parent) : nullptr;
}

void ObjectPoolExtensions::Recycle(Engine::GameObject* object) {
    if (ObjectPool* pool = Pool("Recycle"))
        pool->Recycle(object);
}

}  // namespace Utilities
