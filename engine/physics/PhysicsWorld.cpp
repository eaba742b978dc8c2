// Sections, in order:
//   Bullet glue: the world's Bullet objects, pending events, the near-phase pair filter, Bullet shapes
//   Construction: the runtime's default world, scene binding, gravity
//   Membership: colliders and bodies joining and leaving, compound bodies rebuilt
//   Pairs: ignored collider pairs and waking bodies near a change
//   Sync and step: transforms into Bullet (by the transform change counter), moves and drag, the step, write-back
//   Events: trigger and contact events collected after the step and delivered
//   Queries: rays, sweeps, overlaps and checks with layer masks and trigger rules
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourceCache.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

// Templates and scenes name the physics components; registered here because every program that uses
// physics links this file (and with it every component type below).
[[maybe_unused]] const bool kRegistered =
    (ComponentRegistry::Register<Rigidbody>(), ComponentRegistry::Register<BoxCollider>(),
     ComponentRegistry::Register<SphereCollider>(), ComponentRegistry::Register<CapsuleCollider>(),
     ComponentRegistry::Register<MeshCollider>(), true);

// What a Bullet object's user index says its user pointer is.
constexpr int kStandaloneKind = 1;  // a Collider
// Code that reads a user pointer tests the user index first, because the pointer is untyped and a
// cast to the wrong class would read foreign memory.
constexpr int kBodyKind = 2;        // a Rigidbody

// Broadphase groups: a body without solid colliders pairs with nothing but still integrates.
constexpr int kGroupAll = btBroadphaseProxy::DefaultFilter;
// All 32 bits are set, so this mask accepts any group. A body with no solid parts is added with
// mask 0 instead, which fails the group test against every partner.
constexpr int kMaskAll = -1;

// Contacts closer than this count as touching for contact begin; triggers need real overlap.
constexpr float kContactSlop = 0.01f;
constexpr float kTriggerSlop = 0.0f;
// Broadphase culling of unbounded rays stops here (the exact tests still use the caller's distance).
constexpr float kMaxCullDistance = 1.0e6f;
constexpr float kFriction = 0.6f;

// NaN becomes -1, which the queries reject with their `maxDistance < 0` test. Infinity passes
// unchanged and is limited for culling only, in VisitRayCandidates.
float SafeDistance(float maxDistance) {
    if (std::isnan(maxDistance)) {
        return -1.0f;
    }
    return maxDistance;
}

// The change counter every Transform stamp comes from: a sync with no transform changed since the last
// one costs nothing. Called directly, so the sync cannot quietly lose it.
uint64_t TransformChangeCounter() {
    // A counter of another type would convert silently and could wrap or lose bits, and
    // SyncTransforms would then take a changed scene for an unchanged one. The assertion turns
    // that into a build error.
    static_assert(std::is_same_v<decltype(Transform::ChangeCounter()), uint64_t>,
                  "the physics sync reads the transform change counter");
    return Transform::ChangeCounter();
}

// Which pairs the broadphase keeps: see PhysicsWorld::ShouldPair.
struct PairFilter final : btOverlapFilterCallback {
    // Both directions of the group and mask test must pass, so a mask of 0 on either side is
    // enough to drop the pair. Only then are the client objects handed to the hook, which reads
    // the state of the colliders and bodies behind them.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) {
            return false;
        }
        return ShouldPairHook(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                              *static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
    static bool (*ShouldPairHook)(const btCollisionObject&, const btCollisionObject&);
};
// One pointer serves all worlds. It is null until PhysicsWorld::Init sets it, which happens before
// an object can be added and so before the broadphase can ask about a pair.
bool (*PairFilter::ShouldPairHook)(const btCollisionObject&, const btCollisionObject&) = nullptr;

}  // namespace

// Bullet's world, with one change: its own bounds refresh (before the contact search and after each
// step) covers moving bodies only. Static and kinematic objects move only when this layer poses them,
// and every such pose refreshes their bounds at once; refreshing them again would find the same box.
class MovingBoundsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Sleeping bodies are skipped unless the force flag is on, and Init turns that flag off. Code
    // that poses a static, kinematic or sleeping object therefore has to call updateSingleAabb
    // itself, or the broadphase keeps finding the object at its old place.
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            if (!object->isStaticOrKinematicObject() && (m_forceUpdateAllAabbs || object->isActive())) {
                updateSingleAabb(object);
            }
        }
    }
};

// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, a few megabytes that its
// constructor writes through at once: making a world took milliseconds. A level's worlds keep far fewer
// pairs alive; past the pools Bullet takes the memory from the heap, the same way, one pair at a time.
namespace {
constexpr int kManifoldPoolSize = 256;
constexpr int kPairAlgorithmPoolSize = 256;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kManifoldPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPairAlgorithmPoolSize;
    return info;
}
}  // namespace

