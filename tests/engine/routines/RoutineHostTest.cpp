/*
 * Tests the shared routine host: a routine started through it must keep counting after the active
 * scene's roots are destroyed, and a new host must appear once the old one's object is gone.
 */
#include "engine/routines/RoutineHost.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRoots.h"

using namespace Engine;

namespace {

// Runs until stopped, so the counter must outlive the routine.
Routine CountFrames(int* counter) {
    for (;;) {
        co_await NextFrame{};
        ++*counter;
    }
}

TEST(RoutineHostTest, PersistentHostSurvivesSceneTeardown) {
    Runtime runtime;
    RoutineHost& host = RoutineHost::Instance();
    EXPECT_EQ(&RoutineHost::Instance(), &host);
    EXPECT_EQ(host.gameObject().Name(), "[RoutineHost]");
    EXPECT_TRUE(runtime.Scenes().IsPersistent(&host.gameObject()));

    int frames = 0;
    RoutineHandle handle = RoutineHost::Start(CountFrames(&frames));
    runtime.Scenes().DestroyRoots(runtime.Scenes().ActiveScene());
    runtime.StepFrames(3);
    EXPECT_EQ(frames, 3);
    RoutineHost::Stop(handle);
    runtime.Step();
    EXPECT_EQ(frames, 3);
}

TEST(RoutineHostTest, IsMadeAgainAfterItsObjectWasDestroyed) {
    Runtime runtime;
    // A Handle can be tested after its target is destroyed; a plain reference would dangle.
    Handle<RoutineHost> first(&RoutineHost::Instance());
    DestroyImmediate(&first->gameObject());
    RoutineHost& second = RoutineHost::Instance();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second.IsAlive());
}

}  // namespace
