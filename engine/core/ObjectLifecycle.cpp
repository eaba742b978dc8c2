/*
 * Drives behaviours from Awake to deletion. Activation registers a behaviour in the active list
 * and in one list per frame step, and queues its first Start; the step passes then walk those
 * lists, and disabling nulls the entries. Hooks may enable, disable, create or destroy almost
 * anything, so the code sets its state flags before calling a hook, walks copies made of handles,
 * and looks at the state again afterwards. Removed entries stay as nulls until no pass is running,
 * which keeps the indices stored in each behaviour valid.
 */
#include "engine/core/ObjectLifecycle.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

namespace {

// Rounds of "hooks queued more work" the destroy loops accept before leaving the rest for later.
constexpr int kMaxDestroyRounds = 64;

// Returns handles rather than pointers, since the callers run hooks while walking the result and a
// hook may destroy a later entry.
std::vector<Handle<Behaviour>> BehavioursOf(const GameObject& object) {
    std::vector<Handle<Behaviour>> result;
    for (Component* component : object.Components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour != nullptr) {
            result.emplace_back(behaviour);
        }
    }
    return result;
}

}  // namespace

// Keeps a throwing hook from unwinding through the lifecycle code, which would skip steps such as
// lowering the iteration depth or finishing a destruction. The do/while makes the macro a single
// statement.
#define ENGINE_CALL_HOOK(behaviour, hookName, call)                          \
    do {                                                                     \
        try {                                                                \
            call;                                                            \
        } catch (...) {                                                      \
            ObjectLifecycle::ReportHookException((behaviour), (hookName));   \
        }                                                                    \
    } while (false)

ObjectLifecycle::ObjectLifecycle(Runtime& runtime) : runtime_(runtime) {}

void ObjectLifecycle::ReportHookException(const Behaviour& behaviour, std::string_view hook) {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this would
        // end in std::terminate. Types not derived from std::exception keep the default text.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Exception("Exception in " + std::string(hook) + " of " + std::string(behaviour.TypeName()) + " on '" +
                   behaviour.Name() + "': " + what);
}

// ---- registration ----------------------------------------------------------------------------

void ObjectLifecycle::Register(Behaviour& behaviour) {
    behaviour.registered_ = true;
    behaviour.activeIndex_ = static_cast<uint32_t>(active_.size());
    active_.push_back(&behaviour);
    ++activeCount_;
    for (int step = 0; step < kStepCount; ++step) {
        // The bits are 1 for Fixed, 2 for Update and 4 for Late. A behaviour whose default mask is
        // 5 is therefore listed for Update only.
        const uint8_t bit = StepBit(static_cast<Step>(step));
        if ((behaviour.defaultSteps_ & bit) == 0) {
            behaviour.stepIndex_[step] = static_cast<uint32_t>(steps_[step].size());
            steps_[step].push_back(&behaviour);
            behaviour.listedSteps_ |= bit;
        }
    }
    // The pending flag prevents a second queue entry when a behaviour is disabled and enabled
    // again before the flush; it then keeps its first place in the queue.
    if (!behaviour.started_ && !behaviour.startPending_) {
        behaviour.startPending_ = true;
        pendingStart_.emplace_back(&behaviour);
    }
}

void ObjectLifecycle::Unregister(Behaviour& behaviour) {
    if (!behaviour.registered_) {
        return;
    }
    behaviour.registered_ = false;
    // The entry is nulled, not erased, so the positions of the other behaviours and of a pass in
    // progress do not shift.
    if (behaviour.activeIndex_ < active_.size() && active_[behaviour.activeIndex_] == &behaviour) {
        active_[behaviour.activeIndex_] = nullptr;
    }
    for (int step = 0; step < kStepCount; ++step) {
        Unlist(behaviour, static_cast<Step>(step));
    }
    --activeCount_;
    needsCompact_ = true;
}

// Removes the behaviour from one step list only; it stays in the active list. The listed bit makes
// a repeated call do nothing.
void ObjectLifecycle::Unlist(Behaviour& behaviour, Step step) {
    const uint8_t bit = StepBit(step);
    if ((behaviour.listedSteps_ & bit) == 0) {
        return;
    }
    behaviour.listedSteps_ &= static_cast<uint8_t>(~bit);
    std::vector<Behaviour*>& list = steps_[static_cast<int>(step)];
    const uint32_t index = behaviour.stepIndex_[static_cast<int>(step)];
    if (index < list.size() && list[index] == &behaviour) {
        list[index] = nullptr;
    }
    needsCompact_ = true;
}

