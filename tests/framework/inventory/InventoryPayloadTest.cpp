#include "framework/inventory/InventoryPayload.h"

#include <gtest/gtest.h>

namespace CorvaneGames::Pellmark {
namespace {

TEST(InventoryPayloadTest, EntryTextFormNamesItemAndQuantity) {
    EXPECT_EQ((InventoryEntry{"vq-Player-Coin", -5}).ToString(), "item: vq-Player-Coin; quantity: -5");
    EXPECT_TRUE(InventoryPayload{}.items.empty());
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
