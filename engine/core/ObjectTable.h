#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Object;

// The runtime's table of live objects, indexed by slot. A slot remembers the instance id of its
// occupant; a lookup with a stale id (the object died and the slot was reused) finds nothing.
class ObjectTable {
public:
    ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    // Gives `object` a slot and a fresh instance id.
    void Add(Object& object);
    // Frees the object's slot (the object itself is not deleted here).
    void Remove(Object& object);
    // The live object in `index` when its instance id is `instanceId`, else nullptr.
    Object* Lookup(uint32_t index, uint64_t instanceId) const {
        if (index >= slots_.size()) {
            return nullptr;
        }
        const Slot& slot = slots_[index];
        return slot.instanceId == instanceId ? slot.object : nullptr;
    }
    size_t LiveCount() const { return liveCount_; }
    // Clears every slot and detaches the objects still listed (used by the runtime's teardown).
    void DetachAll();

    static uint64_t NextInstanceId();

private:
    struct Slot {
        Object* object = nullptr;
        uint64_t instanceId = 0;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t liveCount_ = 0;
};

}  // namespace Engine
