#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"

namespace Engine {

class Runtime;

// The runtime's input state: touches, the pointer (mouse), keys and axes, advanced at the start of
// every frame (the FrameBegin hook) from the actions queued since: direct calls and a playing
// InputScript. So game code reads one consistent state for a whole frame, fixed steps included.
//
// Frame rules, as on the phone:
// - a touch is Began in its first frame, then Moved (position changed since the previous frame) or
//   Stationary, then Ended (or Canceled) in the frame of its release, and gone the frame after;
// - per finger (and per key) at most one press or release applies per frame; later actions wait for
//   the next frame, so a press and a release queued together give one frame down, one frame up;
//   moves between them are merged;
// - the mouse follows finger 0 (the pointer): button 0 is held while it touches, "down" in its Began
//   frame and "up" in its Ended or Canceled frame; the mouse position is its position (kept after the
//   release); a move of finger 0 while not touching moves the mouse only (hover);
// - the axes "Mouse X" and "Mouse Y" are this frame's pointer delta in pixels times kPointerAxisScale
//   (0 in the frame a touch begins);
// - with multi-touch off only the oldest touch is reported.
class InputSystem {
public:
    static constexpr float kPointerAxisScale = 0.1f;

    using PointerOverUiQuery = std::function<bool(glm::vec2 position, int pointerId)>;

    explicit InputSystem(Runtime& runtime);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Driving: each action applies at the start of the next frame.
    void Queue(InputEvent event);
    void PressPointer(glm::vec2 position) { BeginTouch(0, position); }
    void MovePointer(glm::vec2 position) { MoveTouch(0, position); }
    void ReleasePointer() { EndTouch(0); }
    void CancelPointer() { CancelTouch(0); }
    void BeginTouch(int fingerId, glm::vec2 position);
    void MoveTouch(int fingerId, glm::vec2 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    void PressKey(std::string_view name);
    void ReleaseKey(std::string_view name);
    // Plays a script from the next frame on (replacing one still playing).
    void Play(const InputScript& script);
    bool IsScriptRunning() const { return scriptActive_; }
    void StopScript();

    // Reading the current frame.
    int touchCount() const;
    // Out of range: an error is logged and a Touch with fingerId -1 is returned.
    Touch GetTouch(int index) const;
    std::vector<Touch> touches() const;
    bool multiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // Buttons 0..2; only button 0 is ever pressed (by the pointer). Other indices log an error.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }
    glm::vec2 mouseDelta() const { return mouseDelta_; }

    // "Mouse X" and "Mouse Y"; any other name logs an error (once per name) and reads 0.
    float GetAxis(std::string_view name);
    float GetAxisRaw(std::string_view name) { return GetAxis(name); }

    // Key names as the common engine writes them ("space", "escape", "c"), case-insensitive.
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;

    // Whether the pointer (-1: the mouse position) or the touch with this finger id is over a UI
    // element, as the UI toolkit's query says; false without a query or without such a touch.
    bool IsPointerOverUi(int pointerId = -1) const;
    void SetPointerOverUiQuery(PointerOverUiQuery query) { overUi_ = std::move(query); }

    // The frame-start step (run by the FrameBegin hook).
    void BeginFrame();

private:
    Touch* FindTouch(int fingerId);
    const Touch* FindTouch(int fingerId) const;
    bool CheckButton(int button) const;

    Runtime& runtime_;
    int hookToken_ = 0;
    std::vector<Touch> touches_;  // in the order they began
    std::deque<InputEvent> pending_;
    std::vector<InputScript::Step> script_;
    size_t scriptNext_ = 0;
    int64_t scriptBaseFrame_ = -1;
    bool scriptActive_ = false;
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 mouseDelta_{0.0f};
    bool mouseHeld_ = false;
    bool mouseDown_ = false;
    bool mouseUp_ = false;
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> keysDown_;
    std::set<std::string, std::less<>> keysUp_;
    std::set<std::string, std::less<>> reportedAxes_;
    bool multiTouch_ = true;
    PointerOverUiQuery overUi_;
};

}  // namespace Engine
