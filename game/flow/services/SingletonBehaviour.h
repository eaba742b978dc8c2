#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "framework/core/FrameworkScope.h"

namespace Utilities {

// The game's scene singleton: every manager is one component of type T (deriving from
// SingletonBehaviour<T> and declaring ENGINE_COMPONENT) reached through Instance().
//
// The first read decides the instance, and that answer is kept for the session:
//   1. once any T has been destroyed or heard the quit notification: the warning
//      "[Singleton] Instance '<T>' already destroyed. Returning null." and none;
//   2. else an active T in the loaded scenes (it is not made persistent: it lives and dies with its scene);
//      failing that, a T that has not woken yet on an object still waiting for its activation (a scene's
//      later root while the scene is being built, read from an earlier root's Awake), so that scene's
//      manager is not doubled by a new object;
//   3. else a new persistent object "<T> (singleton)" carrying a new T.
// The kept reference is weak: once that component is destroyed Instance() reads as none (nullptr) and is
// never looked up again, so callers check the result before use.
//
// A subclass that overrides OnApplicationQuit or OnDestroy calls the base's.
template <class T>
class SingletonBehaviour : public Engine::Behaviour {
public:
    static T* Instance() {
        Statics& statics = State();
        if (statics.evaluating) {
            // Read again from the new component's own Awake, before the creating call has returned.
            return Engine::FindObjectOfType<T>();
        }
        if (!statics.evaluated) {
            statics.evaluating = true;
            Engine::Handle<T> instance = Evaluate(statics);
            statics.evaluating = false;
            statics.evaluated = true;
            statics.instance = instance;
        }
        return statics.instance.Get();
    }

    // The instance when the first read has happened, else nullptr; never looks up or creates one (for
    // unregistering on the way out).
    static T* ExistingInstance() {
        const Statics* statics = CorvaneGames::Pellmark::FrameworkScope::Find<Statics>();
        return statics != nullptr && statics->evaluated ? statics->instance.Get() : nullptr;
    }

    // " (singleton)": the suffix of the object a first read creates.
    static constexpr const char* kObjectSuffix = " (singleton)";

protected:
    SingletonBehaviour() = default;

    // Quit handler.
    void OnApplicationQuit() override { MarkShuttingDown(); }
    // Destroy handler.
    void OnDestroy() override { MarkShuttingDown(); }

private:
    struct Statics {
        bool evaluated = false;
        bool evaluating = false;
        bool shuttingDown = false;
        Engine::Handle<T> instance;
    };

    static Statics& State() { return CorvaneGames::Pellmark::FrameworkScope::Get<Statics>(); }

    // While the runtime itself is being torn down the session ends with it: a mark made then would be left
    // behind for the next session, which would then find every T "already destroyed".
    void MarkShuttingDown() {
        const Engine::Runtime* runtime = OwnerRuntime();
        if (runtime != nullptr && runtime->IsTearingDown())
            return;
        State().shuttingDown = true;
    }

    static Engine::Handle<T> Evaluate(const Statics& statics) {
        const std::string typeName(Engine::TypeNameOf<T>());
        if (statics.shuttingDown) {
            Engine::Log::Warning("[Singleton] Instance '" + typeName +
                                 "' already destroyed. Returning null.");
            return {};
        }
        if (T* found = Engine::FindObjectOfType<T>())
            return Engine::Handle<T>(found);
        for (T* waiting : Engine::FindObjectsOfType<T>(true)) {
            if (!waiting->HasAwoken() && !waiting->IsDestroyRequested())
                return Engine::Handle<T>(waiting);
        }
        Engine::GameObject* object = Engine::GameObject::Create(typeName + kObjectSuffix);
        T* created = object->AddComponent<T>();
        Engine::DontDestroyOnLoad(object);
        return Engine::Handle<T>(created);
    }
};

}  // namespace Utilities
