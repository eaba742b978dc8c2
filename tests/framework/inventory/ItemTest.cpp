#include "framework/inventory/Item.h"

#include <gtest/gtest.h>

namespace CorvaneGames::Pellmark {
namespace {

TEST(ItemTest, CreateSetsTheFourFieldsAndTheTextFormShowsThem) {
    struct Case {
        bool consumable;
        int maxQuantity;
        const char* text;
    };
    const Case cases[] = {
        {true, 0, "Item id: vq-Player-Coin\nTitle: Coin\nConsumable: True\nMaxQuantity: 0"},
        {false, -1, "Item id: vq-Player-Coin\nTitle: Coin\nConsumable: False\nMaxQuantity: -1"},
    };
    for (const Case& c : cases) {
        auto item = Item::Create("vq-Player-Coin", "Coin", c.consumable, c.maxQuantity);
        EXPECT_EQ(item->Id(), "vq-Player-Coin");
        EXPECT_EQ(item->Title(), "Coin");
        EXPECT_EQ(item->Consumable(), c.consumable);
        EXPECT_EQ(item->MaxQuantity(), c.maxQuantity);
        EXPECT_EQ(item->ToString(), c.text);
    }
}

// An item kind may compute its cap; the text form shows the computed one.
class DoubledCapItem : public Item {
public:
    int MaxQuantity() const override { return 2 * Item::MaxQuantity(); }
};

TEST(ItemTest, TextFormUsesTheVirtualCap) {
    DoubledCapItem item;
    ASSERT_TRUE(Engine::FieldTable::Of<Item>().Find("maxQuantity")->Set<int>(static_cast<Item*>(&item), 3));
    EXPECT_EQ(item.ToString(), "Item id: \nTitle: \nConsumable: False\nMaxQuantity: 6");
}

TEST(ItemTest, FieldsAreDescribedInOrder) {
    std::vector<std::string> names;
    for (const auto& field : Engine::FieldTable::Of<Item>().Fields()) names.push_back(field.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"creatingInstance", "id", "title", "consumable", "maxQuantity"}));
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
