/*
 * Turns scene names into live object trees and takes scenes down again, with queues that hold
 * requests until objects may come and go. A request reads its scene file at the call, so a bad
 * name fails there, while Activate makes the objects. The end-of-frame hook drains the queues in
 * order: loads due this frame, then async loads, then unloads. SceneRoots holds the scenes
 * themselves, but a scene waiting for its unload is already left out of lookups by name, counts
 * and indexes.
 */
#include "engine/scene/SceneSystem.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ResourceCache.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

constexpr std::string_view kSceneFolder = "Scenes/";
constexpr float kLoadedProgress = 0.9f;

// A listener removed by an earlier one in the same round is still called, and one added during the
// round is first called in the next.
template <class List, class... Args>
void Notify(const List& listeners, Args... args) {
    const List snapshot = listeners;  // listeners may add or remove listeners
    for (const auto& listener : snapshot) {
        listener.fn(args...);
    }
}

}  // namespace

SceneSystem::SceneSystem(Runtime& runtime) : runtime_(runtime) {
    // Scene files are object trees with several roots.
    AssetRegistry::Add("Scene", []() -> std::shared_ptr<Asset> { return std::make_shared<ObjectTemplate>(); });
    hookToken_ = runtime_.Loop().AddHook(FramePhase::EndOfFrame, [this] { EndOfFrame(); });
}

// The hook holds this object's pointer, so it must leave the loop before the object dies; the loop
// therefore has to outlive this service.
SceneSystem::~SceneSystem() { runtime_.Loop().RemoveHook(hookToken_); }

std::shared_ptr<ObjectTemplate> SceneSystem::FindScene(std::string_view name) const {
    if (name.empty()) {
        Log::Error("SceneManager: a scene name is required");
        return nullptr;
    }
    ResourceCache& resources = runtime_.GetService<ResourceCache>();
    const std::string path = std::string(kSceneFolder) + std::string(name);
    std::shared_ptr<ObjectTemplate> source = resources.Load<ObjectTemplate>(path);
    if (source == nullptr) {
        const std::string file = resources.FilePath(path);
        Log::Error("SceneManager: scene \"" + std::string(name) + "\" cannot be loaded (" +
                   (file.empty() ? path : file) + " is missing or malformed)");
    }
    return source;
}

std::optional<SceneSystem::PendingLoad> SceneSystem::MakeLoad(std::string_view name, LoadSceneMode mode) const {
    std::shared_ptr<ObjectTemplate> source = FindScene(name);
    if (source == nullptr) {
        return std::nullopt;
    }
    PendingLoad load;
    load.name = std::string(name);
    load.source = std::move(source);
    load.mode = mode;
    load.requestFrame = Time::FrameCount();
    return load;
}

