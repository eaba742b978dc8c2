#pragma once

#include <map>
#include <memory>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "game/flow/SingletonBehaviour.h"

// Creates the tutorial overlay once at start-up when the player has not finished the tutorial and the saved
// level has one.
class TutorialManager : public Utilities::SingletonBehaviour<TutorialManager> {
    ENGINE_COMPONENT(TutorialManager)

public:
    // Overlay templates by 0-based level index.
    std::map<int, std::shared_ptr<Engine::ObjectTemplate>> tutorials;

    static void DescribeFields(Engine::FieldTableBuilder<TutorialManager>& t);

    void Initialize();
    void OnLevelLoadedTutorial();
};