// The order of the members matters. The world is built from pointers to the dispatcher,
// broadphase, solver and configuration, so they must be constructed before it and destroyed after
// it; the filter comes first because the pair cache keeps a raw pointer to it.
struct PhysicsWorld::Impl {
    PairFilter filter;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    MovingBoundsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// A copy of what a receiver will be told, taken before any callback runs. Colliders are held as
// handles because an earlier callback may destroy them. Point and normal stay zero for a
// TriggerExit, which has no contact to report.
struct PhysicsWorld::PendingEvent {
    enum class Kind { TriggerEnter, TriggerExit, ContactBegin };
    Kind kind = Kind::TriggerEnter;
    Handle<Collider> a;  // the lower instance id
    Handle<Collider> b;
    glm::vec3 point{0.0f};
    glm::vec3 normalTowardA{0.0f};
    glm::vec3 velocityA{0.0f};
    glm::vec3 velocityB{0.0f};
};

// Near-phase filter of ignored collider pairs between two standalone objects (compound children are
// filtered per child pair by ChildShapePairCallback).
void PhysicsWorld::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (a->getUserIndex() == kStandaloneKind && b->getUserIndex() == kStandaloneKind) {
        // Returning without the default callback means no contact points are computed for the
        // pair. Pairs that involve a body pass on to Bullet's compound algorithms, which ask the
        // same callback for each child shape.
        if (!ChildShapePairCallback(a->getCollisionShape(), b->getCollisionShape())) {
            return;
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

namespace {

// The absolute value keeps sizes positive under a mirrored scale. It also means that flipping only
// the sign of a scale, say from 2 to -2, does not count as a change and does not rebuild the
// shape.
glm::vec3 LossyScaleOf(const Transform& transform) { return glm::abs(transform.lossyScale()); }

// The Bullet primitive of a local shape (centred at its own origin; the offset goes in the pose).
std::unique_ptr<btCollisionShape> MakeBulletShape(const PhysicsShape& shape) {
    std::unique_ptr<btCollisionShape> made;
    switch (shape.kind) {
        case PhysicsShape::Kind::Box: {
            glm::vec3 h = glm::max(shape.halfExtents, glm::vec3(1e-4f));
            // A box with half extents (0.5, 0.1, 0.5) gets 0.1 * 0.2 = 0.02. For a cube of half
            // extent 0.5 the product is 0.1, so the cap of 0.04 applies.
            auto box = std::make_unique<btBoxShape>(BulletMath::ToBt(h));
            // The margin sits inside the box; keep it below the smallest half extent.
            box->setMargin(std::min(0.04f, std::min({h.x, h.y, h.z}) * 0.2f));
            made = std::move(box);
            break;
        }
        case PhysicsShape::Kind::Sphere:
            made = std::make_unique<btSphereShape>(std::max(shape.radius, 1e-4f));
            break;
        case PhysicsShape::Kind::Capsule: {
            float r = std::max(shape.radius, 1e-4f);
            // Bullet's capsule height is the distance between the centres of its two end spheres,
            // without the caps, so it is twice halfHeight. Below 1e-5 the segment has practically
            // no length and a sphere stands in for the capsule.
            float height = 2.0f * shape.halfHeight;
            if (height < 1e-5f) {
                made = std::make_unique<btSphereShape>(r);
            } else if (shape.axis == 0) {
                made = std::make_unique<btCapsuleShapeX>(r, height);
            } else if (shape.axis == 2) {
                made = std::make_unique<btCapsuleShapeZ>(r, height);
            } else {
                made = std::make_unique<btCapsuleShape>(r, height);
            }
            break;
        }
    }
    return made;
}

// Used only as a weight when a body's mass is shared out among its parts. A cube of half extent
// 0.5 gives 8 * 0.125 = 1; a capsule of radius 0.5 and halfHeight 0.5 gives about 0.524 for the
// caps plus 0.785 for the cylinder, 1.309 in all.
float ShapeVolume(const PhysicsShape& s) {
    constexpr float kPi = 3.14159265f;
    switch (s.kind) {
        case PhysicsShape::Kind::Box:
            return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
        case PhysicsShape::Kind::Sphere:
            return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
        case PhysicsShape::Kind::Capsule:
            return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius +
                   kPi * s.radius * s.radius * 2.0f * s.halfHeight;
    }
    return 0.0f;
}

// The collider's world pose from its transform.
void ColliderPose(const Transform& transform, const PhysicsShape& local, glm::vec3& position, glm::quat& rotation) {
    // The local offset turns with the object. With an offset of (1, 0, 0) and a quarter turn about
    // y, the shape's centre lies at (0, 0, -1) from the transform. Scale is not applied here,
    // because the local shape was already made for the current scale.
    rotation = transform.rotation();
    position = transform.position() + rotation * local.position;
}

// The offset inside the local shape is overwritten, not added, so the caller must pass a position
// that already contains it, as ColliderPose returns.
PhysicsShape Posed(const PhysicsShape& local, glm::vec3 position, glm::quat rotation) {
    PhysicsShape posed = local;
    posed.position = position;
    posed.rotation = rotation;
    return posed;
}

// Tells whether a body is still where WriteBack last put its transform. Because the comparison is
// with the written pose and not with the previous step, slow creep adds up until it passes the
// tolerance and is then written.
bool SamePose(const btTransform& a, glm::vec3 position, glm::quat rotation) {
    const float kEps = 1e-6f;
    if (glm::dot(BulletMath::ToGlm(a.getOrigin()) - position, BulletMath::ToGlm(a.getOrigin()) - position) >
        kEps * kEps) {
        return false;
    }
    // The quaternions q and -q are the same rotation, hence the absolute value of the dot product.
    // A difference of 1e-7 from 1 corresponds to a turn of roughly 0.0009 radians.
    return std::fabs(std::fabs(glm::dot(BulletMath::ToGlm(a.getRotation()), rotation)) - 1.0f) < 1e-7f;
}

// Same tolerances as SamePose, for two Bullet poses. SyncCollider uses it to leave a compound
// alone when only the body moved and the child's relative pose came out equal up to rounding.
bool SameTransform(const btTransform& a, const btTransform& b) {
    const float kEps = 1e-6f;
    if ((a.getOrigin() - b.getOrigin()).length2() > kEps * kEps) {
        return false;
    }
    btQuaternion qa = a.getRotation();
    btQuaternion qb = b.getRotation();
    return std::fabs(std::fabs(qa.dot(qb)) - 1.0f) < 1e-7f;
}

// Counts the ancestors: a root has depth 0 and its child depth 1. WriteBack sorts by this so that
// parents are written before their children.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) {
        ++depth;
    }
    return depth;
}

// A broadphase callback that hands every object it reaches to visit(const btCollisionObject&).
template <class Base>
struct WorldVisitCallback : Base {
    template <class F>
    explicit WorldVisitCallback(F* f) : visit(f), call(&Invoke<F>) {}
    bool process(const btBroadphaseProxy* proxy) override {
        call(visit, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    template <class F>
    static void Invoke(void* f, const btCollisionObject& object) {
        (*static_cast<F*>(f))(object);
    }
    // Points at the caller's callable without owning it, so the callable must outlive the
    // broadphase query. The queries here keep both as locals of one function. `call` remembers the
    // callable's type, since the virtual process() cannot be a template.
    void* visit;
    void (*call)(void*, const btCollisionObject&);
};

struct WorldRayCallback final : WorldVisitCallback<btBroadphaseRayCallback> {
    template <class F>
    WorldRayCallback(const btVector3& from, const btVector3& to, F* f) : WorldVisitCallback(f) {
        btVector3 dir = (to - from).normalized();
        // A direction component of 0 has no reciprocal, so Bullet's large constant takes its place
        // and the slab test stays free of a division by zero. The signs computed below tell Bullet
        // which corner of a box the ray meets first on each axis.
        m_rayDirectionInverse[0] = dir[0] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / dir[0];
        m_rayDirectionInverse[1] = dir[1] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / dir[1];
        m_rayDirectionInverse[2] = dir[2] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / dir[2];
        m_signs[0] = m_rayDirectionInverse[0] < 0.0f;
        m_signs[1] = m_rayDirectionInverse[1] < 0.0f;
        m_signs[2] = m_rayDirectionInverse[2] < 0.0f;
        // The direction has unit length, so this dot product is the length of the segment. From
        // the origin to (0, 0, 10) it is 10, and boxes that begin further along are culled.
        m_lambda_max = dir.dot(to - from);
    }
};

using WorldAabbCallback = WorldVisitCallback<btBroadphaseAabbCallback>;

// Calls visit(Collider&) for every collider of a broadphase object (a body's solid parts, or the one
// standalone collider).
template <class F>
void ForEachCollider(const btCollisionObject& object, F&& visit) {
    if (object.getUserIndex() == kStandaloneKind) {
        visit(*static_cast<Collider*>(object.getUserPointer()));
    } else if (object.getUserIndex() == kBodyKind) {
        // Only solid parts are listed by the body. Its triggers are broadphase objects of their
        // own and arrive through the branch above, so a query does not see a collider twice.
        for (Collider* part : static_cast<Rigidbody*>(object.getUserPointer())->Colliders()) {
            visit(*part);
        }
    }
}

// Orders hits by distance and breaks ties by instance id. Without the tie rule two hits at the
// same distance would come out in whatever order the broadphase visited them.
bool HitBefore(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) {
        return a.distance < b.distance;
    }
    return a.collider->InstanceId() < b.collider->InstanceId();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Construction

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(&runtime), isDefault_(true) {
    PhysicsWorldOptions options;
    std::shared_ptr<PhysicsSettings> settings;
    // With no assets path there is nowhere to load from, and the defaults of a fresh
    // PhysicsSettings apply. The same happens when loading yields null, so `settings` can be
    // dereferenced from here on.
    if (!runtime.Options().assetsPath.empty()) {
        settings = runtime.GetService<ResourceCache>().Load<PhysicsSettings>(PhysicsSettings::kResourcePath);
    }
    if (settings == nullptr) {
        settings = Asset::Create<PhysicsSettings>("Physics");
    }
    settings_ = settings;
    options.gravity = settings->gravity;
    options.queriesHitTriggers = settings->queriesHitTriggers;
    autoSimulation_ = settings->autoSimulation;
    layerNames_ = settings->NormalizedLayers();
    Init(options);
    // Added after Init, so the hook cannot run on a world without its Bullet objects.
    // autoSimulation_ is read at every call, which lets the flag take effect while the hook stays
    // in place. The hook captures `this`, so the destructor has to remove it.
    hookToken_ = runtime.Loop().AddHook(FramePhase::PhysicsStep, [this] {
        if (autoSimulation_) {
            Step(Time::FixedDeltaTime());
        }
    });
}

// A world made in code. It registers no hook, so it advances only when Step is called on it. Layer
// names come from the runtime's default world when there is one, otherwise from the built-in list;
// the runtime itself may be null, which BindScene checks.
PhysicsWorld::PhysicsWorld(const PhysicsWorldOptions& options) : runtime_(Runtime::CurrentOrNull()) {
    layerNames_ = PhysicsSettings::BuiltInLayers();
    if (runtime_ != nullptr) {
        if (PhysicsWorld* defaultWorld = runtime_->FindService<PhysicsWorld>(); defaultWorld != nullptr) {
            layerNames_ = defaultWorld->layerNames_;
        }
    }
    Init(options);
}

// Shared by both constructors, and complete before any object joins. Objects added before the
// filters were set would already have formed pairs that ShouldPair was never asked about.
void PhysicsWorld::Init(const PhysicsWorldOptions& options) {
    impl_ = std::make_unique<Impl>();
    // This hook and the two Bullet compound callbacks below are process-wide variables. Each world
    // writes the same static functions into them, so creating a second world changes nothing for
    // the first.
    PairFilter::ShouldPairHook = &PhysicsWorld::ShouldPair;
    gCompoundChildShapePairCallback = &PhysicsWorld::ChildShapePairCallback;
    gCompoundCompoundChildShapePairCallback = &PhysicsWorld::ChildShapePairCallback;
    impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->filter);
    impl_->dispatcher.setNearCallback(&PhysicsWorld::NearCallback);
    // Only objects that moved get new bounds; the world updates the moved static ones itself.
    impl_->world.setForceUpdateAllAabbs(false);
    queriesHitTriggers_ = options.queriesHitTriggers;
    gravity_ = options.gravity;
    impl_->world.setGravity(BulletMath::ToBt(gravity_));
}

// The hook goes first so that the loop cannot call into a half-destroyed world. Then the links
// between default and local worlds are cut in both directions, and last the members are released
// while impl_ still exists.
PhysicsWorld::~PhysicsWorld() {
    if (hookToken_ != 0 && runtime_ != nullptr) {
        runtime_->Loop().RemoveHook(hookToken_);
    }
    // Scene bindings: a local world leaves the default world's table; the default world forgets its locals.
    if (defaultWorld_ != nullptr) {
        for (SceneId scene : boundScenes_) {
            auto it = defaultWorld_->sceneWorlds_.find(scene);
            // Another world may have been bound to the same scene since. Its entry must stay, so
            // only an entry that still points to this world is erased.
            if (it != defaultWorld_->sceneWorlds_.end() && it->second == this) {
                defaultWorld_->sceneWorlds_.erase(it);
            }
        }
    }
    for (auto& [scene, world] : sceneWorlds_) {
        world->defaultWorld_ = nullptr;
    }
    DetachEverything();
}

void PhysicsWorld::DetachEverything() {
    // Colliders and bodies outlive a world made in code: they drop out of it without touching their objects.
    for (Collider* collider : colliders_) {
        if (collider->object_ != nullptr) {
            impl_->world.removeCollisionObject(collider->object_.get());
            collider->object_.reset();
        }
        collider->world_ = nullptr;
        collider->body_ = nullptr;
        collider->inCompound_ = false;
        collider->childIndex_ = -1;
    }
    // The placeholder goes back in before the compound is freed, because the Bullet body holds
    // only a raw pointer to its shape. The Bullet body itself belongs to the Rigidbody and
    // survives, ready to be added to another world.
    for (Rigidbody* body : bodies_) {
        if (body->body_->isInWorld()) {
            impl_->world.removeRigidBody(body->body_.get());
        }
        body->parts_.clear();
        body->body_->setCollisionShape(body->placeholder_.get());
        body->compound_.reset();
        body->world_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
    triggerPairs_.clear();
    contactPairs_.clear();
    ignored_.clear();
}

// The object behind the pointer is owned by impl_, so the pointer is valid only as long as this
// PhysicsWorld. Objects added or removed through it bypass the member lists and indices kept here.
void* PhysicsWorld::BulletWorld() const { return &impl_->world; }

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    gravity_ = gravity;
    impl_->world.setGravity(BulletMath::ToBt(gravity));
    // Bullet updates awake bodies only; sleeping ones get the new gravity and wake up.
    for (Rigidbody* body : bodies_) {
        // Kinematic bodies are not driven by gravity, and bodies with useGravity_ off keep the
        // zero gravity that RebuildBody gave them.
        if (body->IsDynamic() && body->useGravity_) {
            body->body_->setGravity(BulletMath::ToBt(gravity));
            body->body_->activate(true);
        }
    }
}

// Picks the world an object belongs to: the one bound to its scene, or else the runtime's default
// world. An object without an owning runtime uses the current one.
PhysicsWorld& PhysicsWorld::ForObject(const GameObject& object) {
    Runtime* runtime = object.OwnerRuntime() != nullptr ? object.OwnerRuntime() : &Runtime::Current();
    PhysicsWorld& defaultWorld = runtime->GetService<PhysicsWorld>();
    if (!defaultWorld.sceneWorlds_.empty()) {
        auto it = defaultWorld.sceneWorlds_.find(object.GetSceneId());
        if (it != defaultWorld.sceneWorlds_.end()) {
            return *it->second;
        }
    }
    return defaultWorld;
}

void PhysicsWorld::BindScene(SceneId scene) {
    if (isDefault_) {
        Log::Error("PhysicsWorld: the default world cannot be bound to a scene; its objects join it anyway");
        return;
    }
    if (runtime_ == nullptr) {
        Log::Error("PhysicsWorld: BindScene needs a runtime");
        return;
    }
    PhysicsWorld& defaultWorld = runtime_->GetService<PhysicsWorld>();
    // The table lives in the default world, where ForObject looks it up. Binding a scene again
    // replaces the earlier entry, so the last world bound receives the objects that join
    // afterwards.
    defaultWorld.sceneWorlds_[scene] = this;
    defaultWorld_ = &defaultWorld;
    if (std::find(boundScenes_.begin(), boundScenes_.end(), scene) == boundScenes_.end()) {
        boundScenes_.push_back(scene);
    }
    // Move what is already enabled in that scene: bodies first, so colliders find them.
    std::vector<Rigidbody*> bodies;
    for (Rigidbody* body : defaultWorld.bodies_) {
        if (body->gameObject().GetSceneId() == scene) {
            bodies.push_back(body);
        }
    }
    std::vector<Collider*> colliders;
    for (Collider* collider : defaultWorld.colliders_) {
        if (collider->gameObject().GetSceneId() == scene) {
            colliders.push_back(collider);
        }
    }
    // The lists were copied first because removal reorders the default world's vectors. Colliders
    // leave before the bodies, so RemoveBody finds no parts to hand on and does not reattach
    // colliders that are about to leave anyway.
    for (Collider* collider : colliders) {
        defaultWorld.RemoveCollider(*collider);
    }
    for (Rigidbody* body : bodies) {
        defaultWorld.RemoveBody(*body);
        AddBody(*body);
    }
    for (Collider* collider : colliders) {
        AddCollider(*collider);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Membership

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.world_ != nullptr) {
        return;
    }
    collider.world_ = this;
    collider.transform_ = &collider.transform();
    // The index is stored in the collider so that removal needs no search. It must equal the
    // collider's place in colliders_ at all times.
    collider.worldIndex_ = colliders_.size();
    colliders_.push_back(&collider);
    Attach(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider.world_ != this) {
        return;
    }
    Detach(collider);
    // Its pairs end silently: nothing is delivered about a collider that left.
    ForgetPairs(collider);
    // Ignore settings stay while the collider lives (it may be enabled again) and go with it.
    for (auto it = ignored_.begin(); collider.IsDestroyRequested() && it != ignored_.end();) {
        if (it->first == collider.InstanceId() || it->second == collider.InstanceId()) {
            it = ignored_.erase(it);
        } else {
            ++it;
        }
    }
    // Swap with the last and pop. With members [A, B, C], removing A leaves [C, B] and C's index
    // becomes 0. The order of colliders_ therefore carries no meaning. Removing the last element
    // just assigns it to itself before the pop.
    size_t index = collider.worldIndex_;
    colliders_[index] = colliders_.back();
    colliders_[index]->worldIndex_ = index;
    colliders_.pop_back();
    collider.world_ = nullptr;
    // Comes after Detach, because until then the collision object or the body's compound still
    // points to this shape.
    collider.shape_.reset();
}

// Takes the collider out and puts it back with a newly made shape. Its entries in the pair tables
// stay, so a pair that goes on touching as the same kind is not reported as a new one.
void PhysicsWorld::Refresh(Collider& collider) {
    if (collider.world_ != this) {
        return;
    }
    Detach(collider);
    collider.shape_.reset();
    Attach(collider);
}

// Works in two passes. RebuildBody puts the body into the world with whatever parts it has, then
// ReattachAll gathers the colliders on and below its object and rebuilds once more if any changed
// hands.
void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.world_ != nullptr) {
        return;
    }
    body.world_ = this;
    body.transform_ = &body.transform();
    body.worldIndex_ = bodies_.size();
    bodies_.push_back(&body);
    RebuildBody(body);
    ReattachAll(&body);
}

// Order is essential: sleeping neighbours are woken while the body still has its broadphase box,
// then it leaves Bullet, then world_ is cleared, and only after that are its colliders attached
// again.
void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (body.world_ != this) {
        return;
    }
    if (body.body_->isInWorld()) {
        WakeBodiesNear(*body.body_);
        impl_->world.removeRigidBody(body.body_.get());
    }
    size_t index = body.worldIndex_;
    bodies_[index] = bodies_.back();
    bodies_[index]->worldIndex_ = index;
    bodies_.pop_back();
    // FindBodyFor accepts only bodies whose world_ is this world. Had this stayed set, the Attach
    // calls below would find the leaving body again and join it.
    body.world_ = nullptr;
    // Its colliders become static or join a body further up.
    std::vector<Collider*> parts = body.parts_;
    for (Collider* part : parts) {
        part->inCompound_ = false;
        part->childIndex_ = -1;
    }
    body.parts_.clear();
    body.body_->setCollisionShape(body.placeholder_.get());
    body.compound_.reset();
    // Covers the former parts as well as the body's triggers. Only triggers own a collision object
    // here, and it is removed before Attach makes a new one, since ShouldPair depends on body_ and
    // pairs formed earlier would reflect the old owner.
    for (Collider* collider : colliders_) {
        if (collider->body_ == &body) {
            collider->body_ = nullptr;
            if (collider->object_ != nullptr) {
                impl_->world.removeCollisionObject(collider->object_.get());
                collider->object_.reset();
            }
            Attach(*collider);
        }
    }
}

