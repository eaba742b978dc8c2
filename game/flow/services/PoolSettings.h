#pragma once

#include <memory>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"

namespace Utilities {

// One template the pool makes copies of at start-up, and how many.
struct PoolSettings {
    std::shared_ptr<Engine::ObjectTemplate> Prefab;
    int Size = 0;

    static void DescribeFields(Engine::FieldTableBuilder<PoolSettings>& t) {
        t.Field("Prefab", &PoolSettings::Prefab);
        t.Field("Size", &PoolSettings::Size);
    }
};

}  // namespace Utilities
