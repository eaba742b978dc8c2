#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::UI {

// A list of listeners of a UI control (a button's onClick, a toggle's onValueChanged). A listener is
// removed by the token AddListener returned, or by the same identity it was added with: an object and its
// member function, or a free function. Listeners run in the order they were added; one added while the
// event runs waits for the next Invoke, one removed while it runs is skipped if it has not run yet.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    // Copies start empty: listeners belong to the control that holds the event.
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    int AddListener(Listener listener) { return Add(std::move(listener), {}); }

    template <class T>
    int AddListener(T* object, void (T::*method)(Args...)) {
        return Add([object, method](Args... args) { (object->*method)(args...); },
                   IdentityOf(object, method));
    }

    int AddListener(void (*function)(Args...)) { return Add(Listener(function), IdentityOf(function)); }

    // True when a listener was removed.
    bool RemoveListener(int token) {
        for (auto& entry : *listeners_) {
            if (entry.token == token && !entry.removed) {
                entry.removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    // Removes the first listener added with this identity.
    template <class T>
    bool RemoveListener(T* object, void (T::*method)(Args...)) {
        return RemoveIdentity(IdentityOf(object, method));
    }
    bool RemoveListener(void (*function)(Args...)) { return RemoveIdentity(IdentityOf(function)); }

    void RemoveAllListeners() {
        for (auto& entry : *listeners_) {
            entry.removed = true;
        }
        Compact();
    }

    int ListenerCount() const {
        int count = 0;
        for (const auto& entry : *listeners_) {
            count += entry.removed ? 0 : 1;
        }
        return count;
    }

    void Invoke(Args... args) {
        // The list is shared with the call, so a listener may destroy the control (and this event).
        std::shared_ptr<std::vector<Entry>> listeners = listeners_;
        const size_t count = listeners->size();
        ++invoking_;
        for (size_t i = 0; i < count && i < listeners->size(); ++i) {
            if ((*listeners)[i].removed) {
                continue;
            }
            Listener call = (*listeners)[i].listener;
            call(args...);
        }
        if (listeners.use_count() > 1) {
            --invoking_;
            Compact();
        }
    }

private:
    struct Identity {
        const void* object = nullptr;
        unsigned char method[sizeof(void(Identity::*)()) * 2] = {};
        const void* type = nullptr;
        bool Matches(const Identity& other) const {
            return type != nullptr && type == other.type && object == other.object &&
                   std::memcmp(method, other.method, sizeof(method)) == 0;
        }
    };
    struct Entry {
        int token = 0;
        Listener listener;
        Identity identity;
        bool removed = false;
    };

    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    template <class T>
    static Identity IdentityOf(T* object, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Identity::method), "member function pointer too large");
        Identity identity;
        identity.object = object;
        std::memcpy(identity.method, &method, sizeof(method));
        identity.type = TypeKey<T>();
        return identity;
    }
    static Identity IdentityOf(void (*function)(Args...)) {
        Identity identity;
        std::memcpy(identity.method, &function, sizeof(function));
        identity.type = TypeKey<void (*)(Args...)>();
        return identity;
    }

    int Add(Listener listener, Identity identity) {
        const int token = nextToken_++;
        listeners_->push_back(Entry{token, std::move(listener), identity, false});
        return token;
    }

    bool RemoveIdentity(const Identity& identity) {
        for (auto& entry : *listeners_) {
            if (!entry.removed && entry.identity.Matches(identity)) {
                entry.removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    // Drops removed entries unless an Invoke is walking the list.
    void Compact() {
        if (invoking_ > 0) {
            return;
        }
        std::erase_if(*listeners_, [](const Entry& entry) { return entry.removed; });
    }

    std::shared_ptr<std::vector<Entry>> listeners_ = std::make_shared<std::vector<Entry>>();
    int nextToken_ = 1;
    int invoking_ = 0;
};

}  // namespace Engine::UI
