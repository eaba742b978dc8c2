#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "framework/core/FrameworkScope.h"

namespace CorvaneGames::Pellmark {

// One scene component of type T per session, reached through Instance() (T derives from
// SingletonBehaviour<T> and declares ENGINE_COMPONENT).
//
// The first use resolves the instance and the outcome stays for the session:
//   1. once any component of type T has heard the quit notification or been destroyed: the engine warning
//      "<T> has already destroyed, returning null." and no instance;
//   2. else an active component of type T in the loaded scenes (it lives as long as its scene);
//   3. else a new persistent object "[<T>]" carrying a new T.
// The kept reference is a weak handle: once the component is destroyed Instance() reads as none (nullptr),
// never a dangling pointer, and it does not look again.
//
// A subclass that overrides OnApplicationQuit or OnDestroy calls the base's.
template <class T>
class SingletonBehaviour : public Engine::Behaviour {
public:
    static T* Instance() {
        Resolution& resolution = Resolved();
        if (resolution.resolving) {
            // Reached from the new component's own Awake, before the creating call has returned.
            return Engine::FindObjectOfType<T>();
        }
        if (!resolution.done) {
            resolution.resolving = true;
            Engine::Handle<T> instance = Resolve();
            resolution.resolving = false;
            resolution.done = true;
            resolution.instance = instance;
        }
        return resolution.instance.Get();
    }

    // Whether the first use has happened (tests and start-up code ask before touching the engine).
    static bool HasResolved() {
        auto* resolution = FrameworkScope::Find<Resolution>();
        return resolution != nullptr && resolution->done;
    }

protected:
    SingletonBehaviour() = default;

    // Quit handler.
    void OnApplicationQuit() override { Shutdown().shuttingDown = true; }
    // Destroy handler.
    void OnDestroy() override { Shutdown().shuttingDown = true; }

    static bool IsShuttingDown() { return Shutdown().shuttingDown; }

private:
    struct Resolution {
        bool done = false;
        bool resolving = false;
        Engine::Handle<T> instance;
    };
    struct ShutdownState {
        bool shuttingDown = false;
    };

    static Resolution& Resolved() { return FrameworkScope::Get<Resolution>(); }
    static ShutdownState& Shutdown() { return FrameworkScope::Get<ShutdownState>(); }

    static Engine::Handle<T> Resolve() {
        if (Shutdown().shuttingDown) {
            Engine::Log::Warning(std::string(Engine::TypeNameOf<T>()) + " has already destroyed, returning null.");
            return {};
        }
        if (T* found = Engine::FindObjectOfType<T>()) {
            return Engine::Handle<T>(found);
        }
        // Appended rather than "[" + name: GCC 12 at -O3 warns falsely (-Wrestrict) on literal + string.
        std::string name(1, '[');
        name.append(Engine::TypeNameOf<T>()).push_back(']');
        Engine::GameObject* object = Engine::GameObject::Create(name);
        T* created = object->AddComponent<T>();
        Engine::DontDestroyOnLoad(object);
        return Engine::Handle<T>(created);
    }
};

}  // namespace CorvaneGames::Pellmark
