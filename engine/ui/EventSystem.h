#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine

namespace Engine::UI {

// How a click went.
enum class ClickResult {
    Clicked,          // a handler took it
    NotFound,         // no object at the path, or nothing under the point
    Inactive,         // the object is not active in the hierarchy
    Blocked,          // a canvas group above it is not interactable or lets raycasts through
    NoHandler,        // neither the object nor an ancestor takes clicks
    NotInteractable,  // it reached only controls that are not interactable
};
std::string_view ClickResultName(ClickResult result);

// Routes clicks to the UI (a runtime service; EventSystem::Current()). A click is delivered to the object
// it lands on, or the nearest ancestor with an enabled IPointerClickHandler, whose every enabled handler
// gets OnPointerClick (a Button then runs its listeners only while interactable).
//
// - Click(path): the bot's and the tests' way in. "Canvas/Popup/OkButton" names a root object and the path
//   below it (inactive objects are found, so the answer can say why nothing happened). The object must be
//   active in the hierarchy and no enabled canvas group on it or above it may be non-interactable or let
//   raycasts through. Other objects covering it on screen do not matter.
// - ClickAt(point) / PointerDown + PointerUp: by screen point (pixels, origin bottom-left), the way a touch
//   reaches the UI. The hit is the topmost raycast target graphic under the point: the highest canvas
//   sorting order first, then the later object in the hierarchy. A release clicks only the object that was
//   pressed.
// - A press selects the control it lands on (a Selectable), or clears the selection when it lands on
//   anything else; currentSelectedGameObject() tells game code whether the UI holds the input.
// - Touches reach the UI by themselves: at the start of every frame, after the input state has moved,
//   each touch that began presses and each touch that ended releases (a canceled one releases nothing).
//   The input layer's "is the pointer over UI" question is answered by IsPointerOverUI. The event system
//   is made with the first enabled graphic, so a screen with UI always has one.
class EventSystem {
public:
    explicit EventSystem(Runtime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Current();

    ClickResult Click(std::string_view path);
    ClickResult Click(GameObject& object);
    ClickResult ClickAt(glm::vec2 screenPoint);
    void PointerDown(glm::vec2 screenPoint, int pointerId = 0);
    ClickResult PointerUp(glm::vec2 screenPoint, int pointerId = 0);

    // True when a raycast target lies under the point (what the input layer asks before a touch goes
    // to the game).
    bool IsPointerOverUI(glm::vec2 screenPoint) const;
    // The objects of the raycast targets under the point, topmost first.
    std::vector<GameObject*> RaycastAll(glm::vec2 screenPoint) const;
    GameObject* RaycastTopmost(glm::vec2 screenPoint) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = Handle<GameObject>(object); }

    // An object by path: a root object of a loaded scene, then the names below it; a leading '/' is
    // allowed. Inactive objects are found. Null when there is none.
    GameObject* FindByPath(std::string_view path) const;

private:
    static GameObject* HandlerFor(GameObject& object);
    void SelectFor(GameObject* handler);
    ClickResult Deliver(GameObject& handler, PointerEventData& eventData);

    // The frame-start step: touches of this frame to presses and releases.
    void ProcessTouches();

    Runtime& runtime_;
    int hookToken_ = 0;
    Handle<GameObject> selected_;
    std::unordered_map<int, Handle<GameObject>> pressed_;
};

}  // namespace Engine::UI