// Walks from the collider's own object up to the root, so the nearest body wins. With bodies on
// both a parent and a grandparent, the parent's is returned. Bodies that have not joined this
// world are passed over, and null means the collider is static.
Rigidbody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        for (Component* component : t->gameObject().Components()) {
            if (auto* body = dynamic_cast<Rigidbody*>(component); body != nullptr && body->world_ == this) {
                return body;
            }
        }
    }
    return nullptr;
}

// Moves colliders without rebuilding after each one and rebuilds every affected body once at the
// end. Ten solid colliders below a new body cost one rebuild instead of ten. Both the old and the
// new owner are affected, since one loses a part and the other gains it.
void PhysicsWorld::ReattachAll(Rigidbody* body) {
    // Colliders below a body that was added now belong to it (unless a nearer body holds them).
    std::vector<Rigidbody*> touched;
    for (Collider* collider : body->gameObject().GetComponentsInChildren<Collider>(true)) {
        if (collider->world_ != this) {
            continue;
        }
        Rigidbody* wanted = FindBodyFor(*collider);
        if (wanted == collider->body_) {
            continue;
        }
        // Has to be saved here, because Detach clears body_.
        Rigidbody* previous = collider->body_;
        Detach(*collider, false);
        Attach(*collider, false);
        for (Rigidbody* b : {previous, wanted}) {
            if (b != nullptr && std::find(touched.begin(), touched.end(), b) == touched.end()) {
                touched.push_back(b);
            }
        }
    }
    for (Rigidbody* b : touched) {
        RebuildBody(*b);
    }
}

