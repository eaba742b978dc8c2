#pragma once

#include <memory>
#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "game/flow/economy/ItemData.h"

namespace Models {

// An arrow kind ("Game/Arrow Item Data", default asset name "Arrow"): the template of the arrow the bow fires.
class ArrowItem : public ItemData {
    ENGINE_ASSET(ArrowItem)

public:
    std::shared_ptr<Engine::ObjectTemplate> Bullet;
    std::string texture;
    std::string normalMap;

    static void DescribeFields(Engine::FieldTableBuilder<ArrowItem>& t) {
        ItemData::DescribeFields(t.Base<ItemData>());
        t.Field("Bullet", &ArrowItem::Bullet);
        t.Field("texture", &ArrowItem::texture);
        t.Field("normalMap", &ArrowItem::normalMap);
    }
};

}  // namespace Models
