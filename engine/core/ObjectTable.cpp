/*
 * Hands out slots, reusing the most recently freed one first, and stamps each occupant with a new
 * id. If slot 3 held id 7 and is reused under id 9, a lookup of (3, 7) finds nothing.
 */
#include "engine/core/ObjectTable.h"

#include <atomic>

#include "engine/core/Object.h"

namespace Engine {

uint64_t ObjectTable::NextInstanceId() {
    // Process-wide so that a handle from one runtime can never match an object of another.
    static std::atomic<uint64_t> next{1};
    // Relaxed order is enough, as only uniqueness matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}

void ObjectTable::Add(Object& object) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    object.instanceId_ = NextInstanceId();
    object.slotIndex_ = index;
    slots_[index] = Slot{&object, object.instanceId_};
    ++liveCount_;
}

void ObjectTable::Remove(Object& object) {
    const uint32_t index = object.slotIndex_;
    if (index >= slots_.size() || slots_[index].object != &object) {
        return;
    }
    slots_[index] = Slot{};
    freeSlots_.push_back(index);
    --liveCount_;
}

void ObjectTable::DetachAll() {
    for (Slot& slot : slots_) {
        if (slot.object != nullptr) {
            // With no runtime set, the object's destructor later skips Remove and does not reach
            // into a table that may be gone.
            slot.object->runtime_ = nullptr;
        }
    }
    slots_.clear();
    freeSlots_.clear();
    liveCount_ = 0;
}

}  // namespace Engine