// Remembers the step in the behaviour itself, so a later Register leaves it out as well. It
// normally runs inside RunStep, where nulling the current entry does not disturb the walk.
void ObjectLifecycle::DefaultStepRan(Behaviour& behaviour, Step step) {
    behaviour.defaultSteps_ |= StepBit(step);
    if (Runtime* runtime = behaviour.OwnerRuntime(); runtime != nullptr) {
        runtime->Lifecycle().Unlist(behaviour, step);
    }
}

size_t ObjectLifecycle::StepListedCount(Step step) const {
    size_t count = 0;
    for (const Behaviour* behaviour : steps_[static_cast<int>(step)]) {
        count += behaviour != nullptr ? 1 : 0;
    }
    return count;
}

void ObjectLifecycle::Compact() {
    // A pass holds an index and a count into these lists, so they must not shrink while one runs.
    // The flag stays set and a later pass does the work.
    if (!needsCompact_ || iterationDepth_ > 0) {
        return;
    }
    size_t out = 0;
    for (Behaviour* behaviour : active_) {
        if (behaviour != nullptr) {
            behaviour->activeIndex_ = static_cast<uint32_t>(out);
            // Survivors move down in order and get their new index: [A, null, C] becomes [A, C],
            // with C going from index 2 to 1.
            active_[out++] = behaviour;
        }
    }
    active_.resize(out);
    for (int step = 0; step < kStepCount; ++step) {
        std::vector<Behaviour*>& list = steps_[step];
        size_t kept = 0;
        for (Behaviour* behaviour : list) {
            if (behaviour != nullptr) {
                behaviour->stepIndex_[step] = static_cast<uint32_t>(kept);
                list[kept++] = behaviour;
            }
        }
        list.resize(kept);
    }
    needsCompact_ = false;
}

void ObjectLifecycle::ActivateComponent(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour == nullptr) {
        return;
    }
    Handle<Behaviour> handle(behaviour);
    if (!behaviour->awoken_) {
        // Set before the call so that a nested activation from inside Awake can't run Awake again.
        behaviour->awoken_ = true;
        ENGINE_CALL_HOOK(*behaviour, "Awake", behaviour->Awake());
        // Awake may have destroyed its own behaviour, and the pointer must not be used after that.
        if (!handle) {
            return;
        }
    }
    GameObject& object = behaviour->gameObject();
    // Read only after Awake, which may have disabled the behaviour or deactivated its object. If
    // Awake already led to a registration, OnEnable has run and is not repeated.
    if (behaviour->enabled_ && object.activeInHierarchy_ && !behaviour->registered_ && !behaviour->destroying_) {
        Register(*behaviour);
        ENGINE_CALL_HOOK(*behaviour, "OnEnable", behaviour->OnEnable());
    }
}

void ObjectLifecycle::DisableBehaviour(Behaviour& behaviour) {
    if (!behaviour.registered_) {
        return;
    }
    // Unregistering first means a nested disable from OnDisable returns early instead of calling
    // the hook twice.
    Unregister(behaviour);
    ENGINE_CALL_HOOK(behaviour, "OnDisable", behaviour.OnDisable());
}

// Under an inactive object nothing happens here; the hooks run when the object is activated, as
// OnActivated goes through its components.
void ObjectLifecycle::EnableBehaviour(Behaviour& behaviour) {
    if (behaviour.gameObject().activeInHierarchy_) {
        ActivateComponent(behaviour);
    }
}

// ---- activation ------------------------------------------------------------------------------

void ObjectLifecycle::CollectActivation(GameObject& object, std::vector<Handle<GameObject>>& out) {
    object.activeInHierarchy_ = true;
    out.emplace_back(&object);
    for (Transform* child : object.transform().Children()) {
        GameObject& childObject = child->gameObject();
        // A child switched off by its own flag keeps its whole subtree out: with A over B (on) and
        // C (off), the list is A, B, and nothing below C is visited.
        if (childObject.activeSelf_ && !childObject.activeInHierarchy_ && !childObject.destroying_) {
            CollectActivation(childObject, out);
        }
    }
}

