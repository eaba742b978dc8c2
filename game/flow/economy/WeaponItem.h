#pragma once

#include <string>
#include <vector>

#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "game/flow/economy/ItemData.h"

namespace Models {

// The looks a bow can have; only Default is ever read.
enum class BowType : int32_t { Default = 0 };

}  // namespace Models

template <>
struct Engine::EnumTraits<Models::BowType> {
    static constexpr EnumEntry<Models::BowType> kEntries[] = {{Models::BowType::Default, "Default"}};
};

namespace Models {

// One look of a bow (names of engine assets).
struct BowInformation {
    std::string bowMesh;
    bool withDrawable = false;
    std::string weaponScope;
    std::string texture;
    std::string normalMap;

    static void DescribeFields(Engine::FieldTableBuilder<BowInformation>& t) {
        t.Field("bowMesh", &BowInformation::bowMesh);
        t.Field("withDrawable", &BowInformation::withDrawable);
        t.Field("weaponScope", &BowInformation::weaponScope);
        t.Field("texture", &BowInformation::texture);
        t.Field("normalMap", &BowInformation::normalMap);
    }
};

// One entry of a bow's look map, written in the asset as a list: [ {"key": "Default", "value": {...}} ].
struct BowPropertyEntry {
    BowType key = BowType::Default;
    BowInformation value;

    static void DescribeFields(Engine::FieldTableBuilder<BowPropertyEntry>& t) {
        t.Field("key", &BowPropertyEntry::key);
        t.Field("value", &BowPropertyEntry::value);
    }
};

// A bow ("Game/Weapon Item Data", default asset name "Weapon").
class WeaponItem : public ItemData {
    ENGINE_ASSET(WeaponItem)

public:
    std::vector<BowPropertyEntry> bowProperty;
    float gunStability = 0.0f;
    int gunDamege = 0;
    int gunAmmo = 0;

    // The look under `type` (the first entry with that key); none when the bow has none.
    const BowInformation* FindBowInformation(BowType type = BowType::Default) const {
        for (const BowPropertyEntry& entry : bowProperty) {
            if (entry.key == type) return &entry.value;
        }
        return nullptr;
    }

    static void DescribeFields(Engine::FieldTableBuilder<WeaponItem>& t) {
        ItemData::DescribeFields(t.Base<ItemData>());
        t.Field("bowProperty", &WeaponItem::bowProperty);
        t.Field("gunStability", &WeaponItem::gunStability);
        t.Field("gunDamege", &WeaponItem::gunDamege);
        t.Field("gunAmmo", &WeaponItem::gunAmmo);
    }
};

}  // namespace Models

