#pragma once

#include <string>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace Behaviours {
class LevelBehaviour;
}

// Authoring aid: records the object names of the main and looped level lists, so the level order can be
// read as text.
class GenerateLevelList : public Engine::Behaviour {
    ENGINE_COMPONENT(GenerateLevelList)

public:
    std::vector<std::string> _levelNameList;
    std::vector<std::string> _loopedLevelNameList;

    static void DescribeFields(Engine::FieldTableBuilder<GenerateLevelList>& t);

    // The instance created last.
    static GenerateLevelList* Instance();

    // Appends the names (the lists are not cleared first).
    void GenerateList(const std::vector<Behaviours::LevelBehaviour*>& levels,
                      const std::vector<Behaviours::LevelBehaviour*>& loopedLevels);

protected:
    void Awake() override;
};
