#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenHandle.h"

// Rotate-left/right controls for a showcased object (wired to buttons in the editor): pressing a button
// cuts the return tween and holds its flag; RotateToDefault turns the object back to its rest yaw.
class RotateLeftRight : public Engine::Behaviour {
    ENGINE_COMPONENT(RotateLeftRight)

public:
    static constexpr float kDefaultYawDegrees = -27.0f;

    Engine::Handle<Engine::GameObject> Object;  // the object it turns
    bool _RotateLeft = false;
    bool _RotateRight = false;
    Engine::TweenHandle sq;  // the running return tween
    float speed = 10.0f;

    static void DescribeFields(Engine::FieldTableBuilder<RotateLeftRight>& t);

    void OnPressRotateLeft();
    void OnPressRotateRight();
    void OnReleaseRotateLeft() { _RotateLeft = false; }
    void OnReleaseRotateRight() { _RotateRight = false; }

    // After 2 s of real time, unless a button is held: a running return tween is left to end by itself;
    // without one, a new one turns the object to yaw -27 degrees (pitch and roll 0) in 1 s, linear, in real
    // time.
    Engine::Routine RotateToDefault();
};
