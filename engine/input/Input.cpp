/*
 * Forwards static input calls to the InputSystem service of the current runtime and keeps no state
 * of its own. Touch, mouse and key queries report what InputSystem::BeginFrame worked out at the
 * start of the frame, so a press queued now becomes visible only after the next BeginFrame has
 * run.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

namespace Engine {

// Looks the service up on each call, so the calls follow a change of the current runtime.
InputSystem& Input::System() {
    return Runtime::Current().GetService<InputSystem>();
}

int Input::touchCount() {
    return System().touchCount();
}
// An index outside 0 to touchCount() - 1 logs an error and gives a default Touch.
Touch Input::GetTouch(int index) {
    return System().GetTouch(index);
}
std::vector<Touch> Input::touches() {
    return System().touches();
}
bool Input::multiTouchEnabled() {
    return System().multiTouchEnabled();
}
void Input::SetMultiTouchEnabled(bool enabled) {
    System().SetMultiTouchEnabled(enabled);
}

// Button 0 follows finger 0; 1 and 2 are accepted but read as false, and other numbers are logged.
bool Input::GetMouseButton(int button) {
    return System().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return System().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return System().GetMouseButtonUp(button);
}
glm::vec2 Input::mousePosition() {
    return System().mousePosition();
}

float Input::GetAxis(std::string_view name) {
    return System().GetAxis(name);
}
float Input::GetAxisRaw(std::string_view name) {
    return System().GetAxisRaw(name);
}

bool Input::GetKey(std::string_view name) {
    return System().GetKey(name);
}
bool Input::GetKeyDown(std::string_view name) {
    return System().GetKeyDown(name);
}
bool Input::GetKeyUp(std::string_view name) {
    return System().GetKeyUp(name);
}

bool Input::IsPointerOverUi(int pointerId) {
    return System().IsPointerOverUi(pointerId);
}
void Input::SetPointerOverUiQuery(InputSystem::PointerOverUiQuery query) {
    System().SetPointerOverUiQuery(std::move(query));
}

void Input::PressPointer(glm::vec2 position) {
    System().PressPointer(position);
}
void Input::MovePointer(glm::vec2 position) {
    System().MovePointer(position);
}
void Input::ReleasePointer() {
    System().ReleasePointer();
}
void Input::CancelPointer() {
    System().CancelPointer();
}
void Input::BeginTouch(int fingerId, glm::vec2 position) {
    System().BeginTouch(fingerId, position);
}
void Input::MoveTouch(int fingerId, glm::vec2 position) {
    System().MoveTouch(fingerId, position);
}
void Input::EndTouch(int fingerId) {
    System().EndTouch(fingerId);
}
void Input::CancelTouch(int fingerId) {
    System().CancelTouch(fingerId);
}
void Input::PressKey(std::string_view name) {
    System().PressKey(name);
}
void Input::ReleaseKey(std::string_view name) {
    System().ReleaseKey(name);
}
// Replaces a script still running; its steps are copied, so the caller's script need not outlive
// the call.
void Input::Play(const InputScript& script) {
    System().Play(script);
}
bool Input::IsScriptRunning() {
    return System().IsScriptRunning();
}

}  // namespace Engine
