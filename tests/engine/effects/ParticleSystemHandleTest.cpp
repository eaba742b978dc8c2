#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/effects/ParticleSystem.h"

namespace {

// A handle holds a particle system that is not playing (its own IsAlive speaks of particles, not of the
// object's life).
TEST(ParticleSystemHandleTest, AHandleHoldsAStoppedParticleSystem) {
    Engine::Runtime runtime;
    auto* flash = Engine::GameObject::Create("Flash")->AddComponent<Engine::ParticleSystem>();
    flash->Stop();
    flash->Clear();
    ASSERT_FALSE(flash->IsAlive());
    Engine::Handle<Engine::ParticleSystem> handle(flash);
    EXPECT_EQ(handle.Get(), flash);
}

}  // namespace