void ObjectLifecycle::OnActivated(GameObject& object) {
    // Mark the whole subtree active first, so every Awake/OnEnable sees the final activity; then run
    // the hooks object by object (pre-order), component by component.
    std::vector<Handle<GameObject>> objects;
    CollectActivation(object, objects);
    for (const Handle<GameObject>& handle : objects) {
        GameObject* current = handle.Get();
        if (current == nullptr || !current->activeInHierarchy_) {
            continue;
        }
        // A copy, because Awake and OnEnable may add or remove components of this object.
        std::vector<Handle<Component>> components(current->components_.begin(), current->components_.end());
        for (const Handle<Component>& componentHandle : components) {
            Component* component = componentHandle.Get();
            // The component test must come first: if a hook destroyed the object, its components
            // are gone too, and the short circuit keeps the freed object from being read.
            if (component != nullptr && current->activeInHierarchy_ && !component->destroying_) {
                ActivateComponent(*component);
            }
        }
    }
}

void ObjectLifecycle::CollectDeactivation(GameObject& object, std::vector<Handle<GameObject>>& out) {
    object.activeInHierarchy_ = false;
    out.emplace_back(&object);
    for (Transform* child : object.transform().Children()) {
        // Children that are already inactive are passed over, so their behaviours get no second
        // OnDisable.
        if (child->gameObject().activeInHierarchy_) {
            CollectDeactivation(child->gameObject(), out);
        }
    }
}

void ObjectLifecycle::OnDeactivated(GameObject& object) {
    std::vector<Handle<GameObject>> objects;
    CollectDeactivation(object, objects);
    for (const Handle<GameObject>& handle : objects) {
        GameObject* current = handle.Get();
        if (current == nullptr) {
            continue;
        }
        for (const Handle<Behaviour>& behaviourHandle : BehavioursOf(*current)) {
            // The activity is read again for each behaviour, since an earlier OnDisable may have
            // switched the object back on; the remaining behaviours then stay enabled.
            if (Behaviour* behaviour = behaviourHandle.Get(); behaviour != nullptr && !current->activeInHierarchy_) {
                DisableBehaviour(*behaviour);
            }
            // An inactive object hosts no routines.
            if (Behaviour* behaviour = behaviourHandle.Get();
                behaviour != nullptr && !current->activeInHierarchy_ && behaviour->routineCount_ > 0) {
                runtime_.Routines().StopAll(*behaviour);
            }
        }
    }
}

// ---- frame phases ----------------------------------------------------------------------------

void ObjectLifecycle::FlushPendingStarts() {
    if (pendingStart_.empty()) {
        return;
    }
    // Starts queued by these Start calls wait for the next flush.
    std::vector<Handle<Behaviour>> batch;
    batch.swap(pendingStart_);
    for (const Handle<Behaviour>& handle : batch) {
        Behaviour* behaviour = handle.Get();
        if (behaviour == nullptr) {
            continue;
        }
        // Cleared before the checks, so a behaviour skipped here can be queued again by its next
        // Register.
        behaviour->startPending_ = false;
        // Disabled before its Start: it is queued again when enabled.
        if (behaviour->started_ || !behaviour->registered_) {
            continue;
        }
        // Set before the call, so Start runs at most once even when it throws or disables and
        // enables its own behaviour.
        behaviour->started_ = true;
        ENGINE_CALL_HOOK(*behaviour, "Start", behaviour->Start());
    }
}

void ObjectLifecycle::RunStep(Step step) {
    Compact();
    ++iterationDepth_;
    // Behaviours that become active during the pass sit past `count` and wait for the next pass.
    const std::vector<Behaviour*>& list = steps_[static_cast<int>(step)];
    // Indexing through the vector stays valid when a hook appends and the storage moves; an
    // iterator would not.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = list[i];
        // Null means removed during this or an enclosing pass. A behaviour enabled but not yet
        // started is skipped until a flush has called its Start.
        if (behaviour == nullptr || !behaviour->started_) {
            continue;
        }
        switch (step) {
            case Step::Fixed:
                ENGINE_CALL_HOOK(*behaviour, "FixedUpdate", behaviour->FixedUpdate());
                break;
            case Step::Update:
                ENGINE_CALL_HOOK(*behaviour, "Update", behaviour->Update());
                break;
            case Step::Late:
                ENGINE_CALL_HOOK(*behaviour, "LateUpdate", behaviour->LateUpdate());
                break;
        }
    }
    --iterationDepth_;
}

