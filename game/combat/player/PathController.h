/*
 * Keeps two public lists of transform handles and lets callers reach the newest instance without
 * holding a reference. Awake empties both lists, so entries have to be added after it.
 */
#pragma once

#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

// The level template's path registry.
class PathController : public Engine::Behaviour {
    ENGINE_COMPONENT(PathController)

public:
    // The instance created last.
    static PathController* pathController();

    std::vector<Engine::Handle<Engine::Transform>> pathList;
    std::vector<Engine::Handle<Engine::Transform>> enemySpawn;

    static void DescribeFields(Engine::FieldTableBuilder<PathController>& t);

protected:
    void Awake() override;
};
