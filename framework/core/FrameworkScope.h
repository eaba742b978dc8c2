#pragma once

#include <type_traits>

namespace CorvaneGames::Pellmark {

// Where the framework keeps what is "static per type": singleton instances, module start-up flags and
// configurations, the logger registry, the main-thread queue. Everything here lives for one session, that is
// as long as the engine runtime in use when it was made (a test's runtime, or the executable's), and is
// destroyed with it in reverse order of creation; the next runtime starts from a clean slate. Values made
// while no runtime exists are adopted by the next runtime.
//
// Get is thread-safe: concurrent first uses make one value, and a thread that asks while the value is being
// made waits for it. The first use in a session should happen on the main thread (it attaches the session
// to the runtime); that is the case for every framework type.
class FrameworkScope {
public:
    template <class T>
    static T& Get() {
        return *static_cast<T*>(GetOrCreate(&Key<T>::kKey, &Create<T>, &Destroy<T>));
    }

    // The value if it has been made in this session, else nullptr; never creates.
    template <class T>
    static T* Find() {
        return static_cast<T*>(FindValue(&Key<T>::kKey));
    }

    // Destroys every value, newest first. Called when the runtime goes away; callable by the executable.
    static void EndSession();

private:
    template <class T>
    struct Key {
        static constexpr char kKey = 0;
    };
    template <class T>
    static void* Create() {
        return new T();
    }
    template <class T>
    static void Destroy(void* value) {
        delete static_cast<T*>(value);
    }

    static void* GetOrCreate(const void* key, void* (*create)(), void (*destroy)(void*));
    static void* FindValue(const void* key);
};

}  // namespace CorvaneGames::Pellmark
