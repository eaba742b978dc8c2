/*
 * Builds a list of input events, each stamped with the frame of a cursor that only Wait moves.
 */
#include "engine/input/InputScript.h"

#include <string>

#include "engine/util/StringUtil.h"

namespace Engine {

InputScript& InputScript::Wait(int frames) {
    // Ignoring zero and negative waits keeps the frames in ascending order, which
    // InputSystem::BeginFrame needs because it stops at the first step not yet due.
    if (frames > 0) {
        cursor_ += frames;
    }
    return *this;
}

InputScript& InputScript::Add(InputEvent event) {
    // Press, Wait(3), Move gives frames 0 and 3; calls with no Wait between them share a frame.
    steps_.push_back(Step{cursor_, std::move(event)});
    return *this;
}

InputScript& InputScript::BeginTouch(int fingerId, glm::vec2 position) {
    return Add({InputEvent::Kind::TouchBegin, fingerId, position, {}});
}

InputScript& InputScript::MoveTouch(int fingerId, glm::vec2 position) {
    return Add({InputEvent::Kind::TouchMove, fingerId, position, {}});
}

InputScript& InputScript::EndTouch(int fingerId) {
    return Add({InputEvent::Kind::TouchEnd, fingerId, {}, {}});
}

InputScript& InputScript::CancelTouch(int fingerId) {
    return Add({InputEvent::Kind::TouchCancel, fingerId, {}, {}});
}

InputScript& InputScript::PressKey(std::string_view name) {
    return Add({InputEvent::Kind::KeyPress, 0, {}, StringUtil::ToLowerInvariant(name)});
}

InputScript& InputScript::ReleaseKey(std::string_view name) {
    return Add({InputEvent::Kind::KeyRelease, 0, {}, StringUtil::ToLowerInvariant(name)});
}

}  // namespace Engine
