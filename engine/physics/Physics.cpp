/*
 * Picks the physics world that a facade call or a pair of colliders belongs to.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

namespace Engine {

PhysicsWorld& Physics::DefaultWorld() { return Runtime::Current().GetService<PhysicsWorld>(); }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // The first collider's world wins, then the second's; the default world serves only when
    // neither has one.
    PhysicsWorld* world = a.World() != nullptr ? a.World() : b.World();
    if (world == nullptr) {
        world = &DefaultWorld();
    } else if (a.World() != nullptr && b.World() != nullptr && a.World() != b.World()) {
        Log::Warning("Physics.IgnoreCollision: the colliders are in different worlds and never meet anyway");
    }
    // Two different worlds cause only a warning: the call still goes to a's world.
    world->IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* world = a.World() != nullptr ? a.World() : b.World();
    return (world != nullptr ? *world : DefaultWorld()).GetIgnoreCollision(a, b);
}

}  // namespace Engine
