// Ray and sphere-cast queries among 200 and 2,000 static colliders: the physics layer's queries next to bare
// Bullet rayTest / convexSweepTest on the very same Bullet world, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Engine::GameObject;
using Engine::Physics;
using Engine::PhysicsWorld;
using Engine::RaycastHit;

// The direction is unit length, so origin + direction * kRayLength is the same end point for the
// layer's queries and for bare Bullet.
struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

constexpr float kRayLength = 100.0f;
constexpr float kSweepRadius = 0.25f;
// The rays are drawn once, before timing starts, and the loops cycle through them by index:
// iteration 1024 uses ray 0 again. No random draw is therefore part of a measured query.
constexpr int kRayCount = 1024;

// A field of boxes, spheres and capsules in a 100 x 20 x 100 volume, and rays through it (fixed seed).
struct Scene {
    // All draws come from one generator in a fixed order, so two benchmarks with the same collider
    // count measure the same scene. An added, removed or reordered draw changes everything after
    // it. The rays are drawn after the colliders, so the scene of 200 and the scene of 2,000 also
    // have different rays.
    explicit Scene(int colliders) {
        Engine::Log::SetStderrEnabled(false);
        // The runtime has to exist before the first GameObject is created below.
        runtime = std::make_unique<Engine::Runtime>();
        std::mt19937 random(12345);
        std::uniform_real_distribution<float> x(-50.0f, 50.0f);
        std::uniform_real_distribution<float> y(0.0f, 20.0f);
        std::uniform_real_distribution<float> size(0.5f, 2.0f);
        std::uniform_real_distribution<float> angle(0.0f, 360.0f);
        for (int i = 0; i < colliders; ++i) {
            GameObject* object = GameObject::Create("Collider");
            object->transform().SetPosition({x(random), y(random), x(random)});
            object->transform().SetEulerAngles({angle(random), angle(random), angle(random)});
            // The shapes take turns, which gives an even mix: 200 colliders are 67 boxes, 67
            // spheres and 66 capsules.
            switch (i % 3) {
                case 0:
                    object->AddComponent<Engine::BoxCollider>()->SetSize({size(random), size(random), size(random)});
                    break;
                case 1:
                    // The drawn size serves as the diameter here, so the radius lies between 0.25
                    // and 1.
                    object->AddComponent<Engine::SphereCollider>()->SetRadius(size(random) * 0.5f);
                    break;
                default:
                    // Only the radius is set, between 0.15 and 0.6; the height keeps the
                    // component's default.
                    object->AddComponent<Engine::CapsuleCollider>()->SetRadius(size(random) * 0.3f);
                    break;
            }
        }
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        for (int i = 0; i < kRayCount; ++i) {
            // The vertical part is cut to a fifth because the volume is 100 wide but only 20 high.
            // Steeper rays would leave it early and cross few colliders.
            glm::vec3 direction{unit(random), unit(random) * 0.2f, unit(random)};
            rays.push_back({{x(random), y(random), x(random)}, glm::normalize(direction)});
        }
        world = &Physics::DefaultWorld();
        // The bare Bullet benchmarks read the Bullet world directly and do no sync of their own,
        // so the colliders' poses must be brought in here.
        world->SyncTransforms();
        bullet = static_cast<btDiscreteDynamicsWorld*>(world->BulletWorld());
    }

    // Declared first and so destroyed last. The two pointers below are not owned by the scene.
    std::unique_ptr<Engine::Runtime> runtime;
    std::vector<Ray> rays;
    PhysicsWorld* world = nullptr;
    btDiscreteDynamicsWorld* bullet = nullptr;
};

btVector3 Bt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }

// Building the scene happens before the loop and is not timed. The hit rate is hits per iteration,
// so 500 hits in 1,000 queries report 0.5; it shows how far this benchmark and its bare Bullet
// counterpart do the same work.
void BM_Raycast(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = scene.rays[i++ % scene.rays.size()];
        RaycastHit hit;
        hits += scene.world->Raycast(ray.origin, ray.direction, hit, kRayLength) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_BulletRayTest(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = scene.rays[i++ % scene.rays.size()];
        btVector3 from = Bt(ray.origin);
        btVector3 to = Bt(ray.origin + ray.direction * kRayLength);
        // A new callback is needed for each ray: it keeps the closest hit fraction found so far,
        // and a reused one would ignore hits farther away than an earlier ray's.
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        scene.bullet->rayTest(from, to, callback);
        hits += callback.hasHit() ? 1 : 0;
        benchmark::DoNotOptimize(callback.m_hitPointWorld);
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_SphereCast(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = scene.rays[i++ % scene.rays.size()];
        RaycastHit hit;
        hits += scene.world->SphereCast(ray.origin, kSweepRadius, ray.direction, hit, kRayLength) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_BulletSphereSweep(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    // One shape serves all sweeps and is made outside the loop, so its construction is not
    // measured.
    btSphereShape sphere(kSweepRadius);
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = scene.rays[i++ % scene.rays.size()];
        // A sphere looks the same under any rotation, so both ends of the sweep can use the
        // identity.
        btTransform from(btQuaternion::getIdentity(), Bt(ray.origin));
        btTransform to(btQuaternion::getIdentity(), Bt(ray.origin + ray.direction * kRayLength));
        btCollisionWorld::ClosestConvexResultCallback callback(from.getOrigin(), to.getOrigin());
        scene.bullet->convexSweepTest(&sphere, from, to, callback);
        hits += callback.hasHit() ? 1 : 0;
        benchmark::DoNotOptimize(callback.m_hitPointWorld);
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// What every query pays first: bringing moved transforms into the world (here nothing moved). Without a
// change counter from the core this is a scan over every collider's transform version.
void BM_SyncTransforms(benchmark::State& state) {
    // The constructor has already synced this scene, so the first timed call finds no pending move
    // either.
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.world->SyncTransforms();
    }
}

// The same ray query right after one collider moved: the cost of bringing a moved transform in.
void BM_RaycastAfterAMove(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    // The mover comes on top of the requested colliders, so the world holds 201 or 2,001 of them.
    GameObject* mover = GameObject::Create("Mover");
    mover->AddComponent<Engine::SphereCollider>();
    size_t i = 0;
    float x = 0.0f;
    for (auto _ : state) {
        mover->transform().SetPosition({x, 10.0f, 0.0f});
        // The position changes in every iteration, so no query finds the transforms unmoved. From
        // 0 it climbs by 0.1 to just above 40, then jumps back to -40 and climbs again, which
        // keeps the mover inside the field.
        x = x > 40.0f ? -40.0f : x + 0.1f;
        const Ray& ray = scene.rays[i++ % scene.rays.size()];
        RaycastHit hit;
        benchmark::DoNotOptimize(scene.world->Raycast(ray.origin, ray.direction, hit, kRayLength));
    }
}

}  // namespace

// The argument is the number of colliders, which each benchmark reads through state.range(0).
BENCHMARK(BM_Raycast)->Arg(200)->Arg(2000);
BENCHMARK(BM_BulletRayTest)->Arg(200)->Arg(2000);
BENCHMARK(BM_SphereCast)->Arg(200)->Arg(2000);
BENCHMARK(BM_BulletSphereSweep)->Arg(200)->Arg(2000);
BENCHMARK(BM_SyncTransforms)->Arg(200)->Arg(2000);
BENCHMARK(BM_RaycastAfterAMove)->Arg(200)->Arg(2000);
