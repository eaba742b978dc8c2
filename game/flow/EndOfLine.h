#pragma once

#include "engine/core/Behaviour.h"

namespace Controller {

// The trigger at the end of the enemies' line: whatever enters it loses the current level.
class EndOfLine : public Engine::Behaviour {
    ENGINE_COMPONENT(EndOfLine)

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Controller
