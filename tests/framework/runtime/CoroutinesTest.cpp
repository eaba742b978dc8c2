#include "framework/runtime/Coroutines.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Waits.h"
#include "framework/runtime/CoroutineManager.h"

namespace CorvaneGames::Pellmark {
namespace {

Engine::Routine CountFrames(int* steps) {
    while (true) {
        ++*steps;
        co_await Engine::NextFrame{};
    }
}

class Starter : public Engine::Behaviour {
    ENGINE_COMPONENT(Starter)

public:
    int* steps = nullptr;
    Engine::RoutineHandle handle;
    void Begin() { handle = Coroutines::Extensions::Start(CountFrames(steps)); }
};

TEST(CoroutinesTest, FirstStepRunsInsideStartAndTheRoutineOutlivesItsStarter) {
    Engine::Runtime runtime;
    int steps = 0;
    Engine::GameObject* object = Engine::GameObject::Create("Starter");
    auto* starter = object->AddComponent<Starter>();
    starter->steps = &steps;
    starter->Begin();
    EXPECT_EQ(steps, 1);
    Engine::RoutineHandle handle = starter->handle;
    Engine::Destroy(object);
    runtime.StepFrames(3);
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(CoroutineManager::Instance()->gameObject().Name(), "[CoroutineManager]");

    Coroutines::Stop(handle);
    runtime.StepFrames(2);
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
