/*
 * Gives static access to the physics world of the current runtime. Most calls fetch that world
 * anew and forward their arguments unchanged, so no state is held here and the results are those
 * of PhysicsWorld. Ignoring collisions is the exception: it prefers the world the colliders are
 * in.
 */
#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

// Static facade over the current runtime's default physics world (see PhysicsWorld for the rules).
class Physics {
public:
    static constexpr int kDefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;
    static constexpr int kAllLayers = LayerMask::kAllLayers;
    // This is a mask, 1 << 2 = 4, while the LayerMask constant of the same name is the layer index
    // 2. Use this one in mask arithmetic.
    static constexpr int kIgnoreRaycastLayer = 1 << LayerMask::kIgnoreRaycastLayer;
    static constexpr float kInfinity = PhysicsWorld::kInfinity;

    // Resolved through the runtime at each call, so a reference kept by the caller does not follow
    // a change of runtime.
    static PhysicsWorld& DefaultWorld();

    static glm::vec3 Gravity() { return DefaultWorld().Gravity(); }
    static void SetGravity(glm::vec3 gravity) { DefaultWorld().SetGravity(gravity); }
    static bool QueriesHitTriggers() { return DefaultWorld().QueriesHitTriggers(); }
    // Affects queries that leave their trigger argument at UseGlobal.
    static void SetQueriesHitTriggers(bool hit) { DefaultWorld().SetQueriesHitTriggers(hit); }
    static bool AutoSimulation() { return DefaultWorld().AutoSimulation(); }
    static void SetAutoSimulation(bool on) { DefaultWorld().SetAutoSimulation(on); }
    // Steps the default world by hand (for use with auto simulation off).
    static void Simulate(float stepSec) { DefaultWorld().Step(stepSec); }
    // Collider::WorldShape returns the pose of the last sync, so call this before reading it when
    // an object has just moved.
    static void SyncTransforms() { DefaultWorld().SyncTransforms(); }

    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return DefaultWorld().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    }
    // The third argument is a distance, not a mask: Raycast(origin, direction, 4) limits the ray
    // to 4 units and keeps the default layers. Pass maxDistance explicitly in order to give a
    // mask.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return DefaultWorld().Raycast(origin, direction, maxDistance, layerMask, triggers);
    }
    static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return DefaultWorld().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    }
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return DefaultWorld().SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
    }
    static std::vector<RaycastHit> SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                                 float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return DefaultWorld().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
    }
    // The default mask covers all layers, including "Ignore Raycast", unlike the ray and sphere
    // casts.
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return DefaultWorld().OverlapSphere(center, radius, layerMask, triggers);
    }
    // The default mask leaves out "Ignore Raycast" while OverlapSphere's includes it, so with
    // default arguments the two can disagree about a collider on layer 2. Pass the same mask to
    // both when their answers must match.
    static bool CheckSphere(glm::vec3 center, float radius, int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return DefaultWorld().CheckSphere(center, radius, layerMask, triggers);
    }
    // Takes half sizes: a cube with edges of 2 units needs (1, 1, 1). The default orientation is
    // the identity, as glm's quaternion constructor takes w first.
    static std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                             glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                             int layerMask = kAllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return DefaultWorld().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
    }

    // Both colliders must be in the same world (the first one's is used).
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    // Chooses the world in the same order as IgnoreCollision: a's, then b's, then the default one.
    // A pair set while both were outside a world is therefore looked up elsewhere once one of them
    // has joined a different world.
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
};

}  // namespace Engine
