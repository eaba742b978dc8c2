/*
 * Turns touches, screen points and object paths into OnPointerClick calls on UI objects. Point
 * input goes through RaycastTopmost to find the hit, then HandlerFor to find the object that takes
 * the click; PointerDown records that object per pointer and PointerUp delivers only if the
 * release resolves to the same one. Clicks by path or object skip the raycast and the press
 * record, checking activity and canvas groups instead. Both routes end in Deliver. Objects
 * remembered between calls are held as handles, so one destroyed between press and release is not
 * clicked.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>
#include <tuple>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

std::string_view ClickResultName(ClickResult result) {
    switch (result) {
        case ClickResult::Clicked:
            return "Clicked";
        case ClickResult::NotFound:
            return "NotFound";
        case ClickResult::Inactive:
            return "Inactive";
        case ClickResult::Blocked:
            return "Blocked";
        case ClickResult::NoHandler:
            return "NoHandler";
        case ClickResult::NotInteractable:
            return "NotInteractable";
    }
    return "Unknown";
}

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {
    InputSystem& input = runtime_.GetService<InputSystem>();
    // This query and the hook below both capture this, so the destructor has to withdraw them
    // before the object goes away.
    input.SetPointerOverUiQuery([this](glm::vec2 position, int) { return IsPointerOverUI(position); });
    // After the input system's own frame-start step, so this frame's touches are in place.
    hookToken_ = runtime_.Loop().AddHook(
        FramePhase::FrameBegin, [this] { ProcessTouches(); }, 1);
}

EventSystem::~EventSystem() {
    runtime_.Loop().RemoveHook(hookToken_);
    if (InputSystem* input = runtime_.FindService<InputSystem>()) {
        input->SetPointerOverUiQuery(nullptr);
    }
}

void EventSystem::ProcessTouches() {
    InputSystem* input = runtime_.FindService<InputSystem>();
    if (input == nullptr) {
        return;
    }
    for (const Touch& touch : input->touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                PointerDown(touch.position, touch.fingerId);
                break;
            case TouchPhase::Ended:
                PointerUp(touch.position, touch.fingerId);
                break;
            case TouchPhase::Canceled:
                // Forgetting the press means that a later release with this finger id finds no
                // record and cannot click.
                pressed_.erase(touch.fingerId);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                break;
        }
    }
}

EventSystem& EventSystem::Current() {
    return Runtime::Current().GetService<EventSystem>();
}

GameObject* EventSystem::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    if (path.empty()) {
        return nullptr;
    }
    const size_t slash = path.find('/');
    // Without a slash, substr takes the whole path as the root name and rest stays empty.
    // "/Canvas/Popup/Ok" splits into "Canvas" and "Popup/Ok", while "Canvas/" gives the root
    // itself.
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    SceneRoots& scenes = runtime_.Scenes();
    for (SceneId scene : scenes.Scenes()) {
        for (GameObject* root : scenes.Roots(scene)) {
            if (root == nullptr || !root->IsAlive() || root->Name() != rootName) {
                continue;
            }
            if (rest.empty()) {
                return root;
            }
            // A miss below this root does not end the search: another root of the same name, in
            // this scene or the next, may still have the path.
            if (Transform* found = root->transform().Find(rest)) {
                return &found->gameObject();
            }
        }
    }
    return nullptr;
}

GameObject* EventSystem::HandlerFor(GameObject& object) {
    // Climbs to the nearest object with a live, enabled handler. Interactability is not tested, so
    // a button that is not interactable still stops the search and keeps the click from reaching a
    // handler above it.
    for (Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (Component* component : t->gameObject().Components()) {
            if (dynamic_cast<IPointerClickHandler*>(component) == nullptr || !component->IsAlive()) {
                continue;
            }
            const auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (behaviour == nullptr || behaviour->IsActiveAndEnabled()) {
                return &t->gameObject();
            }
        }
    }
    return nullptr;
}

void EventSystem::SelectFor(GameObject* handler) {
    // A null handler, or one without a Selectable, stores an empty handle and so clears the
    // selection.
    selected_ = Handle<GameObject>(
        handler != nullptr && handler->GetComponent<Selectable>() != nullptr ? handler : nullptr);
}

ClickResult EventSystem::Deliver(GameObject& handler, PointerEventData& eventData) {
    // The handlers are gathered as handles before any of them runs, because a click may destroy or
    // disable components on this object. Each one is resolved and checked again just before its
    // turn.
    std::vector<Handle<Component>> handlers;
    for (Component* component : handler.Components()) {
        if (dynamic_cast<IPointerClickHandler*>(component) != nullptr) {
            handlers.emplace_back(component);
        }
    }
    bool taken = false;
    for (const Handle<Component>& handle : handlers) {
        Component* component = handle.Get();
        if (component == nullptr) {
            continue;
        }
        const auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) {
            continue;
        }
        const auto* selectable = dynamic_cast<Selectable*>(component);
        // A handler that is no Selectable counts as taking the click. This is set before the call,
        // so a handler that throws still yields Clicked. Selectables that are not interactable are
        // called as well, and Button refuses in Press.
        if (selectable == nullptr || selectable->IsInteractable()) {
            taken = true;
        }
        // An exception is logged and goes no further, so the remaining handlers still get the
        // click.
        try {
            dynamic_cast<IPointerClickHandler*>(component)->OnPointerClick(eventData);
        } catch (const std::exception& e) {
            Log::Exception("Click on '" + handler.Name() + "' threw: " + e.what());
        } catch (...) {
            Log::Exception("Click on '" + handler.Name() + "' threw an unknown exception");
        }
    }
    return taken ? ClickResult::Clicked : ClickResult::NotInteractable;
}

ClickResult EventSystem::Click(std::string_view path) {
    GameObject* object = FindByPath(path);
    if (object == nullptr) {
        // Not a root-anchored path: any active object that the path names.
        object = GameObject::Find(path);
    }
    if (object == nullptr) {
        Log::Warning("EventSystem: no object at '" + std::string(path) + "' to click");
        return ClickResult::NotFound;
    }
    return Click(*object);
}

ClickResult EventSystem::Click(GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return ClickResult::Inactive;
    }
    // This runs before SelectFor, so a blocked click leaves the current selection as it was.
    if (!CanvasGroup::AllowsInteraction(object) || !CanvasGroup::AllowsRaycasts(object)) {
        return ClickResult::Blocked;
    }
    GameObject* handler = HandlerFor(object);
    SelectFor(handler);
    if (handler == nullptr) {
        return ClickResult::NoHandler;
    }
    PointerEventData eventData;
    // The event carries the centre of the object clicked, not that of the ancestor that handles
    // it.
    eventData.position = RectTransform::PlacementOf(object).ScreenRect().center();
    eventData.pointerEnter = Handle<GameObject>(&object);
    eventData.pointerPress = Handle<GameObject>(handler);
    return Deliver(*handler, eventData);
}

std::vector<GameObject*> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    // Hierarchy order of the canvases and graphics, for the draw order inside one sorting order.
    const std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
    const std::vector<Graphic*> graphics = FindObjectsOfType<Graphic>();
    struct Hit {
        int sortingOrder;
        int canvasIndex;
        int graphicIndex;
        GameObject* object;
    };
    std::vector<Hit> hits;
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* graphic = graphics[i];
        if (!graphic->IsRaycastable()) {
            continue;
        }
        if (!RectTransform::PlacementOf(graphic->gameObject()).ScreenRect().Contains(screenPoint)) {
            continue;
        }
        const Canvas* nearest = graphic->canvas();
        const Canvas& sorting = nearest->SortingCanvas();
        const auto found = std::find(canvases.begin(), canvases.end(), &sorting);
        hits.push_back({sorting.sortingOrder, static_cast<int>(found - canvases.begin()), static_cast<int>(i),
                        &graphic->gameObject()});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // The comparison is reversed to put the topmost hit first: (order 10, canvas 0, graphic 3)
        // comes before (order 0, canvas 2, graphic 9), as later fields count only on a tie.
        return std::tie(a.sortingOrder, a.canvasIndex, a.graphicIndex) >
               std::tie(b.sortingOrder, b.canvasIndex, b.graphicIndex);
    });
    std::vector<GameObject*> objects;
    for (const Hit& hit : hits) {
        // An object with several graphics under the point is listed once, at the place of its
        // topmost one.
        if (std::find(objects.begin(), objects.end(), hit.object) == objects.end()) {
            objects.push_back(hit.object);
        }
    }
    return objects;
}

GameObject* EventSystem::RaycastTopmost(glm::vec2 screenPoint) const {
    const std::vector<GameObject*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUI(glm::vec2 screenPoint) const {
    return RaycastTopmost(screenPoint) != nullptr;
}

ClickResult EventSystem::ClickAt(glm::vec2 screenPoint) {
    // The id -1 keeps this press apart from one recorded under the default id 0.
    PointerDown(screenPoint, -1);
    return PointerUp(screenPoint, -1);
}

void EventSystem::PointerDown(glm::vec2 screenPoint, int pointerId) {
    GameObject* hit = RaycastTopmost(screenPoint);
    GameObject* handler = hit != nullptr ? HandlerFor(*hit) : nullptr;
    SelectFor(handler);
    // A press that meets no handler is recorded too, as an empty handle, replacing an older entry
    // for this pointer. Releasing over a control afterwards then does not click it.
    pressed_[pointerId] = Handle<GameObject>(handler);
}

ClickResult EventSystem::PointerUp(glm::vec2 screenPoint, int pointerId) {
    Handle<GameObject> pressed;
    if (auto found = pressed_.find(pointerId); found != pressed_.end()) {
        pressed = found->second;
        // The record is removed before any early return, so one press leads to at most one click.
        pressed_.erase(found);
    }
    GameObject* hit = RaycastTopmost(screenPoint);
    if (hit == nullptr) {
        return ClickResult::NotFound;
    }
    GameObject* handler = HandlerFor(*hit);
    if (handler == nullptr) {
        return ClickResult::NoHandler;
    }
    // Handlers are compared, not the graphics hit: pressing a button's label and releasing on its
    // background still clicks, as both resolve to the button. A release without a recorded press
    // never matches.
    if (pressed.Get() != handler) {
        // Released over another control than the one pressed: no click.
        return ClickResult::NotFound;
    }
    PointerEventData eventData;
    eventData.pointerId = pointerId;
    eventData.position = screenPoint;
    eventData.pointerEnter = Handle<GameObject>(hit);
    eventData.pointerPress = Handle<GameObject>(handler);
    return Deliver(*handler, eventData);
}

}  // namespace Engine::UI