// Puts the collider into Bullet as a child of its body's compound or as an object of its own, and
// brings its cached shapes and stamps up to date. With `rebuild` false the caller must call
// RebuildBody on collider.body_ afterwards, or the part is listed but absent from the compound.
void PhysicsWorld::Attach(Collider& collider, bool rebuild) {
    const Transform& transform = collider.transform();
    glm::vec3 scale = LossyScaleOf(transform);
    // The Bullet shape is built for one scale, so a new scale discards it. An unchanged scale
    // keeps the existing shape through a move between bodies.
    if (scale != collider.syncedScale_) {
        collider.shape_.reset();
    }
    collider.syncedScale_ = scale;
    collider.localShape_ = collider.LocalShape(scale);
    if (collider.shape_ == nullptr) {
        collider.shape_ = MakeBulletShape(collider.localShape_);
        // The way back from a Bullet shape to its collider. ChildShapePairCallback and
        // ResolveCollider both depend on it for children of a compound.
        collider.shape_->setUserPointer(&collider);
    }
    glm::vec3 position;
    glm::quat rotation;
    ColliderPose(transform, collider.localShape_, position, rotation);
    collider.worldShape_ = Posed(collider.localShape_, position, rotation);
    collider.syncedVersion_ = transform.Version();
    // Set for triggers too, although they stay out of the compound: ShouldPair uses it to keep a
    // trigger from reacting to its own body, and Deliver uses it to reach the body's object.
    collider.body_ = FindBodyFor(collider);

    if (collider.body_ != nullptr && !collider.isTrigger_) {
        collider.inCompound_ = true;
        collider.body_->parts_.push_back(&collider);
        if (rebuild) {
            RebuildBody(*collider.body_);
        }
        return;
    }
    // Standalone: static (no body), or a trigger that follows its transform.
    collider.inCompound_ = false;
    collider.childIndex_ = -1;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    object->setUserIndex(kStandaloneKind);
    object->setUserPointer(&collider);
    object->setFriction(kFriction);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // With this flag Bullet still finds contacts, which CollectEvents needs, but the solver does
    // not push anything apart.
    if (collider.isTrigger_) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object->setCollisionFlags(flags);
    object->setWorldTransform(BulletMath::ToBt(position, rotation));
    // Triggers keep testing against sleeping bodies; static solids sleep like Bullet's static bodies.
    object->forceActivationState(collider.isTrigger_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    impl_->world.addCollisionObject(object.get(), kGroupAll, kMaskAll);
    collider.object_ = std::move(object);
    // Can only run after addCollisionObject, which creates the broadphase box that the search
    // uses. A body sleeping where this collider appears has to wake to react to it.
    WakeBodiesNear(*collider.object_);
}

// Undoes Attach but leaves shape_ and the pair tables alone. With `rebuild` false the body's
// compound still contains the child until the caller rebuilds it.
void PhysicsWorld::Detach(Collider& collider, bool rebuild) {
    if (collider.inCompound_ && collider.body_ != nullptr) {
        Rigidbody& body = *collider.body_;
        body.parts_.erase(std::remove(body.parts_.begin(), body.parts_.end(), &collider), body.parts_.end());
        collider.inCompound_ = false;
        collider.childIndex_ = -1;
        if (rebuild) {
            RebuildBody(body);
        }
    } else if (collider.object_ != nullptr) {
        // Must precede the removal, while the object still has a broadphase box. Bodies that slept
        // on this collider wake up and can fall.
        WakeBodiesNear(*collider.object_);
        impl_->world.removeCollisionObject(collider.object_.get());
        collider.object_.reset();
    }
    collider.body_ = nullptr;
}

// Builds the compound, mass, flags and constraints anew from the Rigidbody's fields. The body is
// taken out of the world and added again because Bullet sorts bodies and chooses their pairs on
// entry. A dynamic body keeps its velocity; a kinematic one is set to zero velocity.
void PhysicsWorld::RebuildBody(Rigidbody& body) {
    btRigidBody& rb = *body.body_;
    if (rb.isInWorld()) {
        impl_->world.removeRigidBody(&rb);
    }
    rb.setUserIndex(kBodyKind);
    rb.setUserPointer(&body);
    const Transform& transform = body.transform();
    glm::vec3 bodyPosition = transform.position();
    glm::quat bodyRotation = transform.rotation();
    btTransform bodyPose = BulletMath::ToBt(bodyPosition, bodyRotation);
    btTransform inverseBody = bodyPose.inverse();

    // Compound of the solid parts, posed relative to the body; mass shared out by volume.
    std::unique_ptr<btCompoundShape> compound;
    btVector3 inertia(0, 0, 0);
    if (!body.parts_.empty()) {
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.parts_.size()));
        float totalVolume = 0.0f;
        for (Collider* part : body.parts_) {
            // The floor of 1e-9 keeps the total above zero, so the division for partMass is
            // defined even when all parts are flat or empty. The same floor is used there, so the
            // shares still add up to the body's mass.
            totalVolume += std::max(ShapeVolume(part->localShape_), 1e-9f);
        }
        btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (size_t i = 0; i < body.parts_.size(); ++i) {
            Collider& part = *body.parts_[i];
            // The index must match the order of the addChildShape calls, because SyncCollider and
            // WriteBack use it to find the child again. A change in parts_ therefore needs a
            // rebuild.
            part.childIndex_ = static_cast<int>(i);
            glm::vec3 partPosition;
            glm::quat partRotation;
            ColliderPose(part.transform(), part.localShape_, partPosition, partRotation);
            part.worldShape_ = Posed(part.localShape_, partPosition, partRotation);
            part.syncedVersion_ = part.transform().Version();
            btTransform local = inverseBody * BulletMath::ToBt(partPosition, partRotation);
            compound->addChildShape(local, part.shape_.get());
            // Volumes of 1 and 3 in a body of mass 8 give shares of 2 and 6.
            float partMass = body.mass_ * std::max(ShapeVolume(part.localShape_), 1e-9f) / totalVolume;
            btVector3 partInertia;
            part.shape_->calculateLocalInertia(partMass, partInertia);
            const btMatrix3x3& basis = local.getBasis();
            btMatrix3x3 diag(partInertia.x(), 0, 0, 0, partInertia.y(), 0, 0, 0, partInertia.z());
            // Turns the part's own diagonal inertia from the part's axes into the body's axes.
            btMatrix3x3 rotated = basis * diag * basis.transpose();
            // The parallel axis theorem: a part away from the body's origin adds mass times
            // squared distance to the perpendicular axes. For mass 2 at (1, 0, 0) the shift matrix
            // is diag(0, 1, 1), so the inertia grows by 2 about y and z and not at all about x.
            const btVector3& d = local.getOrigin();
            btMatrix3x3 shift(d.dot(d) - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(),
                              d.dot(d) - d.y() * d.y(), -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(),
                              d.dot(d) - d.z() * d.z());
            for (int r = 0; r < 3; ++r) {
                tensor[r] += rotated[r] + shift[r] * partMass;
            }
        }
        // Bullet takes a body's local inertia as three values along its own axes, so the diagonal
        // of the summed tensor is passed on. The body's origin serves as its centre of mass.
        inertia = btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
        rb.setCollisionShape(compound.get());
    } else {
        rb.setCollisionShape(body.placeholder_.get());
        body.placeholder_->calculateLocalInertia(body.mass_, inertia);
    }
    // Any previous compound is freed by this assignment, after setCollisionShape has already
    // pointed the Bullet body to the new shape or the placeholder.
    body.compound_ = std::move(compound);

    // Both flags are cleared first because setMassProps with mass 0 marks a body as static. A body
    // that was kinematic and becomes dynamic would otherwise stay unmovable.
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT & ~btCollisionObject::CF_STATIC_OBJECT;
    if (body.isKinematic_) {
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        rb.forceActivationState(DISABLE_DEACTIVATION);
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        rb.setCollisionFlags(flags);
        rb.setMassProps(body.mass_, inertia);
        // The forcing call is needed to leave DISABLE_DEACTIVATION, the state a kinematic body
        // has; Bullet's plain setActivationState does not replace that state. The timer restarts
        // so the body does not fall asleep at once.
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0.0f);
    }
    // The flag decides whether addRigidBody and later world gravity changes give the body the
    // world's gravity. Without the flag, the body picks up the current value when it is added
    // below.
    if (body.useGravity_) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    RigidbodyConstraints c = body.constraints_;
    // Bullet multiplies motion by these factors per axis. Freezing position on Y gives (1, 0, 1):
    // forces and impulses along Y then have no effect while X and Z stay free.
    rb.setLinearFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                 HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                 HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
    rb.setAngularFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                  HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                  HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
    rb.updateInertiaTensor();

    // Keep the pose Bullet has when the transform did not move meanwhile (a MovePosition in flight).
    if (body.syncedVersion_ != transform.Version() || !rb.isInWorld()) {
        rb.setWorldTransform(bodyPose);
        rb.setInterpolationWorldTransform(bodyPose);
        body.syncedVersion_ = transform.Version();
    }
    // The baseline for WriteBack: as long as the body stays at this pose, its transform is not
    // written.
    body.writtenPosition_ = BulletMath::ToGlm(rb.getWorldTransform().getOrigin());
    body.writtenRotation_ = BulletMath::ToGlm(rb.getWorldTransform().getRotation());
    impl_->world.addRigidBody(&rb, kGroupAll, body.parts_.empty() ? 0 : kMaskAll);
    if (!body.useGravity_) {
        rb.setGravity(btVector3(0, 0, 0));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Pairs

bool PhysicsWorld::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) {
    // These rules read isTrigger_, body_ and IsDynamic(), and the broadphase asks only when it
    // forms a pair. A change to one of them needs the object removed and added again, as Attach
    // and RebuildBody do, before it affects existing pairs.
    const bool aBody = a.getUserIndex() == kBodyKind;
    const bool bBody = b.getUserIndex() == kBodyKind;
    if (aBody && bBody) {
        // Kinematic bodies meet only dynamic ones.
        const auto* ra = static_cast<const Rigidbody*>(a.getUserPointer());
        const auto* rb = static_cast<const Rigidbody*>(b.getUserPointer());
        return ra->IsDynamic() || rb->IsDynamic();
    }
    if (aBody || bBody) {
        const auto* body = static_cast<const Rigidbody*>((aBody ? a : b).getUserPointer());
        const auto* other = static_cast<const Collider*>((aBody ? b : a).getUserPointer());
        if (other->body_ == body) {
            return false;  // a body's own trigger
        }
        // A trigger pairs with any foreign body, kinematic ones included. A static solid matters
        // only to a dynamic body, since a kinematic one is not stopped by it.
        return other->isTrigger_ || body->IsDynamic();
    }
    const auto* ca = static_cast<const Collider*>(a.getUserPointer());
    const auto* cb = static_cast<const Collider*>(b.getUserPointer());
    if (!ca->isTrigger_ && !cb->isTrigger_) {
        return false;  // two static solids
    }
    if (ca->body_ != nullptr && ca->body_ == cb->body_) {
        return false;  // two triggers of one body
    }
    // At least one side is a trigger here. A trigger that belongs to no body ignores static solids
    // and other such triggers, so scenery overlapping scenery yields no events; it takes a body on
    // one side.
    return ca->body_ != nullptr || cb->body_ != nullptr;
}