std::vector<Handle<Behaviour>> ObjectLifecycle::SnapshotActive() const {
    std::vector<Handle<Behaviour>> result;
    // The active count leaves out null entries, so it is the exact size of the result.
    result.reserve(activeCount_);
    for (Behaviour* behaviour : active_) {
        if (behaviour != nullptr) {
            result.emplace_back(behaviour);
        }
    }
    return result;
}

// ---- destruction -----------------------------------------------------------------------------

void ObjectLifecycle::RequestDestroy(Object& object, double dueGameTime) {
    if (auto* transform = dynamic_cast<Transform*>(&object); transform != nullptr) {
        Log::Error("Can't destroy Transform component of '" + transform->Name() +
                   "'. If you want to destroy the game object, please call 'Destroy' on the game object "
                   "instead. Destroying the transform component is not allowed.");
        // Leaves before the request flag is set, so a refused Transform does not report itself as
        // being destroyed.
        return;
    }
    object.destroyRequested_ = true;
    // Repeated requests each add an entry; once the earliest has run, the other handles read as
    // none and are dropped.
    destroyQueue_.push_back({Handle<Object>(&object), dueGameTime});
}

void ObjectLifecycle::ProcessDestroyQueue(double gameTime) {
    // Work still queued after the last round waits for the next call, so hooks that keep
    // requesting destruction can't hang the frame.
    for (int round = 0; round < kMaxDestroyRounds && !destroyQueue_.empty(); ++round) {
        std::vector<DestroyRequest> due;
        std::vector<DestroyRequest> later;
        for (DestroyRequest& request : destroyQueue_) {
            if (!request.target) {
                continue;  // already gone
            }
            (request.dueGameTime <= gameTime + 1e-9 ? due : later).push_back(request);
        }
        destroyQueue_.swap(later);
        if (due.empty()) {
            return;
        }
        // Requests made by the hooks below land in destroyQueue_ and are handled by the next round.
        for (const DestroyRequest& request : due) {
            if (Object* target = request.target.Get(); target != nullptr) {
                DestroyNow(*target);
            }
        }
    }
}

// Dispatches on the dynamic type and acts without queueing. The object may be deleted on return,
// so callers must not touch their reference again.
void ObjectLifecycle::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object); gameObject != nullptr) {
        DestroyGameObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object); component != nullptr) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            RequestDestroy(object, 0.0);  // logs the refusal
            return;
        }
        DestroyComponentNow(*component, false);
    }
}

// With objectDying set, the caller has already run OnDisable and will free the component itself,
// so only routines and OnDestroy are handled here. Otherwise the component is also disabled, taken
// out of its owner and deleted.
void ObjectLifecycle::DestroyComponentNow(Component& component, bool objectDying) {
    if (component.destroying_ || !component.IsAlive()) {
        return;
    }
    component.destroying_ = true;
    component.destroyRequested_ = true;
    Handle<Component> handle(&component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component); behaviour != nullptr) {
        if (!objectDying) {
            DisableBehaviour(*behaviour);
        }
        if (behaviour->routineCount_ > 0) {
            runtime_.Routines().StopAll(*behaviour);
        }
        // A behaviour that never had its Awake gets no OnDestroy either.
        if (behaviour->awoken_) {
            ENGINE_CALL_HOOK(*behaviour, "OnDestroy", behaviour->OnDestroy());
        }
        if (behaviour->routineCount_ > 0) {
            runtime_.Routines().StopAll(*behaviour);  // started again inside OnDestroy
        }
    }
    if (!objectDying) {
        GameObject& owner = component.gameObject();
        // Searched only after the hooks, which may have changed the component list.
        auto it = std::find(owner.components_.begin(), owner.components_.end(), &component);
        if (it != owner.components_.end()) {
            owner.ComponentsChanged();
            owner.components_.erase(it);
        }
        delete &component;
    }
}