bool SceneSystem::LoadScene(std::string_view name, LoadSceneMode mode) {
    std::optional<PendingLoad> made = MakeLoad(name, mode);
    if (!made) {
        return false;
    }
    PendingLoad& load = *made;
    if (runtime_.Loop().InFrame()) {
        // Objects of the frame's phases must not vanish under them: activate at the end of this frame.
        dueLoads_.push_back(std::move(load));
    } else {
        Activate(load);
    }
    // True means the scene was found and read; inside a frame its objects do not exist until the
    // frame ends.
    return true;
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    std::optional<PendingLoad> made = MakeLoad(name, mode);
    if (!made) {
        return nullptr;
    }
    made->operation = std::make_shared<AsyncOperation>();
    std::shared_ptr<AsyncOperation> operation = made->operation;
    asyncLoads_.push_back(std::move(*made));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(Scene scene) {
    const SceneId id = scene.Id();
    if (!scene.IsLoaded() || id == runtime_.Scenes().PersistentScene()) {
        Log::Error("SceneManager: cannot unload a scene that is not loaded");
        return nullptr;
    }
    // Scenes with a pending unload are not counted: with A and B loaded, a request for A sees 2
    // and passes, and a following one for B sees 1 and is refused.
    if (LoadedScenes().size() <= 1) {
        Log::Warning("SceneManager: unloading the last loaded scene \"" + scene.Name() + "\" is not supported");
        return nullptr;
    }
    PendingUnload unload;
    unload.id = id;
    unload.operation = std::make_shared<AsyncOperation>();
    unload.requestFrame = Time::FrameCount();
    unloads_.push_back(unload);
    return unload.operation;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(std::string_view name) {
    Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        Log::Error("SceneManager: cannot unload \"" + std::string(name) + "\": no such scene is loaded");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

Scene SceneSystem::CreateScene(std::string name) {
    // A scene waiting for its unload is not found by name, so its name can be taken again already.
    if (name.empty() || GetSceneByName(name).IsValid()) {
        Log::Error("SceneManager: cannot create scene \"" + name + "\": the name is empty or already loaded");
        return Scene();
    }
    return Scene(runtime_.Scenes().CreateScene(std::move(name)));
}

Scene SceneSystem::GetActiveScene() const { return Scene(runtime_.Scenes().ActiveScene()); }

bool SceneSystem::SetActiveScene(Scene scene) {
    if (!scene.IsLoaded() || scene.Id() == runtime_.Scenes().PersistentScene()) {
        return false;
    }
    ChangeActiveScene(scene.Id());
    return true;
}

// Loads do not check for duplicate names, so several scenes can share one; the first in list order
// wins.
Scene SceneSystem::GetSceneByName(std::string_view name) const {
    for (SceneId id : LoadedScenes()) {
        if (runtime_.Scenes().SceneName(id) == name) {
            return Scene(id);
        }
    }
    return Scene();
}

int SceneSystem::SceneCount() const { return static_cast<int>(LoadedScenes().size()); }

Scene SceneSystem::GetSceneAt(int index) const {
    const std::vector<SceneId> scenes = LoadedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        return Scene();
    }
    return Scene(scenes[static_cast<size_t>(index)]);
}

bool SceneSystem::IsUnloading(SceneId id) const {
    return std::any_of(unloads_.begin(), unloads_.end(), [id](const PendingUnload& u) { return u.id == id; });
}

// Built anew on each call. An unload request shifts indexes at once: when the first of three
// scenes is requested, the others move from 1 and 2 to 0 and 1.
std::vector<SceneId> SceneSystem::LoadedScenes() const {
    std::vector<SceneId> scenes;
    const SceneRoots& roots = runtime_.Scenes();
    for (SceneId id : roots.Scenes()) {
        if (id != roots.PersistentScene() && !IsUnloading(id)) {
            scenes.push_back(id);
        }
    }
    return scenes;
}

void SceneSystem::EndOfFrame() {
    // Loads requested with LoadScene during this frame.
    std::vector<PendingLoad> due;
    // Swapped out first, since Awake code or listeners run by Activate may call LoadScene again;
    // any entry they queue waits for the next pass.
    due.swap(dueLoads_);
    for (const PendingLoad& load : due) {
        Activate(load);
    }

    const int frame = Time::FrameCount();
    // Async loads in request order; one held at 0.9 holds the ones behind it.
    while (!asyncLoads_.empty()) {
        PendingLoad& load = asyncLoads_.front();
        // A load requested in frame 10 is held at the end of frame 10 and may go at the end of 11.
        // This also ends the loop for loads that Awake code queues during this pass.
        if (load.requestFrame >= frame) {
            break;
        }
        load.operation->progress_ = std::max(load.operation->progress_, kLoadedProgress);
        if (!load.operation->allowSceneActivation_) {
            break;
        }
        // Moved out and erased before Activate, because Awake code and listeners may push to
        // asyncLoads_ and invalidate the reference.
        PendingLoad ready = std::move(load);
        asyncLoads_.erase(asyncLoads_.begin());
        Activate(ready);
        ready.operation->Complete();
    }

    // Collected before any removal, as the hooks and listeners that RemoveScene runs may request
    // unloads and so change unloads_ under the iterator.
    std::vector<PendingUnload> ready;
    for (auto it = unloads_.begin(); it != unloads_.end();) {
        if (it->requestFrame < frame) {
            ready.push_back(*it);
            it = unloads_.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingUnload& unload : ready) {
        RemoveScene(unload.id, /*reassignActive=*/true);
        unload.operation->Complete();
    }
}

void SceneSystem::Activate(const PendingLoad& load) {
    SceneRoots& roots = runtime_.Scenes();
    // Read before a Single load removes scenes, so the change notice below can still carry the old
    // active scene's id, though that handle may be invalid by then.
    const SceneId previousActive = roots.ActiveScene();
    if (load.mode == LoadSceneMode::Single) {
        for (SceneId id : roots.Scenes()) {
            if (id != roots.PersistentScene()) {
                RemoveScene(id, /*reassignActive=*/false);
            }
        }
        // Unloads still pending were part of what a single load replaces.
        for (const PendingUnload& unload : unloads_) {
            unload.operation->Complete();
        }
        unloads_.clear();
    }
    const SceneId id = roots.CreateScene(load.name);
    if (load.mode == LoadSceneMode::Single || !roots.IsValid(roots.ActiveScene())) {
        // Active before the objects wake, so what their Awake creates lands in the new scene.
        roots.SetActiveScene(id);
    }
    InstantiateOptions options;
    options.scene = id;
    options.cloneSuffix = false;
    InstantiateRoots(*load.source, options);
    if (!roots.IsValid(id)) {
        return;  // an Awake unloaded it again
    }
    Notify(loaded_, Scene(id), load.mode);
    // Sent after the loaded notice. If Awake code or a listener has made another scene active
    // meanwhile, ChangeActiveScene has told the listeners and this notice is skipped.
    if (roots.ActiveScene() == id && previousActive != id) {
        Notify(activeChanged_, Scene(previousActive), Scene(id));
    }
}

void SceneSystem::RemoveScene(SceneId id, bool reassignActive) {
    SceneRoots& roots = runtime_.Scenes();
    if (!roots.IsValid(id)) {
        return;
    }
    const bool wasActive = roots.ActiveScene() == id;
    roots.RemoveScene(id);  // destroys the roots at once; their hooks run
    Notify(unloaded_, Scene(id));
    // A Single load passes false: its new scene becomes active soon after, and a stop at a
    // leftover scene would send an extra change notice.
    if (wasActive && reassignActive) {
        const std::vector<SceneId> remaining = LoadedScenes();
        if (!remaining.empty()) {
            ChangeActiveScene(remaining.front());
        }
    }
}

void SceneSystem::ChangeActiveScene(SceneId id) {
    SceneRoots& roots = runtime_.Scenes();
    const SceneId previous = roots.ActiveScene();
    if (previous == id) {
        return;
    }
    roots.SetActiveScene(id);
    Notify(activeChanged_, Scene(previous), Scene(id));
}

// The three lists draw on one counter: the first listener gets 1 and the next gets 2, even in
// another list.
int SceneSystem::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> listener) {
    loaded_.push_back({nextToken_, std::move(listener)});
    return nextToken_++;
}

int SceneSystem::AddSceneUnloaded(std::function<void(Scene)> listener) {
    unloaded_.push_back({nextToken_, std::move(listener)});
    return nextToken_++;
}

int SceneSystem::AddActiveSceneChanged(std::function<void(Scene, Scene)> listener) {
    activeChanged_.push_back({nextToken_, std::move(listener)});
    return nextToken_++;
}

// Since the lists share no token, trying all three removes at most one listener; an unknown token
// removes nothing.
void SceneSystem::RemoveListener(int token) {
    auto drop = [token](auto& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [token](const auto& l) { return l.token == token; }),
                   list.end());
    };
    drop(loaded_);
    drop(unloaded_);
    drop(activeChanged_);
}

}  // namespace Engine