// True means the two shapes should be tested. Shapes without a collider behind them, such as a
// body's placeholder, are let through. The empty check avoids building a key for every child pair
// when nothing is ignored.
bool PhysicsWorld::ChildShapePairCallback(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (ca == nullptr || cb == nullptr) {
        return true;
    }
    const PhysicsWorld* world = ca->world_;
    if (world == nullptr || world->ignored_.empty()) {
        return true;
    }
    return world->ignored_.count(KeyOf(*ca, *cb)) == 0;
}

// Puts the smaller id first, so ids 9 and 4 give {4, 9} whichever way round the colliders are
// passed. All pair tables use this key, and an unordered key would let one pair be stored twice.
PhysicsWorld::PairKey PhysicsWorld::KeyOf(const Collider& a, const Collider& b) {
    uint64_t ia = a.InstanceId();
    uint64_t ib = b.InstanceId();
    return ia < ib ? PairKey{ia, ib} : PairKey{ib, ia};
}

// Repeating a setting that already holds does nothing. A real change also forgets the pair's
// current touch, so ignoring two overlapping colliders sends no exit, and ending the ignore while
// they touch reports a fresh enter or contact.
void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) {
        return;
    }
    PairKey key = KeyOf(a, b);
    bool changed = ignore ? ignored_.insert(key).second : ignored_.erase(key) > 0;
    if (!changed) {
        return;
    }
    triggerPairs_.erase(key);
    contactPairs_.erase(key);
    // Drop the cached contact algorithms so no stale contact point between the two survives.
    for (Collider* c : {&a, &b}) {
        if (c->world_ != this) {
            continue;
        }
        // A trigger or static collider has its own object; a part of a compound is represented by
        // its body's. In the second case the cached contacts of the body's other parts go as well,
        // and the next step computes them again.
        btCollisionObject* object = c->object_ != nullptr ? c->object_.get()
                                    : c->body_ != nullptr  ? static_cast<btCollisionObject*>(c->body_->body_.get())
                                                           : nullptr;
        if (object != nullptr && object->getBroadphaseHandle() != nullptr) {
            impl_->world.getPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(), &impl_->dispatcher);
        }
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return ignored_.count(KeyOf(a, b)) > 0;
}

