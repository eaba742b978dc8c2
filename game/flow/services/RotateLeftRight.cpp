/*
 * Turns button presses into flags and brings the object back to a fixed yaw once the buttons are
 * let go. A press kills the tween in sq; RotateToDefault, after its delay, starts a new one only
 * when neither flag is set and sq is not active.
 */
#include "game/flow/services/RotateLeftRight.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<RotateLeftRight>(), true);

constexpr double kReturnDelaySec = 2.0;
constexpr float kReturnDurationSec = 1.0f;

}  // namespace

void RotateLeftRight::DescribeFields(Engine::FieldTableBuilder<RotateLeftRight>& t) {
    t.Field("Object", &RotateLeftRight::Object);
    t.Field("speed", &RotateLeftRight::speed);
}

void RotateLeftRight::OnPressRotateLeft() {
    sq.Kill();
    _RotateLeft = true;
}

void RotateLeftRight::OnPressRotateRight() {
    sq.Kill();
    _RotateRight = true;
}

Engine::Routine RotateLeftRight::RotateToDefault() {
    co_await Engine::WaitForSecondsRealtime{kReturnDelaySec};
    // Tested after the wait, not before it, so a button held when the two seconds end still
    // cancels the return.
    if (_RotateLeft || _RotateRight)
        co_return;
    if (sq.IsActive())
        co_return;
    Engine::GameObject* turned = Object.Get();
    if (turned == nullptr)
        co_return;
    sq = Engine::Tweens::RotateTo(turned->transform(), glm::vec3(0.0f, kDefaultYawDegrees, 0.0f),
                                  kReturnDurationSec)
             .SetEase(Engine::Ease::Linear)
             .SetLoops(1)
             .SetUpdate(true);
}
