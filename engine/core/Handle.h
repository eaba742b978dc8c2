#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

namespace Detail {
// Looks the slot up in the current runtime's object table (nullptr when gone or no runtime).
Object* LookupObject(uint32_t slotIndex, uint64_t instanceId);
}  // namespace Detail

// Weak reference to an Object (or subclass): slot index + instance id. Reads as none once the
// object is destroyed; never dangles. Use it for anything kept across frames.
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
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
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
        }
    }

    uint32_t slotIndex_ = 0;
    uint64_t instanceId_ = 0;
};

}  // namespace Engine
