#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"

namespace Engine {

// A timeline of input actions, frame by frame, for tests and the bot:
//   InputScript script;
//   script.PressPointer({540, 900}).Wait(3).MovePointer({600, 900}).Wait(1).ReleasePointer();
//   Input::Play(script);   // the first actions apply at the start of the next frame
// Actions go at the cursor frame; Wait moves the cursor on. The pointer is finger 0 (and the mouse).
class InputScript {
public:
    struct Step {
        int frame = 0;
        InputEvent event;
    };

    InputScript& Wait(int frames = 1);
    InputScript& PressPointer(glm::vec2 position) { return BeginTouch(0, position); }
    InputScript& MovePointer(glm::vec2 position) { return MoveTouch(0, position); }
    InputScript& ReleasePointer() { return EndTouch(0); }
    InputScript& CancelPointer() { return CancelTouch(0); }
    InputScript& BeginTouch(int fingerId, glm::vec2 position);
    InputScript& MoveTouch(int fingerId, glm::vec2 position);
    InputScript& EndTouch(int fingerId);
    InputScript& CancelTouch(int fingerId);
    InputScript& PressKey(std::string_view name);
    InputScript& ReleaseKey(std::string_view name);

    const std::vector<Step>& Steps() const { return steps_; }
    // Frames from the first action to the cursor.
    int LengthFrames() const { return cursor_; }

private:
    InputScript& Add(InputEvent event);

    std::vector<Step> steps_;
    int cursor_ = 0;
};

}  // namespace Engine
