#pragma once

#include "engine/core/Behaviour.h"

// A tutorial overlay laid over the game.
class TutorialBaseBehaviour : public Engine::Behaviour {
public:
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};