void ObjectLifecycle::DestroyChildrenNow(GameObject& object) {
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        std::vector<Handle<GameObject>> children;
        for (Transform* child : object.transform().Children()) {
            // A child whose destruction is already under way further up the call stack is still
            // attached. Counting it would repeat the rounds without progress, since destroying it
            // again returns at once.
            if (!child->gameObject().destroying_) {
                children.emplace_back(&child->gameObject());
            }
        }
        if (children.empty()) {
            return;
        }
        for (const Handle<GameObject>& child : children) {
            if (GameObject* childObject = child.Get(); childObject != nullptr) {
                DestroyGameObjectNow(*childObject);
            }
        }
    }
}

// Takes the object down in a fixed order: children, OnDisable, OnDestroy, late children, hierarchy
// links, memory. The destroying flag makes nested calls for the same object return at once.
void ObjectLifecycle::DestroyGameObjectNow(GameObject& object) {
    if (object.destroying_ || !object.IsAlive()) {
        return;
    }
    object.destroying_ = true;
    object.destroyRequested_ = true;

    // Children first (also children that the hooks attach meanwhile).
    DestroyChildrenNow(object);

    // OnDisable of every enabled behaviour, then OnDestroy of every awoken one.
    const std::vector<Handle<Behaviour>> behaviours = BehavioursOf(object);
    for (const Handle<Behaviour>& handle : behaviours) {
        if (Behaviour* behaviour = handle.Get(); behaviour != nullptr) {
            // Keeps the behaviour from being registered again, or destroyed by a nested call,
            // while its OnDisable runs.
            behaviour->destroying_ = true;
            DisableBehaviour(*behaviour);
        }
    }
    // Cleared between the two passes, so enabling a behaviour from an OnDestroy hook does not
    // register it again.
    object.activeInHierarchy_ = false;
    for (const Handle<Behaviour>& handle : behaviours) {
        if (Behaviour* behaviour = handle.Get(); behaviour != nullptr) {
            behaviour->destroying_ = false;  // let DestroyComponentNow run its part
            DestroyComponentNow(*behaviour, true);
        }
    }

    // Children attached by this object's own OnDisable/OnDestroy go with it.
    DestroyChildrenNow(object);

    // Leave the hierarchy.
    Transform& transform = object.transform();
    for (Transform* child : std::vector<Transform*>(transform.Children())) {
        // Children left behind by a round limit become roots rather than dangle.
        child->parent_ = nullptr;
        runtime_.Scenes().AddRoot(&child->gameObject(), object.sceneId_);
    }
    transform.children_.clear();
    if (transform.parent_ != nullptr) {
        transform.parent_->RemoveChild(&transform);
        transform.parent_ = nullptr;
    } else {
        // Only an object without a parent is in the root list, so exactly one of the two links is
        // removed.
        runtime_.Scenes().RemoveRoot(&object);
    }

    // Free: components in reverse order (the Transform last), then the object.
    object.ComponentsChanged();
    for (auto it = object.components_.rbegin(); it != object.components_.rend(); ++it) {
        delete *it;
    }
    object.components_.clear();
    delete &object;
}

void ObjectLifecycle::DestroyEverything() {
    SceneRoots& scenes = runtime_.Scenes();
    // Repeated because hooks may create new root objects during teardown; it ends after a round
    // that destroyed nothing, or at the round limit.
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        bool any = false;
        // Scene objects first, the persistent ones last: scene code often talks to them on the way out.
        std::vector<SceneId> ids = scenes.Scenes();
        // The partition is stable, so scenes keep their order: with P persistent, [P, 1, 2]
        // becomes [1, 2, P].
        std::stable_partition(ids.begin(), ids.end(), [&](SceneId id) { return id != scenes.PersistentScene(); });
        for (SceneId id : ids) {
            // Copied into handles because destroying a root edits the root list, and its hooks may
            // destroy other roots too.
            const std::vector<Handle<GameObject>> roots(scenes.Roots(id).begin(), scenes.Roots(id).end());
            for (const Handle<GameObject>& root : roots) {
                if (GameObject* object = root.Get(); object != nullptr && !object->destroying_) {
                    DestroyGameObjectNow(*object);
                    any = true;
                }
            }
        }
        if (!any) {
            break;
        }
    }
    destroyQueue_.clear();
    pendingStart_.clear();
}

}  // namespace Engine
