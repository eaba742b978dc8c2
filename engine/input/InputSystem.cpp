/*
 * Turns queued input events into per-frame touch, key and mouse state. Driving calls and scripts
 * both feed pending_, which BeginFrame works through at the start of a frame, after ageing last
 * frame's touches and clearing the key edges; queries then read the result until the next frame.
 * Finger 0 doubles as the mouse, so the mouse state is derived last. Once a finger or key has been
 * pressed or released in a frame, its further events are held over, so a quick tap still shows as
 * down in one frame and up in the next.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/util/StringUtil.h"

namespace Engine {
namespace {

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime) {
    // Ahead of other frame-start hooks, so they already read this frame's input.
    hookToken_ = runtime_.Loop().AddHook(
        FramePhase::FrameBegin, [this] { BeginFrame(); }, -100);
}

InputSystem::~InputSystem() {
    // The hook captures this, so it must go before the object does; the runtime's loop must still
    // exist here.
    runtime_.Loop().RemoveHook(hookToken_);
}

void InputSystem::Queue(InputEvent event) {
    pending_.push_back(std::move(event));
}

void InputSystem::BeginTouch(int fingerId, glm::vec2 position) {
    Queue({InputEvent::Kind::TouchBegin, fingerId, position, {}});
}

void InputSystem::MoveTouch(int fingerId, glm::vec2 position) {
    Queue({InputEvent::Kind::TouchMove, fingerId, position, {}});
}

void InputSystem::EndTouch(int fingerId) {
    Queue({InputEvent::Kind::TouchEnd, fingerId, {}, {}});
}

void InputSystem::CancelTouch(int fingerId) {
    Queue({InputEvent::Kind::TouchCancel, fingerId, {}, {}});
}

void InputSystem::PressKey(std::string_view name) {
    Queue({InputEvent::Kind::KeyPress, 0, {}, StringUtil::ToLowerInvariant(name)});
}

void InputSystem::ReleaseKey(std::string_view name) {
    Queue({InputEvent::Kind::KeyRelease, 0, {}, StringUtil::ToLowerInvariant(name)});
}

void InputSystem::Play(const InputScript& script) {
    script_ = script.Steps();
    scriptNext_ = 0;
    // -1 marks a script whose start frame is unknown until the next BeginFrame sets it.
    scriptBaseFrame_ = -1;
    scriptActive_ = !script_.empty();
}

void InputSystem::StopScript() {
    script_.clear();
    scriptNext_ = 0;
    scriptActive_ = false;
}

Touch* InputSystem::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

const Touch* InputSystem::FindTouch(int fingerId) const {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void InputSystem::BeginFrame() {
    const int64_t frame = runtime_.TimeData().frameCount;
    const auto frameSec = static_cast<float>(runtime_.TimeData().unscaledDeltaTime);

    if (scriptActive_) {
        if (scriptBaseFrame_ < 0) {
            scriptBaseFrame_ = frame;
        }
        // A script first seen in frame 100 delivers its step for frame 4 in frame 104; the <= also
        // catches up if frames were skipped. Script steps join behind events queued directly.
        while (scriptNext_ < script_.size() && scriptBaseFrame_ + script_[scriptNext_].frame <= frame) {
            pending_.push_back(script_[scriptNext_++].event);
        }
        // The script counts as finished once its last step is handed over, so trailing waits do
        // not extend it.
        if (scriptNext_ >= script_.size()) {
            StopScript();
        }
    }

    // Last frame's releases are gone; every other touch starts the frame at rest.
    std::erase_if(touches_, [](const Touch& t) { return IsOver(t.phase); });
    // Touches that get no event this frame keep these values, so a held finger reads Stationary
    // with no movement.
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
        touch.deltaTime = frameSec;
    }
    keysDown_.clear();
    keysUp_.clear();

    glm::vec2 hoverDelta(0.0f);
    std::set<int> fingersDone;
    std::set<std::string, std::less<>> keysDone;
    std::deque<InputEvent> later;
    // Several moves in a frame add up: going from 10 to 20 and back to 10 gives a zero delta,
    // hence Stationary.
    auto moveTo = [](Touch& touch, glm::vec2 position) {
        touch.deltaPosition += position - touch.position;
        touch.position = position;
        if (touch.phase != TouchPhase::Began) {
            touch.phase = touch.deltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
    };
    for (InputEvent& event : pending_) {
        const bool isKey =
            event.kind == InputEvent::Kind::KeyPress || event.kind == InputEvent::Kind::KeyRelease;
        // Moves are held over too, so the order survives: begin, move and end queued together give
        // Began now, then the move and the end together in the next frame.
        if (isKey ? keysDone.contains(event.key) : fingersDone.contains(event.fingerId)) {
            later.push_back(std::move(event));  // one press or release per frame
            continue;
        }
        Touch* touch = isKey ? nullptr : FindTouch(event.fingerId);
        switch (event.kind) {
            case InputEvent::Kind::TouchBegin:
                if (touch != nullptr) {
                    moveTo(*touch, event.position);  // already down: a press is a move
                } else {
                    touches_.push_back(Touch{event.fingerId, event.position, glm::vec2(0.0f), frameSec, 1,
                                             TouchPhase::Began});
                    fingersDone.insert(event.fingerId);
                }
                break;
            case InputEvent::Kind::TouchMove:
                if (touch != nullptr) {
                    moveTo(*touch, event.position);
                } else if (event.fingerId == 0) {
                    // Finger 0 without a touch is a hovering mouse; moves of other unpressed
                    // fingers are dropped.
                    hoverDelta += event.position - mousePosition_;
                    mousePosition_ = event.position;
                }
                break;
            case InputEvent::Kind::TouchEnd:
            case InputEvent::Kind::TouchCancel:
                if (touch != nullptr) {
                    // The touch stays listed for this one frame, keeping the delta of earlier
                    // moves, so readers can see how it ended.
                    touch->phase =
                        event.kind == InputEvent::Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
                    fingersDone.insert(event.fingerId);
                }
                break;
            case InputEvent::Kind::KeyPress:
                // Pressing a held key changes nothing, so repeats raise no new down edge and do
                // not use up the key's turn this frame.
                if (!keysHeld_.contains(event.key)) {
                    keysHeld_.insert(event.key);
                    keysDown_.insert(event.key);
                    keysDone.insert(event.key);
                }
                break;
            case InputEvent::Kind::KeyRelease:
                if (auto it = keysHeld_.find(event.key); it != keysHeld_.end()) {
                    keysHeld_.erase(it);
                    keysUp_.insert(event.key);
                    keysDone.insert(event.key);
                }
                break;
        }
    }
    pending_ = std::move(later);

    // A press far from the last hover position moves mousePosition_ but leaves mouseDelta_ at
    // zero, because a new touch begins with no delta and hoverDelta is used only without a touch.
    if (const Touch* pointer = FindTouch(0); pointer != nullptr) {
        mouseDown_ = pointer->phase == TouchPhase::Began;
        mouseUp_ = IsOver(pointer->phase);
        mouseHeld_ = !mouseUp_;
        mouseDelta_ = pointer->deltaPosition;
        mousePosition_ = pointer->position;
    } else {
        mouseDown_ = false;
        mouseUp_ = false;
        mouseHeld_ = false;
        mouseDelta_ = hoverDelta;
    }
}

int InputSystem::touchCount() const {
    const int count = static_cast<int>(touches_.size());
    // With multi-touch off, only the oldest listed touch is visible, whichever finger it is; the
    // others are still tracked.
    return multiTouch_ ? count : std::min(count, 1);
}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " is out of bounds (" +
                   std::to_string(touchCount()) + " touches)");
        return Touch{};
    }
    return touches_[static_cast<size_t>(index)];
}

std::vector<Touch> InputSystem::touches() const {
    return std::vector<Touch>(touches_.begin(), touches_.begin() + touchCount());
}

bool InputSystem::CheckButton(int button) const {
    if (button < 0 || button > 2) {
        Log::Error("Input: invalid mouse button index " + std::to_string(button));
        return false;
    }
    return button == 0;
}

bool InputSystem::GetMouseButton(int button) const {
    // CheckButton comes first so that a bad index is logged even while nothing is pressed.
    return CheckButton(button) && mouseHeld_;
}

bool InputSystem::GetMouseButtonDown(int button) const {
    return CheckButton(button) && mouseDown_;
}

bool InputSystem::GetMouseButtonUp(int button) const {
    return CheckButton(button) && mouseUp_;
}

float InputSystem::GetAxis(std::string_view name) {
    if (name == "Mouse X") {
        return mouseDelta_.x * kPointerAxisScale;
    }
    if (name == "Mouse Y") {
        return mouseDelta_.y * kPointerAxisScale;
    }
    // Remembering the name limits the error to once per axis, however often it is asked for.
    if (!reportedAxes_.contains(name)) {
        reportedAxes_.emplace(name);
        Log::Error("Input axis '" + std::string(name) + "' is not set up");
    }
    return 0.0f;
}

bool InputSystem::GetKey(std::string_view name) const {
    // Names are lower-cased here as they are when queued, so "Space" and "space" match.
    return keysHeld_.contains(StringUtil::ToLowerInvariant(name));
}

bool InputSystem::GetKeyDown(std::string_view name) const {
    return keysDown_.contains(StringUtil::ToLowerInvariant(name));
}

bool InputSystem::GetKeyUp(std::string_view name) const {
    return keysUp_.contains(StringUtil::ToLowerInvariant(name));
}

bool InputSystem::IsPointerOverUi(int pointerId) const {
    if (!overUi_) {
        return false;
    }
    // Negative ids ask about the mouse position, pressed or not; other ids need a listed touch and
    // give false without one.
    if (pointerId < 0) {
        return overUi_(mousePosition_, pointerId);
    }
    const Touch* touch = FindTouch(pointerId);
    return touch != nullptr && overUi_(touch->position, pointerId);
}

}  // namespace Engine
