#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"

namespace Engine {

// Static facade over the current runtime's InputSystem, as game code reads it (see InputSystem for
// the frame rules). The driving calls (PressPointer, ..., Play) are for tests, tools and the bot; they
// take effect at the start of the next frame.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    // "Mouse X" / "Mouse Y": the pointer's movement this frame in pixels times 0.1.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    static bool IsPointerOverUi(int pointerId = -1);
    static void SetPointerOverUiQuery(InputSystem::PointerOverUiQuery query);

    static void PressPointer(glm::vec2 position);
    static void MovePointer(glm::vec2 position);
    static void ReleasePointer();
    static void CancelPointer();
    static void BeginTouch(int fingerId, glm::vec2 position);
    static void MoveTouch(int fingerId, glm::vec2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
    static void PressKey(std::string_view name);
    static void ReleaseKey(std::string_view name);
    static void Play(const InputScript& script);
    static bool IsScriptRunning();

    static InputSystem& System();
};

}  // namespace Engine
