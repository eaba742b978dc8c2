#pragma once

#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "game/flow/economy/ItemData.h"

namespace Models {

// An armour ("Game/Armor Item Data", default asset name "Armor"): the textures the armour skin wears.
class ArmorItem : public ItemData {
    ENGINE_ASSET(ArmorItem)

public:
    std::string texture;
    std::string normalMap;

    static void DescribeFields(Engine::FieldTableBuilder<ArmorItem>& t) {
        ItemData::DescribeFields(t.Base<ItemData>());
        t.Field("texture", &ArmorItem::texture);
        t.Field("normalMap", &ArmorItem::normalMap);
    }
};

}  // namespace Models
