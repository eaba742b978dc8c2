#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Runtime;
class GameObject;

// Base of everything that lives in the runtime's object table: game objects and components.
// Each object owns one slot (index + process-unique instance id); a Handle<T> stores both and reads
// as none once the object is gone, so nothing kept across frames can dangle.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Components report their game object's name (and renaming one renames the object).
    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Unique for the whole process; never reused.
    uint64_t InstanceId() const { return instanceId_; }
    // True until the object is actually destroyed (end of frame, or at once for DestroyImmediate).
    bool IsAlive() const { return !destroyed_; }
    // True once Destroy was requested (also with a delay) or the object is already being destroyed.
    bool IsDestroyRequested() const { return destroyRequested_ || destroyed_; }

    uint32_t SlotIndex() const { return slotIndex_; }
    Runtime* OwnerRuntime() const { return runtime_; }

protected:
    explicit Object(std::string name = {});

private:
    friend class Runtime;
    friend class ObjectTable;
    friend class ObjectLifecycle;

    std::string name_;
    uint64_t instanceId_ = 0;
    uint32_t slotIndex_ = 0;
    Runtime* runtime_ = nullptr;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

// Requests the destruction of a game object (with its children) or a component at the end of the
// frame, or `delaySec` of scaled game time later. Destroying twice is harmless; nullptr is ignored.
void Destroy(Object* object, float delaySec = 0.0f);
// Destroys at once (hooks run inside the call). Prefer Destroy inside frame hooks.
void DestroyImmediate(Object* object);

}  // namespace Engine
