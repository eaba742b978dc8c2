#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "framework/core/FrameworkScope.h"

// A simpler scene singleton that looks again after a reset: Instance() finds a T in the loaded scenes or
// creates a persistent object named after T (no suffix) carrying one; destroying any T destroys the stored
// instance and clears it, so the next read looks again. T derives from SceneSingleton<T> and declares
// ENGINE_COMPONENT; a subclass that overrides OnDestroy calls the base's.
template <class T>
class SceneSingleton : public Engine::Behaviour {
public:
    static T* Instance() {
        Statics& statics = State();
        if (!statics.isCreated && !statics.instance) {
            if (T* found = Engine::FindObjectOfType<T>()) {
                statics.instance = found;
            } else {
                Engine::GameObject* object = Engine::GameObject::Create(std::string(Engine::TypeNameOf<T>()));
                Engine::DontDestroyOnLoad(object);
                statics.instance = object->AddComponent<T>();
            }
            statics.isCreated = true;
        }
        return statics.instance.Get();
    }

    static bool IsCreated() { return State().isCreated; }
    static void SetIsCreated(bool isCreated) { State().isCreated = isCreated; }

protected:
    SceneSingleton() = default;

    // Destroy handler. Nothing while the runtime itself is torn down: the session's state ends with it.
    void OnDestroy() override {
        const Engine::Runtime* runtime = OwnerRuntime();
        if (runtime != nullptr && runtime->IsTearingDown())
            return;
        Statics& statics = State();
        if (T* stored = statics.instance.Get())
            Engine::Destroy(stored);
        statics.instance.Reset();
        statics.isCreated = false;
    }

private:
    struct Statics {
        Engine::Handle<T> instance;
        bool isCreated = false;
    };

    static Statics& State() { return CorvaneGames::Pellmark::FrameworkScope::Get<Statics>(); }
};