// Keeps the raw collider pointers in both tables valid: a collider that leaves the world has no
// entry left for CollectEvents to turn into an exit event. Each table is scanned in full, since
// the id may be on either side of a key.
void PhysicsWorld::ForgetPairs(const Collider& collider) {
    uint64_t id = collider.InstanceId();
    for (auto* pairs : {&triggerPairs_, &contactPairs_}) {
        for (auto it = pairs->begin(); it != pairs->end();) {
            if (it->first.first == id || it->first.second == id) {
                it = pairs->erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Bullet does not wake a sleeping body when scenery beside it changes. The object's broadphase box
// is grown by 0.05 on each side so that a body resting with a small gap is still found. An object
// outside the world has no box and wakes nobody.
void PhysicsWorld::WakeBodiesNear(const btCollisionObject& object) {
    if (object.getBroadphaseHandle() == nullptr) {
        return;
    }
    btVector3 min = object.getBroadphaseHandle()->m_aabbMin - btVector3(0.05f, 0.05f, 0.05f);
    btVector3 max = object.getBroadphaseHandle()->m_aabbMax + btVector3(0.05f, 0.05f, 0.05f);
    auto visit = [&](const btCollisionObject& other) {
        if (&other != &object && other.getUserIndex() == kBodyKind) {
            auto* body = static_cast<Rigidbody*>(other.getUserPointer());
            if (body->IsDynamic() && !body->body_->isActive()) {
                body->body_->activate(true);
            }
        }
    };
    WorldAabbCallback callback(&visit);
    impl_->broadphase.aabbTest(min, max, callback);
}

// ---------------------------------------------------------------------------------------------------------
// Sync and step

void PhysicsWorld::SyncTransforms() {
    // Nothing is scanned when no transform has changed since the last sync, so a series of queries
    // in a still scene pays for one comparison each. Every query and every step begins here.
    const uint64_t counter = TransformChangeCounter();
    if (counter == syncedChangeCounter_) {
        return;
    }
    // Bodies go before colliders, because SyncCollider computes a part's place relative to its
    // body's Bullet pose. In the reverse order a moved body would make all its parts look shifted
    // by the distance it moved.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& body = *bodies_[i];
        if (body.transform_->Version() != body.syncedVersion_) {
            SyncBody(body);
        }
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& collider = *colliders_[i];
        if (collider.transform_->Version() != collider.syncedVersion_) {
            SyncCollider(collider);
        }
    }
    syncedChangeCounter_ = TransformChangeCounter();
}

// Pose and interpolation pose are set alike, so no velocity is derived from the jump. The bounds
// are refreshed here because MovingBoundsWorld leaves out kinematic bodies.
void PhysicsWorld::SyncBody(Rigidbody& body) {
    const Transform& transform = body.transform();
    uint64_t version = transform.Version();
    if (version == body.syncedVersion_) {
        return;
    }
    // The transform was moved by code: the body teleports there (a kinematic one without velocity).
    btRigidBody& rb = *body.body_;
    btTransform pose = BulletMath::ToBt(transform.position(), transform.rotation());
    rb.setWorldTransform(pose);
    rb.setInterpolationWorldTransform(pose);
    // Recorded as already written, so WriteBack does not copy the same pose back into the
    // transform.
    body.writtenPosition_ = transform.position();
    body.writtenRotation_ = transform.rotation();
    body.syncedVersion_ = version;
    if (body.IsDynamic()) {
        rb.activate(true);
    }
    if (rb.isInWorld()) {
        impl_->world.updateSingleAabb(&rb);
    }
}

// Has three outcomes: a new owner or scale means a full detach and attach, a part of a compound
// gets a new child pose if it moved relative to its body, and a standalone object is simply posed
// again.
void PhysicsWorld::SyncCollider(Collider& collider) {
    const Transform& transform = collider.transform();
    uint64_t version = transform.Version();
    if (version == collider.syncedVersion_) {
        return;
    }
    // Re-parenting can hand the collider to another body; a scale change needs a new shape.
    if (FindBodyFor(collider) != collider.body_ || LossyScaleOf(transform) != collider.syncedScale_) {
        Detach(collider);
        collider.shape_.reset();
        Attach(collider);
        return;
    }
    glm::vec3 position;
    glm::quat rotation;
    ColliderPose(transform, collider.localShape_, position, rotation);
    collider.worldShape_ = Posed(collider.localShape_, position, rotation);
    collider.syncedVersion_ = version;
    btTransform pose = BulletMath::ToBt(position, rotation);
    if (collider.inCompound_) {
        Rigidbody& body = *collider.body_;
        // The child's pose as seen from the body. If the body moved by 5 along x and carried the
        // part with it, this comes out as before and the compound is left untouched.
        btTransform local = body.body_->getWorldTransform().inverse() * pose;
        btCompoundShape& compound = *body.compound_;
        if (!SameTransform(compound.getChildTransform(collider.childIndex_), local)) {
            // The last argument makes the compound recompute its local bounds. The body's
            // broadphase box is derived from them, so it is updated afterwards.
            compound.updateChildTransform(collider.childIndex_, local, true);
            if (body.body_->isInWorld()) {
                impl_->world.updateSingleAabb(body.body_.get());
            }
        }
    } else if (collider.object_ != nullptr) {
        collider.object_->setWorldTransform(pose);
        impl_->world.updateSingleAabb(collider.object_.get());
        // A trigger pushes nothing, so moving one gives a sleeping body no reason to wake.
        if (!collider.isTrigger_) {
            WakeBodiesNear(*collider.object_);
        }
    }
}

// Runs after the transforms were synced and before Bullet steps. It applies the requested moves,
// damps velocities and keeps the velocity each body had before the step.
void PhysicsWorld::ApplyMovesAndDrag(float dtSec) {
    bool moved = false;
    for (Rigidbody* body : bodies_) {
        btRigidBody& rb = *body->body_;
        // CollectEvents reports this value. After the step the solver has already stopped or
        // deflected the body, and the speed of the impact would be lost.
        body->preStepVelocity_ = BulletMath::ToGlm(rb.getLinearVelocity());
        if (body->movePosition_ || body->moveRotation_) {
            Transform& transform = body->transform();
            btTransform current = rb.getWorldTransform();
            // The part that was not requested keeps its current Bullet value, so a move by
            // position alone leaves the rotation as it is. Both requests are cleared below and
            // thus apply to a single step.
            glm::vec3 position = body->movePosition_.value_or(BulletMath::ToGlm(current.getOrigin()));
            glm::quat rotation = body->moveRotation_.value_or(BulletMath::ToGlm(current.getRotation()));
            body->movePosition_.reset();
            body->moveRotation_.reset();
            btTransform target = BulletMath::ToBt(position, rotation);
            rb.setWorldTransform(target);
            if (body->IsDynamic()) {
                rb.setInterpolationWorldTransform(target);
            }
            // A kinematic body keeps its interpolation pose: Bullet derives the sweep velocity from it.
            rb.activate(true);
            transform.SetPositionAndRotation(position, rotation);
            // Stamping the version keeps the later sync from treating this write as a teleport.
            // SyncBody would overwrite a kinematic body's interpolation pose, and with it the
            // motion Bullet derives a velocity from.
            body->syncedVersion_ = transform.Version();
            body->writtenPosition_ = position;
            body->writtenRotation_ = rotation;
            impl_->world.updateSingleAabb(&rb);
            moved = true;
        }
        if (body->IsDynamic() && rb.isActive()) {
            if (body->drag_ > 0.0f) {
                // With drag 2 and a step of 0.02 the factor is 0.96. With drag 60 it would be
                // -0.2, which would reverse the motion, so it is held at 0 and the body stops.
                rb.setLinearVelocity(rb.getLinearVelocity() * std::max(0.0f, 1.0f - body->drag_ * dtSec));
            }
            if (body->angularDrag_ > 0.0f) {
                rb.setAngularVelocity(rb.getAngularVelocity() *
                                      std::max(0.0f, 1.0f - body->angularDrag_ * dtSec));
            }
        }
    }
    if (moved) {
        // The moved bodies' triggers and descendants follow before the step reads contacts.
        syncedChangeCounter_ = ~uint64_t{0};
        // The counter was set to its largest value just above to get past the early return, so the
        // versions are compared even if the counter had already been recorded.
        SyncTransforms();
    }
}

// Copies the simulated poses into the transforms of dynamic bodies. A body that did not move is
// left out, so a world at rest changes no transform and the following syncs stay free of work.
void PhysicsWorld::WriteBack() {
    std::vector<std::pair<int, Rigidbody*>> moved;
    for (Rigidbody* body : bodies_) {
        if (body->IsDynamic() &&
            !SamePose(body->body_->getWorldTransform(), body->writtenPosition_, body->writtenRotation_)) {
            moved.emplace_back(Depth(body->transform()), body);
        }
    }
    // Parents first, so a child body's own pose is the last word on its transform.
    std::stable_sort(moved.begin(), moved.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, body] : moved) {
        const btTransform& pose = body->body_->getWorldTransform();
        body->transform().SetPositionAndRotation(BulletMath::ToGlm(pose.getOrigin()),
                                                 BulletMath::ToGlm(pose.getRotation()));
        body->writtenPosition_ = BulletMath::ToGlm(pose.getOrigin());
        body->writtenRotation_ = BulletMath::ToGlm(pose.getRotation());
    }
    // Versions are stamped in a second pass, when all poses are written. The parts' world shapes
    // are taken from the Bullet pose here, so queries after the step see them without another
    // sync.
    for (auto& [depth, body] : moved) {
        body->syncedVersion_ = body->transform().Version();
        const btTransform& pose = body->body_->getWorldTransform();
        for (Collider* part : body->parts_) {
            btTransform world = pose * body->compound_->getChildTransform(part->childIndex_);
            part->worldShape_ = Posed(part->localShape_, BulletMath::ToGlm(world.getOrigin()),
                                      BulletMath::ToGlm(world.getRotation()));
            part->syncedVersion_ = part->transform().Version();
        }
    }
    if (!moved.empty()) {
        // A moved body's triggers (standalone objects) follow it now: the next sync sees no transform change.
        for (Collider* collider : colliders_) {
            if (collider->object_ == nullptr || collider->body_ == nullptr || !collider->body_->IsDynamic()) {
                continue;
            }
            if (collider->transform_->Version() != collider->syncedVersion_) {
                SyncCollider(*collider);
            }
        }
    }
}

// One step: take in the transforms, apply moves and drag, simulate, write poses back, collect
// events and only then deliver them. Callbacks therefore see a finished step with up-to-date
// transforms.
void PhysicsWorld::Step(float dtSec) {
    // Written as a negation so that NaN fails as well as zero and negative values. Infinity needs
    // its own test.
    if (!(dtSec > 0.0f) || !std::isfinite(dtSec)) {
        Log::Error("PhysicsWorld: Step needs a positive time step; ignored");
        return;
    }
    // Two flags, because callbacks run after stepping_ is cleared. A callback that called Step
    // would otherwise start a new step while the events of the last one are still being delivered.
    if (stepping_ || delivering_) {
        Log::Error("PhysicsWorld: Step called from inside a step of the same world; ignored");
        return;
    }
    stepping_ = true;
    SyncTransforms();
    ApplyMovesAndDrag(dtSec);
    // With 0 as the maximum number of substeps Bullet advances exactly once by dtSec. It neither
    // splits the time nor carries a remainder over to the next call.
    impl_->world.stepSimulation(dtSec, 0, dtSec);
    // Bullet refreshed the bounds before it moved the bodies. This second refresh matches the
    // broadphase to the final poses, which queries need because WriteBack marks the bodies as
    // already synced.
    impl_->world.updateAabbs();
    WriteBack();
    ++stepCount_;
    std::vector<PendingEvent> events = CollectEvents();
    // WriteBack raised the counter through its own writes, which Bullet already knows. Recording
    // the value now spares the next sync a scan; changes made by the callbacks below come later
    // and are still noticed.
    syncedChangeCounter_ = TransformChangeCounter();
    stepping_ = false;
    if (!events.empty()) {
        delivering_ = true;
        Deliver(events);
        delivering_ = false;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Events

namespace {
// Finds the collider behind one side of a contact. A standalone object names it directly; for a
// body the child index picks the part. Null means the contact cannot be assigned, and
// CollectEvents skips it.
Collider* ResolveCollider(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == kStandaloneKind) {
        return static_cast<Collider*>(object.getUserPointer());
    }
    if (object.getUserIndex() != kBodyKind) {
        return nullptr;
    }
    const auto* shape = object.getCollisionShape();
    if (!shape->isCompound()) {
        return nullptr;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) {
        // Without a usable index the answer is clear only if there is a single child. An index of
        // -1 yields that child for a one-part body, and null for a body with three parts.
        return compound->getNumChildShapes() == 1
                   ? static_cast<Collider*>(compound->getChildShape(0)->getUserPointer())
                   : nullptr;
    }
    return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}
}  // namespace

// Reduces the contact points to one touch per collider pair, then compares the pairs with those of
// the previous step. New pairs become enter or contact events, vanished trigger pairs become
// exits. The maps are ordered by instance id, so the order of events does not depend on Bullet's
// manifold order.
std::vector<PhysicsWorld::PendingEvent> PhysicsWorld::CollectEvents() {
    struct Touch {
        PairState colliders;
        float depth = 1.0f;
        glm::vec3 point{0.0f};
        glm::vec3 normalTowardA{0.0f};
    };
    std::map<PairKey, Touch> triggers;
    std::map<PairKey, Touch> contacts;
    const int manifolds = impl_->dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = impl_->dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& body0 = *manifold->getBody0();
        const btCollisionObject& body1 = *manifold->getBody1();
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            Collider* c0 = ResolveCollider(body0, point.m_index0);
            Collider* c1 = ResolveCollider(body1, point.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == c1 || c0->world_ != this || c1->world_ != this) {
                continue;
            }
            const bool trigger = c0->isTrigger_ || c1->isTrigger_;
            // Bullet reports a gap as a positive distance and penetration as a negative one. A gap
            // of 0.005 counts as contact between two solids but not for a trigger.
            if (point.getDistance() > (trigger ? kTriggerSlop : kContactSlop)) {
                continue;
            }
            PairKey key = KeyOf(*c0, *c1);
            if (ignored_.count(key) > 0) {
                continue;
            }
            auto& table = trigger ? triggers : contacts;
            Touch& touch = table[key];
            // Keeps the deepest point of the pair: of the distances -0.01 and -0.03 the second one
            // supplies point and normal.
            if (touch.colliders.a == nullptr || point.getDistance() < touch.depth) {
                bool c0First = c0->InstanceId() < c1->InstanceId();
                touch.colliders = c0First ? PairState{c0, c1} : PairState{c1, c0};
                touch.depth = point.getDistance();
                touch.point = BulletMath::ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
                // Bullet's normal on B points toward A (body0).
                glm::vec3 towardBody0 = BulletMath::ToGlm(point.m_normalWorldOnB);
                // The pair is stored with the lower id first, which may be the reverse of Bullet's
                // order. The normal is flipped along with it so that it points toward `a` in
                // either case.
                touch.normalTowardA = c0First ? towardBody0 : -towardBody0;
            }
        }
    }

    std::vector<PendingEvent> events;
    // Linear velocity of the body before the step; a collider without a body counts as standing
    // still.
    auto velocityOf = [](const Collider* c) {
        return c->body_ != nullptr ? c->body_->preStepVelocity_ : glm::vec3(0.0f);
    };
    auto makeEvent = [&](PendingEvent::Kind kind, const PairState& pair, const Touch* touch) {
        PendingEvent event;
        event.kind = kind;
        event.a = Handle<Collider>(pair.a);
        event.b = Handle<Collider>(pair.b);
        if (touch != nullptr) {
            event.point = touch->point;
            event.normalTowardA = touch->normalTowardA;
        }
        event.velocityA = velocityOf(pair.a);
        event.velocityB = velocityOf(pair.b);
        return event;
    };
    for (const auto& [key, touch] : triggers) {
        if (triggerPairs_.count(key) == 0) {
            events.push_back(makeEvent(PendingEvent::Kind::TriggerEnter, touch.colliders, &touch));
        }
    }
    // The pointers stored in the previous step can still be used, because ForgetPairs drops a
    // collider's entries when it leaves. There is no touch any more, so null is passed and point
    // and normal stay zero.
    for (const auto& [key, pair] : triggerPairs_) {
        if (triggers.count(key) == 0) {
            events.push_back(makeEvent(PendingEvent::Kind::TriggerExit, pair, nullptr));
        }
    }
    for (const auto& [key, touch] : contacts) {
        if (contactPairs_.count(key) == 0) {
            events.push_back(makeEvent(PendingEvent::Kind::ContactBegin, touch.colliders, &touch));
        }
    }
    // The tables are replaced before any delivery. If a callback removes a collider or ignores a
    // pair, it edits the new state and its change is not overwritten.
    triggerPairs_.clear();
    for (const auto& [key, touch] : triggers) {
        triggerPairs_.emplace(key, touch.colliders);
    }
    contactPairs_.clear();
    for (const auto& [key, touch] : contacts) {
        contactPairs_.emplace(key, touch.colliders);
    }
    return events;
}

// Each event goes to both sides, and the colliders are looked up again before each call. A
// callback may destroy or disable either one; what remains of the event for that pair is then
// dropped.
void PhysicsWorld::Deliver(const std::vector<PendingEvent>& events) {
    // A receiver is the collider's object, then the body's object when the collider sits on a child.
    auto live = [this](const Handle<Collider>& handle) -> Collider* {
        Collider* c = handle.Get();
        return c != nullptr && c->world_ == this ? c : nullptr;
    };
    auto send = [&](const Handle<Collider>& receiverHandle, const Handle<Collider>& otherHandle, auto&& call) {
        Collider* receiver = live(receiverHandle);
        Collider* other = live(otherHandle);
        if (receiver == nullptr || other == nullptr) {
            return;
        }
        // Taken as a handle before the first call, because that call may destroy the body's
        // object. It stays empty when collider and body share an object, which would otherwise be
        // told twice.
        Handle<GameObject> bodyObject;
        if (receiver->body_ != nullptr && &receiver->body_->gameObject() != &receiver->gameObject()) {
            bodyObject = Handle<GameObject>(&receiver->body_->gameObject());
        }
        call(receiver->gameObject(), *other);
        if (GameObject* object = bodyObject.Get(); object != nullptr) {
            receiver = live(receiverHandle);
            other = live(otherHandle);
            if (receiver != nullptr && other != nullptr) {
                call(*object, *other);
            }
        }
    };
    for (const PendingEvent& event : events) {
        switch (event.kind) {
            case PendingEvent::Kind::TriggerEnter:
            case PendingEvent::Kind::TriggerExit: {
                bool enter = event.kind == PendingEvent::Kind::TriggerEnter;
                auto call = [enter](GameObject& object, Collider& other) {
                    if (enter) {
                        object.SendTriggerEnter(other);
                    } else {
                        object.SendTriggerExit(other);
                    }
                };
                send(event.a, event.b, call);
                send(event.b, event.a, call);
                break;
            }
            case PendingEvent::Kind::ContactBegin: {
                auto collisionFor = [&](glm::vec3 normalTowardReceiver, glm::vec3 receiverVelocity,
                                        glm::vec3 otherVelocity) {
                    // Captures by value, since the returned function runs after collisionFor has
                    // ended and its parameters are gone.
                    return [=](GameObject& object, Collider& other) {
                        Collision collision;
                        collision.collider = &other;
                        collision.rigidbody = other.body_;
                        // As the common engine: the object of the other body when it has one.
                        GameObject& otherObject = other.body_ != nullptr ? other.body_->gameObject() : other.gameObject();
                        collision.gameObject = &otherObject;
                        collision.transform = &otherObject.transform();
                        collision.point = event.point;
                        collision.normal = normalTowardReceiver;
                        // Velocity of the other side as seen by the receiver. A body falling at
                        // (0, -5, 0) onto static ground receives (0, 5, 0), and the ground's
                        // object receives (0, -5, 0).
                        collision.relativeVelocity = otherVelocity - receiverVelocity;
                        object.SendCollisionEnter(collision);
                    };
                };
                send(event.a, event.b, collisionFor(event.normalTowardA, event.velocityA, event.velocityB));
                send(event.b, event.a, collisionFor(-event.normalTowardA, event.velocityB, event.velocityA));
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Queries

bool PhysicsWorld::ResolveTriggers(QueryTriggerInteraction triggers) const {
    // An explicit choice by the caller overrides the world's setting; only UseGlobal falls through
    // to queriesHitTriggers_.
    switch (triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    return queriesHitTriggers_;
}

bool PhysicsWorld::Accepts(const Collider& collider, int layerMask, bool hitTriggers) const {
    if (collider.isTrigger_ && !hitTriggers) {
        return false;
    }
    int layer = collider.gameObject().Layer();
    // Layer 3 with mask 8 passes, since 8 >> 3 is 1. The range test comes first because shifting
    // by a negative or too large amount is undefined, and the unsigned cast keeps a mask of -1
    // free of sign extension.
    return layer >= 0 && layer < LayerMask::kLayerCount && ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

template <class Visit>
void PhysicsWorld::VisitRayCandidates(glm::vec3 origin, glm::vec3 direction, float maxDistance, float sweepRadius,
                                      Visit&& visit) {
    // Only the broadphase segment is shortened here. It also gets a minimum length of 1e-4, since
    // a maxDistance of 0 would leave a segment without a direction; the visitors still test
    // against the caller's own distance.
    float cull = std::min(maxDistance, kMaxCullDistance);
    btVector3 from = BulletMath::ToBt(origin);
    btVector3 to = BulletMath::ToBt(origin + direction * std::max(cull, 1e-4f));
    auto perObject = [&](const btCollisionObject& object) { ForEachCollider(object, visit); };
    WorldRayCallback callback(from, to, &perObject);
    btVector3 r(sweepRadius, sweepRadius, sweepRadius);
    // The corners -r and r widen the boxes by the sweep radius, so a sphere passing beside an
    // object still finds it. What is visited are candidates by bounding box, and the visitor must
    // run the exact test.
    impl_->broadphase.rayTest(from, to, callback, -r, r);
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
    maxDistance = SafeDistance(maxDistance);
    float length = glm::length(direction);
    // Negated so that a NaN length is rejected along with a zero direction. A maxDistance that was
    // NaN arrives here as -1.
    if (!(length > 1e-12f) || maxDistance < 0.0f) {
        return false;
    }
    direction /= length;
    SyncTransforms();
    bool hitTriggers = ResolveTriggers(triggers);
    bool found = false;
    RaycastHit best;
    VisitRayCandidates(origin, direction, maxDistance, 0.0f, [&](Collider& collider) {
        if (!Accepts(collider, layerMask, hitTriggers)) {
            return;
        }
        // Each hit shortens the range for the candidates that follow, so colliders behind the best
        // hit fail their exact test early. Equal distances are still settled by HitBefore.
        float limit = found ? best.distance : maxDistance;
        auto shapeHit = collider.worldShape_.Raycast(origin, direction, limit);
        if (!shapeHit) {
            return;
        }
        RaycastHit candidate{shapeHit->point, shapeHit->normal, shapeHit->distance, &collider};
        if (!found || HitBefore(candidate, best)) {
            best = candidate;
            found = true;
        }
    });
    // `hit` is written only on success; after a miss it keeps what the caller had in it.
    if (found) {
        hit = best;
    }
    return found;
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    maxDistance = SafeDistance(maxDistance);
    float length = glm::length(direction);
    if (!(length > 1e-12f) || maxDistance < 0.0f) {
        return hits;
    }
    direction /= length;
    SyncTransforms();
    bool hitTriggers = ResolveTriggers(triggers);
    VisitRayCandidates(origin, direction, maxDistance, 0.0f, [&](Collider& collider) {
        if (!Accepts(collider, layerMask, hitTriggers)) {
            return;
        }
        // Always tested with the full distance, unlike Raycast, because hits behind the nearest
        // one are wanted too. Each collider contributes at most one hit, its first entry.
        if (auto shapeHit = collider.worldShape_.Raycast(origin, direction, maxDistance)) {
            hits.push_back(RaycastHit{shapeHit->point, shapeHit->normal, shapeHit->distance, &collider});
        }
    });
    std::sort(hits.begin(), hits.end(), HitBefore);
    return hits;
}

// Takes the first of the sorted hits. This may be a collider that the sphere already overlapped at
// its start, with distance 0.
bool PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits = SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) {
        return false;
    }
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                                    float maxDistance, int layerMask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    maxDistance = SafeDistance(maxDistance);
    float length = glm::length(direction);
    // A radius of 0 is allowed and sweeps a point; a negative or NaN radius gives an empty result.
    if (!(length > 1e-12f) || maxDistance < 0.0f || !(radius >= 0.0f)) {
        return hits;
    }
    direction /= length;
    SyncTransforms();
    bool hitTriggers = ResolveTriggers(triggers);
    VisitRayCandidates(origin, direction, maxDistance, radius, [&](Collider& collider) {
        if (!Accepts(collider, layerMask, hitTriggers)) {
            return;
        }
        const PhysicsShape& shape = collider.worldShape_;
        // PhysicsShape::SphereCast yields nothing for a shape that is overlapped at the start, so
        // this case is tested first. It is reported at distance 0 with the origin as point and the
        // reversed direction as normal, and so sorts ahead of the hits further along.
        if (shape.OverlapsSphere(origin, radius)) {
            hits.push_back(RaycastHit{origin, -direction, 0.0f, &collider});
        } else if (auto shapeHit = shape.SphereCast(origin, radius, direction, maxDistance)) {
            hits.push_back(RaycastHit{shapeHit->point, shapeHit->normal, shapeHit->distance, &collider});
        }
    });
    std::sort(hits.begin(), hits.end(), HitBefore);
    return hits;
}

// The broadphase finds objects whose boxes meet the sphere's box, and the exact test then removes
// those that only come near, such as one beyond a corner of that box. The result is sorted by
// instance id, so it does not depend on the order of the search.
std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    if (!(radius >= 0.0f)) {
        return found;
    }
    SyncTransforms();
    bool hitTriggers = ResolveTriggers(triggers);
    auto perCollider = [&](Collider& collider) {
        if (Accepts(collider, layerMask, hitTriggers) && collider.worldShape_.OverlapsSphere(center, radius)) {
            found.push_back(&collider);
        }
    };
    // Adapts a search over Bullet objects to one over colliders. A body is found by the box around
    // all its parts, so each part still has to pass its own test.
    auto perObject = [&](const btCollisionObject& object) { ForEachCollider(object, perCollider); };
    WorldAabbCallback callback(&perObject);
    btVector3 r(radius, radius, radius);
    impl_->broadphase.aabbTest(BulletMath::ToBt(center) - r, BulletMath::ToBt(center) + r, callback);
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
    return found;
}

// Uses the same search as OverlapSphere, so both agree on layers, triggers and touching surfaces.
bool PhysicsWorld::CheckSphere(glm::vec3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                                int layerMask, QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    SyncTransforms();
    bool hitTriggers = ResolveTriggers(triggers);
    // Serves both stages: its world bounds drive the broadphase search, and its half extents go
    // into the exact test, so the two work with the same box. Rotation matters for the first
    // stage, as a turned box needs larger axis-aligned bounds.
    PhysicsShape box = PhysicsShape::Box(center, orientation, halfExtents);
    auto perCollider = [&](Collider& collider) {
        if (Accepts(collider, layerMask, hitTriggers) &&
            collider.worldShape_.OverlapsBox(center, orientation, box.halfExtents)) {
            found.push_back(&collider);
        }
    };
    auto perObject = [&](const btCollisionObject& object) { ForEachCollider(object, perCollider); };
    WorldAabbCallback callback(&perObject);
    glm::vec3 min;
    glm::vec3 max;
    box.Bounds(min, max);
    impl_->broadphase.aabbTest(BulletMath::ToBt(min), BulletMath::ToBt(max), callback);
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
    return found;
}

}  // namespace Engine
