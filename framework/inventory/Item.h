#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"

namespace CorvaneGames::Pellmark {

// The definition of one thing the player can own: an asset ("Items/...") or made at run time by Create.
// Game item kinds derive from it and describe their own fields after Item's:
//   static void DescribeFields(Engine::FieldTableBuilder<WeaponItem>& t) {
//       Item::DescribeFields(t.Base<Item>());
//       ...
//   }
class Item : public Engine::Asset {
    ENGINE_ASSET(Item)

public:
    Item() = default;

    static std::shared_ptr<Item> Create(std::string id, std::string title, bool consumable, int maxQuantity);

    const std::string& Id() const { return id_; }
    const std::string& Title() const { return title_; }
    // Whether the owned quantity may be lowered.
    bool Consumable() const { return consumable_; }
    // Cap on the owned quantity; 0 or less: no cap. Virtual so an item kind may compute its cap.
    virtual int MaxQuantity() const { return maxQuantity_; }

    // "Item id: {0}\nTitle: {1}\nConsumable: {2}\nMaxQuantity: {3}"
    virtual std::string ToString() const;

    static void DescribeFields(Engine::FieldTableBuilder<Item>& t) {
        t.Field("creatingInstance", &Item::creatingInstance_);
        t.Field("id", &Item::id_);
        t.Field("title", &Item::title_);
        t.Field("consumable", &Item::consumable_);
        t.Field("maxQuantity", &Item::maxQuantity_);
    }

private:
    bool creatingInstance_ = false;  // an editor flag; nothing reads it at run time
    std::string id_;
    std::string title_;
    bool consumable_ = false;
    int maxQuantity_ = 0;
};

}  // namespace CorvaneGames::Pellmark
