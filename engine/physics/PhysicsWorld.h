#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/SceneRoots.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;
class btCollisionDispatcher;
struct btBroadphasePair;
struct btDispatcherInfo;

namespace Engine {

class Collider;
class GameObject;
class PhysicsSettings;
class Rigidbody;
class Runtime;

// Settings of a world made in code.
struct PhysicsWorldOptions {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = false;
};

// One Bullet world: broadphase, narrowphase, solver, the colliders and bodies in it, the queries over them
// and the trigger/contact bookkeeping.
//
// The runtime's default world is a service (Runtime::GetService<PhysicsWorld>(), or Physics::DefaultWorld()):
// it reads "Settings/Physics" and steps once per fixed step of the frame loop (its PhysicsStep phase) with
// the fixed delta time. Worlds made in code are stepped by hand with Step(); the objects of a scene join one
// when it is bound to that scene (BindScene), all other objects join the default world.
//
// Step(dt), in order:
//   1. Pending collider/body changes, transform moves (kinematic bodies and static colliders follow their
//      transforms), MovePosition targets, drag.
//   2. One Bullet step of dt (no substeps).
//   3. Dynamic bodies write their poses back to their transforms (parents before children).
//   4. The contacts are read and compared with the last step's: trigger enters, trigger exits, then contact
//      begins, each list in the order of the two colliders' instance ids, are delivered to the behaviours of
//      both objects (and of the bodies' objects when a collider sits on a child). A trigger pair needs a body
//      on one side (kinematic counts); two static colliders never meet. A pair whose collider left the world
//      (disabled, deactivated, destroyed) is dropped silently, and nothing is delivered to a collider or
//      object that died or left during the delivery.
//
// Queries first bring moved transforms into the world, so they see the scene as it is now. They skip
// disabled colliders, colliders outside the layer mask and (unless asked) triggers. A ray (or swept sphere)
// that starts inside a collider does not report that collider.
class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The runtime's default world (the service): settings from the assets, stepped by the frame loop.
    explicit PhysicsWorld(Runtime& runtime);
    // A world of its own, stepped by hand.
    explicit PhysicsWorld(const PhysicsWorldOptions& options);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Advances the world by dtSec (one Bullet step) and delivers the step's events. Ignored (logged) for
    // dtSec <= 0 and when called from inside an event of this world.
    void Step(float dtSec);
    int StepCount() const { return stepCount_; }

    glm::vec3 Gravity() const { return gravity_; }
    void SetGravity(glm::vec3 gravity);
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    // The default world only: whether the frame loop steps it.
    bool AutoSimulation() const { return autoSimulation_; }
    void SetAutoSimulation(bool on) { autoSimulation_ = on; }

    // Names of the 32 layers (from the settings asset for the default world).
    const std::vector<std::string>& LayerNames() const { return layerNames_; }

    // Objects of this scene join this world (from now on; colliders already enabled there move over).
    // Refused (logged) for the default world itself.
    void BindScene(SceneId scene);

    // --- Queries -------------------------------------------------------------------------------------
    // The nearest hit of a ray.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                 int layerMask = LayerMask::kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                 int layerMask = LayerMask::kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider on the ray, one hit each, nearest first (equal distances in instance-id order).
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                       int layerMask = LayerMask::kDefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the direction. A collider the sphere already overlaps at its origin is reported
    // at distance 0 with point = origin and normal = -direction; the others at their first touch, with the
    // point on the collider. SphereCast returns the nearest of all these.
    bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                    float maxDistance = kInfinity, int layerMask = LayerMask::kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<RaycastHit> SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                          float maxDistance = kInfinity,
                                          int layerMask = LayerMask::kDefaultRaycastLayers,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, in instance-id order.
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int layerMask = LayerMask::kAllLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool CheckSphere(glm::vec3 center, float radius, int layerMask = LayerMask::kDefaultRaycastLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the oriented box, in instance-id order.
    std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                      glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                      int layerMask = LayerMask::kAllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Contacts and trigger events between the two colliders stop (or start again). A pair that was touching
    // is forgotten without an exit.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    // Brings moved transforms and pending component changes into the world (queries and Step do it).
    void SyncTransforms();

    // What is in the world.
    size_t ColliderCount() const { return colliders_.size(); }
    size_t BodyCount() const { return bodies_.size(); }

    // The world an object's colliders join: the world bound to its scene, else the runtime's default.
    static PhysicsWorld& ForObject(const GameObject& object);

    // Raw Bullet access for tools and benchmarks (btDiscreteDynamicsWorld).
    void* BulletWorld() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;
    struct PairKey {
        uint64_t first = 0;   // lower instance id
        uint64_t second = 0;
        bool operator<(const PairKey& o) const { return first != o.first ? first < o.first : second < o.second; }
        bool operator==(const PairKey& o) const { return first == o.first && second == o.second; }
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.first * 1000003u ^ k.second); }
    };
    struct PairState {
        Collider* a = nullptr;  // the lower instance id
        Collider* b = nullptr;
    };
    struct PendingEvent;

    void Init(const PhysicsWorldOptions& options);

    // Membership, called by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void Refresh(Collider& collider);     // trigger flag or dimensions changed
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    // Internals (PhysicsWorld.cpp).
    void Attach(Collider& collider, bool rebuild = true);  // into a compound or as a standalone object
    void Detach(Collider& collider, bool rebuild = true);
    void RebuildBody(Rigidbody& body);    // compound, mass properties, flags; re-adds it to Bullet
    void ReattachAll(Rigidbody* body);    // colliders whose body changed
    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    void ApplyMovesAndDrag(float dtSec);
    void WriteBack();
    std::vector<PendingEvent> CollectEvents();
    void Deliver(const std::vector<PendingEvent>& events);
    void ForgetPairs(const Collider& collider);
    void DetachEverything();
    void WakeBodiesNear(const btCollisionObject& object);
    Rigidbody* FindBodyFor(const Collider& collider) const;
    bool ResolveTriggers(QueryTriggerInteraction triggers) const;
    bool Accepts(const Collider& collider, int layerMask, bool hitTriggers) const;
    template <class Visit>
    void VisitRayCandidates(glm::vec3 origin, glm::vec3 direction, float maxDistance, float sweepRadius,
                            Visit&& visit);

    // Bullet callbacks: which broadphase pairs exist, and which collider pairs of them are ignored.
    static bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b);
    static bool ChildShapePairCallback(const btCollisionShape* a, const btCollisionShape* b);
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    static PairKey KeyOf(const Collider& a, const Collider& b);

    std::unique_ptr<Impl> impl_;
    Runtime* runtime_ = nullptr;
    int hookToken_ = 0;
    bool isDefault_ = false;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = false;
    bool autoSimulation_ = true;
    std::vector<std::string> layerNames_;
    std::shared_ptr<PhysicsSettings> settings_;
    std::unordered_map<SceneId, PhysicsWorld*> sceneWorlds_;  // default world: scenes bound to other worlds
    std::vector<SceneId> boundScenes_;                        // scenes this world is bound to

    PhysicsWorld* defaultWorld_ = nullptr;                    // where this world's scene bindings are kept

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::unordered_set<PairKey, PairKeyHash> ignored_;
    std::map<PairKey, PairState> triggerPairs_;  // touching after the last step
    std::map<PairKey, PairState> contactPairs_;
    bool stepping_ = false;
    bool delivering_ = false;
    int stepCount_ = 0;
    uint64_t syncedChangeCounter_ = ~uint64_t{0};  // the core's transform change counter at the last sync
};

}  // namespace Engine
