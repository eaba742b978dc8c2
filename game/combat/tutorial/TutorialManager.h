#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "game/flow/services/SingletonBehaviour.h"

// Creates the tutorial overlay once at start-up when the player has not finished the tutorial and the saved
// level has one.
class TutorialManager : public Utilities::SingletonBehaviour<TutorialManager> {
    ENGINE_COMPONENT(TutorialManager)

public:
    // One entry of the asset's list: [ {"key": 0, "value": "UI/Tutorial"} ].
    struct TutorialEntry {
        int key = 0;
        std::shared_ptr<Engine::ObjectTemplate> value;

        static void DescribeFields(Engine::FieldTableBuilder<TutorialEntry>& t);
    };

    // Overlay templates by 0-based level index.
    std::map<int, std::shared_ptr<Engine::ObjectTemplate>> tutorials;
    // The same as the asset writes it; added to `tutorials` when the manager wakes.
    std::vector<TutorialEntry> tutorialEntries;

    static void DescribeFields(Engine::FieldTableBuilder<TutorialManager>& t);

    void Initialize();
    void OnLevelLoadedTutorial();

protected:
    void Awake() override;
};
