/*
 * Starts an engine runtime on the repository's own assets, builds the item database and compares
 * it with the id constants in the code. The size check and the lookups work together: one catches
 * extra items, the others catch missing ones. A log capture around the build turns a warning or an
 * error into a failure.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/inventory/FendrelItemIds.h"
#include "framework/inventory/ItemDatabase.h"

// The shipped item assets name the game's item kinds (bows, armours, arrows), so the table is checked with the
// game's asset types registered, as the game reads it.
namespace GameFlowTesting {
namespace {

using CorvaneGames::Pellmark::FendrelItemIds;
using CorvaneGames::Pellmark::Item;
using CorvaneGames::Pellmark::ItemDatabase;

// The shipped table: every game item id, keyed by its own id, the coins spendable and uncapped.
TEST(ShippedItemTableTest, HoldsEveryGameItemUnderItsOwnId) {
    Engine::RuntimeOptions options;
    options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's data.
    options.dataPath = (std::filesystem::temp_directory_path() / ("quiver-items-" + std::to_string(::getpid()))).string();
    Engine::Runtime runtime(options);
    // The capture has to exist before Build, or messages logged while the table loads would be
    // missed.
    Engine::LogCapture capture;
    ItemDatabase::Build();
    const char* ids[] = {
        FendrelItemIds::VqArmorCindruf,     FendrelItemIds::VqArmorDefault,       FendrelItemIds::VqArmorGraystone,
        FendrelItemIds::VqArmorHades,       FendrelItemIds::VqArmorHeirloom,      FendrelItemIds::VqArmorHerringbone,
        FendrelItemIds::VqArmorMoorgilet,   FendrelItemIds::VqArmorProudlion,     FendrelItemIds::VqArmorSilenthorn,
        FendrelItemIds::VqArmorXareni,      FendrelItemIds::VqArrowDefault,       FendrelItemIds::VqArrowExplosive,
        FendrelItemIds::VqArrowFire,        FendrelItemIds::VqArrowPiercing,      FendrelItemIds::VqArrowStealth,
        FendrelItemIds::VqPlayerCoin,       FendrelItemIds::VqWeaponAgrimor,      FendrelItemIds::VqWeaponBlower,
        FendrelItemIds::VqWeaponDefault,    FendrelItemIds::VqWeaponDreamcatcher, FendrelItemIds::VqWeaponEldarion,
        FendrelItemIds::VqWeaponEternal,    FendrelItemIds::VqWeaponHades,        FendrelItemIds::VqWeaponProudlion,
        FendrelItemIds::VqWeaponSharpshooter, FendrelItemIds::VqWeaponSilenthorn, FendrelItemIds::VqWeaponVamenthor,
        FendrelItemIds::VqWeaponWhisperwind, FendrelItemIds::VqWeaponXareni,      FendrelItemIds::VqWeaponYewwarp,
    };
    // A new item asset therefore needs an entry in this list as well, or the sizes differ.
    EXPECT_EQ(ItemDatabase::GetItems().size(), std::size(ids));
    for (const char* id : ids) {
        std::shared_ptr<Item> item = ItemDatabase::Find(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->Id(), id);
    }
    // The id really ends in a space. Trimming it in the constant or in the asset alone would break
    // the lookup above.
    EXPECT_EQ(std::string(FendrelItemIds::VqWeaponWhisperwind), "vq-Weapon-Whisperwind ");
    // The result needs no null check, since the coin id is in the list and the loop would have
    // ended the test had it not been found.
    std::shared_ptr<Item> coin = ItemDatabase::Find(FendrelItemIds::VqPlayerCoin);
    EXPECT_TRUE(coin->Consumable());
    EXPECT_LE(coin->MaxQuantity(), 0);
    EXPECT_TRUE(capture.Texts(Engine::LogLevel::Warning).empty());
    EXPECT_TRUE(capture.Texts(Engine::LogLevel::Error).empty());
    std::filesystem::remove_all(options.dataPath);
}

}  // namespace
}  // namespace GameFlowTesting
