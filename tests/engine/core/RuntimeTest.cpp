/*
 * Checks how a Runtime makes and drops services, tracks which runtime is current, tears down its
 * objects and takes its clock options. Teardown is tested through scope: the Runtime lives in an
 * inner block, and the checks after that block read locals declared outside it. The service types
 * report through a file-wide pointer to an event list, which must be set before a service is made
 * and stay valid until the runtime is gone.
 */
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RecordingBehaviour.h"

using namespace Engine;
using EngineTest::HookLog;
using EngineTest::RecordingBehaviour;
using ::testing::ElementsAre;

namespace {

std::vector<std::string>* gEvents = nullptr;

struct PlainService {
    PlainService() { gEvents->push_back("make Plain"); }
    ~PlainService() { gEvents->push_back("drop Plain"); }
};

struct RuntimeService {
    // The nested request completes before this constructor logs, so "make Plain" comes first.
    // Dropping in reverse then lets the dependency outlive its user.
    explicit RuntimeService(Runtime& r) : runtime(&r) {
        // A service may use another one while it is being made.
        r.GetService<PlainService>();
        gEvents->push_back("make WithRuntime");
    }
    ~RuntimeService() { gEvents->push_back("drop WithRuntime"); }
    Runtime* runtime;
};

class ServiceUser : public Behaviour {
    ENGINE_COMPONENT(ServiceUser)
protected:
    // Runtime::Current() must still resolve here, so a dying runtime has to stay current while it
    // destroys its objects.
    void OnDestroy() override {
        // Services are still there while objects go.
        gEvents->push_back(Runtime::Current().FindService<PlainService>() != nullptr ? "OnDestroy sees Plain"
                                                                                    : "OnDestroy without Plain");
    }
};

TEST(RuntimeTest, ServicesAreMadeOnceAndDroppedInReverseAfterTheObjects) {
    std::vector<std::string> events;
    gEvents = &events;
    {
        Runtime runtime;
        // FindService only looks up: it yields null for a service nobody has requested yet, where
        // GetService makes one.
        EXPECT_EQ(runtime.FindService<RuntimeService>(), nullptr);
        RuntimeService& service = runtime.GetService<RuntimeService>();
        EXPECT_EQ(service.runtime, &runtime);
        EXPECT_EQ(&runtime.GetService<RuntimeService>(), &service);
        GameObject::Create("User")->AddComponent<ServiceUser>();
    }
    EXPECT_THAT(events, ElementsAre("make Plain", "make WithRuntime", "OnDestroy sees Plain", "drop WithRuntime",
                                    "drop Plain"));
    gEvents = nullptr;
}

TEST(RuntimeTest, CurrentFollowsTheLiveRuntimes) {
    // Holds only if no earlier test in the process left a Runtime alive.
    EXPECT_FALSE(Runtime::HasCurrent());
    EXPECT_THROW(Runtime::Current(), std::logic_error);
    {
        Runtime outer;
        EXPECT_EQ(&Runtime::Current(), &outer);
        {
            Runtime inner;
            EXPECT_EQ(&Runtime::Current(), &inner);
        }
        EXPECT_EQ(&Runtime::Current(), &outer);
    }
    EXPECT_FALSE(Runtime::HasCurrent());
}

TEST(RuntimeTest, HandlesOfAnotherRuntimeReadAsNone) {
    auto first = std::make_unique<Runtime>();
    Handle<GameObject> old(GameObject::Create("Old"));
    first.reset();
    Runtime second;
    GameObject::Create("New");  // may take the same slot
    // A handle that compared slots alone could now resolve to "New".
    EXPECT_FALSE(old);
}

// Teardown where the hooks reach for other objects, some already gone.
class Neighbour : public Behaviour {
    ENGINE_COMPONENT(Neighbour)
public:
    Handle<GameObject> other;
    int* destroyed = nullptr;

protected:
    void OnDisable() override {
        if (GameObject* o = other.Get(); o != nullptr) {
            o->SetActive(false);
        }
    }
    // The counter pointer must be set before any instance dies, as it is used unchecked. The
    // spawned object has no target of its own, so its OnDestroy creates nothing and the chain
    // ends.
    void OnDestroy() override {
        ++*destroyed;
        if (GameObject* o = other.Get(); o != nullptr) {
            DestroyImmediate(o);
            GameObject::Create("Spawned during teardown")->AddComponent<Neighbour>()->destroyed = destroyed;
        }
    }
};

TEST(RuntimeTest, TeardownSurvivesHooksThatTouchOtherObjects) {
    int destroyed = 0;
    {
        Runtime runtime;
        GameObject* a = GameObject::Create("A");
        GameObject* b = GameObject::Create("B", &a->transform());
        GameObject* c = GameObject::Create("C");
        DontDestroyOnLoad(c);
        auto* na = a->AddComponent<Neighbour>();
        auto* nb = b->AddComponent<Neighbour>();
        auto* nc = c->AddComponent<Neighbour>();
        // The targets form a ring, A to C, C to B and B to A, while B is also A's child and C
        // persists across scenes. Whichever object goes first, its hooks reach for another one.
        na->other = c;
        nb->other = a;
        nc->other = b;
        na->destroyed = nb->destroyed = nc->destroyed = &destroyed;
        runtime.Step();
    }
    // A lower bound, since objects spawned during teardown may add to the three.
    EXPECT_GE(destroyed, 3);
    EXPECT_FALSE(Runtime::HasCurrent());
}

TEST(RuntimeTest, InjectedClockIsUsed) {
    auto clock = std::make_shared<VirtualClock>();
    // A start other than zero shows that elapsed time is measured from the runtime's startup: one
    // step later it reads 1/120, not 100 + 1/120.
    clock->Advance(100.0);
    RuntimeOptions options;
    options.clock = clock;
    Runtime runtime(options);
    EXPECT_EQ(&runtime.Clock(), clock.get());
    EXPECT_EQ(runtime.FindVirtualClock(), clock.get());
    runtime.Step();
    EXPECT_NEAR(runtime.RealtimeSinceStartup(), 1.0 / 120.0, 1e-12);
}

TEST(RuntimeTest, BadVirtualFrameFallsBackToTheDefault) {
    RuntimeOptions options;
    // The constructor accepts a zero frame length and replaces it with 1/120 s.
    options.virtualFrameSec = 0.0;
    Runtime runtime(options);
    EXPECT_DOUBLE_EQ(runtime.FrameSec(), 1.0 / 120.0);
}

}  // namespace
