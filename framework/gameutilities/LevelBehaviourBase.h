#pragma once

#include "engine/core/Behaviour.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// The root component of a template level. When it is created it registers itself with the current template
// level (which reports the level loaded) and then initialises; when it is destroyed it disposes and then
// unregisters (which reports the level unloaded).
class LevelBehaviourBase : public Engine::Behaviour {
    ENGINE_COMPONENT(LevelBehaviourBase)

    virtual void Initialize() {}
    virtual void Dispose() {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
