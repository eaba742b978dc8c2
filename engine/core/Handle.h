#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

// Debug and sanitizer builds stop at `->` or `*` on a handle whose object has died, naming the object;
// release builds read null there, as Get() always does.
#ifndef NDEBUG
#define ENGINE_CHECKED_HANDLES 1
#else
#define ENGINE_CHECKED_HANDLES 0
#endif

namespace Engine {

namespace Detail {
// Looks the slot up in the current runtime's object table (nullptr when gone or no runtime).
Object* LookupObject(uint32_t slotIndex, uint64_t instanceId);

[[noreturn]] inline void DeadHandleDereferenced(std::string_view typeName, const std::string& objectName,
                                                uint64_t instanceId) {
    std::fprintf(stderr, "Handle<%.*s> dereferenced after its object \"%s\" (instance %llu) was destroyed\n",
                 static_cast<int>(typeName.size()), typeName.data(), objectName.c_str(),
                 static_cast<unsigned long long>(instanceId));
    std::fflush(stderr);
    std::abort();
}
}  // namespace Detail

// Weak reference to an Object (or subclass): slot index + instance id. Reads as none once the
// object is destroyed; never dangles. Use it for anything kept across frames. Get() and the bool
// test are the way to ask whether the object still lives; `->` and `*` are for a handle known to
// hold a live object (or none at all), and in checked builds they stop on a dead one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) { Assign(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) {
        Assign(static_cast<T*>(other.Get()));
    }

    T* Get() const {
        if (instanceId_ == 0) {
            return nullptr;
        }
        Object* object = Detail::LookupObject(slotIndex_, instanceId_);
        if (object == nullptr || !object->IsAlive()) {
            return nullptr;
        }
        return static_cast<T*>(object);
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two handles are equal when they name the same object, or when both read as none.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        const bool alive = Get() != nullptr;
        const bool otherAlive = other.Get() != nullptr;
        if (!alive || !otherAlive) {
            return alive == otherAlive;
        }
        return instanceId_ == other.InstanceId();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

    void Reset() {
        slotIndex_ = 0;
        instanceId_ = 0;
#if ENGINE_CHECKED_HANDLES
        name_.clear();
#endif
    }

    // The id the handle was made with (kept even after the object died; 0 for an empty handle).
    uint64_t InstanceId() const { return instanceId_; }

private:
    void Assign(T* object) {
        // Asked through Object: a component may declare an IsAlive of its own (a particle system's).
        const Object* base = object;
        if (base != nullptr && base->IsAlive()) {
            slotIndex_ = base->SlotIndex();
            instanceId_ = base->InstanceId();
#if ENGINE_CHECKED_HANDLES
            name_ = base->Name();
#endif
        }
    }

    T* Checked() const {
        T* object = Get();
#if ENGINE_CHECKED_HANDLES
        if (object == nullptr && instanceId_ != 0) {
            Detail::DeadHandleDereferenced(TypeNameOf<std::remove_cv_t<T>>(), name_, instanceId_);
        }
#endif
        return object;
    }

    uint32_t slotIndex_ = 0;
    uint64_t instanceId_ = 0;
#if ENGINE_CHECKED_HANDLES
    std::string name_;  // as it was when the handle was made, for the message above
#endif
};

}  // namespace Engine
