/*
 * Holds settings per item type as editor data: default weapon and armour ids and a rotation speed.
 * The field tables expose the records under string keys, while code asks GetItemSettings with an
 * enum value. The EnumTraits rows give the enumerators their names, so the enum, its rows and the
 * keys in the data have to agree.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "game/flow/services/SingletonBehaviour.h"

namespace Models {

enum class ItemType : int32_t { HoldrakeGun = 0, Armor = 1 };

struct ItemSettings {
    std::string defaultWeaponId;
    std::string defaultArmorId;
    float rotationSpeed = 0.0f;

    static void DescribeFields(Engine::FieldTableBuilder<ItemSettings>& t) {
        t.Field("defaultWeaponId", &ItemSettings::defaultWeaponId);
        t.Field("defaultArmorId", &ItemSettings::defaultArmorId);
        t.Field("rotationSpeed", &ItemSettings::rotationSpeed);
    }
};

struct StationaryWeaponSettings {
    std::string defaultWeaponId;
    float rotationSpeed = 0.0f;

    static void DescribeFields(Engine::FieldTableBuilder<StationaryWeaponSettings>& t) {
        t.Field("defaultWeaponId", &StationaryWeaponSettings::defaultWeaponId);
        t.Field("rotationSpeed", &StationaryWeaponSettings::rotationSpeed);
    }
};

}  // namespace Models

// Pairs each enumerator with its text form; a new ItemType needs a row here to have a name.
template <>
struct Engine::EnumTraits<Models::ItemType> {
    static constexpr EnumEntry<Models::ItemType> kEntries[] = {{Models::ItemType::HoldrakeGun, "HoldrakeGun"},
                                                               {Models::ItemType::Armor, "Armor"}};
};

namespace Managers {

// Maps an item type to its settings record (editor data keyed by the type's name).
class ItemManager : public Utilities::SingletonBehaviour<ItemManager> {
    ENGINE_COMPONENT(ItemManager)

public:
    // Keyed by a name such as "Armor", not by the enumerator's number.
    std::map<std::string, Models::ItemSettings> itemSettings;

    static void DescribeFields(Engine::FieldTableBuilder<ItemManager>& t);

    // The settings under the type; none when the map has no entry.
    const Models::ItemSettings* GetItemSettings(Models::ItemType type) const;
};

}  // namespace Managers
