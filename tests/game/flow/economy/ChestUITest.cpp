/*
 * Checks the chest room, where keys are spent on chests, the coins won are stored with the last
 * key, and two labels count the winnings over to the total. MakeRoom() builds the room and runs
 * its first frame, after which the chest labels hold their amounts. The tests open chests by
 * passing a label to GetCoin() and read the stored coins or the label texts.
 */
#include "game/flow/economy/ChestUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/GameFlowTestFixture.h"

namespace {

class ChestUITest : public GameFlowTesting::GameFlowTestFixture {
protected:
    // A room with three chests and two keys.
    ChestUI* MakeRoom() {
        // The room stays inactive until its lists and labels are filled, so the component does not
        // start with empty references.
        Engine::GameObject* root = Engine::GameObject::Create("ChestRoom", nullptr, false);
        auto* room = root->AddComponent<ChestUI>();
        auto label = [root](const std::string& name) {
            return Engine::Handle<Engine::UI::Text>(
                Engine::GameObject::Create(name, &root->transform())->AddComponent<Engine::UI::Text>());
        };
        for (int c = 0; c < 3; ++c) {
            room->coinQuantities.push_back(label("Value" + std::to_string(c)));
            room->chestButList.emplace_back(
                Engine::GameObject::Create("Chest" + std::to_string(c), &root->transform())->AddComponent<Engine::UI::Button>());
        }
        for (int k = 0; k < 2; ++k)
            room->keyList.emplace_back(Engine::GameObject::Create("Key" + std::to_string(k), &root->transform()));
        room->winCoinTx = label("Won");
        room->totCoinTx = label("Total");
        room->star = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("Star", &root->transform(), false));
        room->contBtn = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("Continue", &root->transform(), false));
        root->SetActive(true);
        StepFrames(1);
        return room;
    }

    // Notes both labels after each frame as "won|total", so 20 left to count and 5 counted reads
    // "20|5".
    std::vector<std::string> CountFrames(ChestUI& room, int frames) {
        std::vector<std::string> shown;
        for (int f = 0; f < frames; ++f) {
            StepFrames(1);
            shown.push_back(room.winCoinTx->text() + "|" + room.totCoinTx->text());
        }
        return shown;
    }
};

TEST_F(ChestUITest, FreshRoomShowsNoCoinsAndChestsOfFiveStepsFrom25To100) {
    ChestUI* room = MakeRoom();
    EXPECT_EQ(room->totCoinTx->text(), "0");
    EXPECT_EQ(ChestUI::chestUI(), room);
    for (const auto& label : room->coinQuantities) {
        const int value = std::stoi(label->text());
        EXPECT_EQ(value % 5, 0);
        EXPECT_GE(value, 25);
        EXPECT_LE(value, 100);
    }
}

TEST_F(ChestUITest, TheLastKeyStoresTheOpenedChestsCoinsAndShowsContinueLater) {
    Engine::PlayerPrefs::SetInt("totalCoinKey", 40);
    ChestUI* room = MakeRoom();
    // Chest amounts vary within a range, so the expected total is built from the labels. With 25
    // and 60, for example, the store would go from 40 to 125.
    const int first = std::stoi(room->coinQuantities[0]->text());
    const int third = std::stoi(room->coinQuantities[2]->text());
    room->GetCoin(room->coinQuantities[0].Get());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("totalCoinKey", 0), 40) << "a key is left";
    // This spends the second of the two keys: the coins of both opened chests are stored together,
    // and the chest left closed can no longer be pressed.
    room->GetCoin(room->coinQuantities[2].Get());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("totalCoinKey", 0), 40 + first + third);
    EXPECT_FALSE(room->chestButList[1]->interactable());
    EXPECT_TRUE(room->star->ActiveSelf());
    StepSeconds(2.1);
    EXPECT_FALSE(room->star->ActiveSelf());
    EXPECT_TRUE(room->contBtn->ActiveSelf());
    EXPECT_EQ(room->totCoinTx->text(), std::to_string(40 + first + third));
}

TEST_F(ChestUITest, CountsMoveFiveCoinsAFrame) {
    ChestUI* room = MakeRoom();
    room->winCoin(25);
    // Each frame takes 5 from the left number and adds 5 to the right one, so 25 coins need five
    // frames and the sixth changes nothing.
    EXPECT_EQ(CountFrames(*room, 6), (std::vector<std::string>{"20|5", "15|10", "10|15", "5|20", "0|25", "0|25"}));
    // The total carries on from the 25 of the first count, which is why the first entry shows 30.
    room->winCoin(12);
    EXPECT_EQ(CountFrames(*room, 4), (std::vector<std::string>{"7|30", "2|35", "-3|40", "-3|40"}))
        << "a count that is no multiple of 5 overshoots";
}

TEST_F(ChestUITest, AChestLabelWithoutANumberCountsNothingAndIsReported) {
    ChestUI* room = MakeRoom();
    room->coinQuantities[0]->SetText("lots");
    room->GetCoin(room->coinQuantities[0].Get());
    EXPECT_EQ(room->gainedCoin, 0);
    EXPECT_TRUE(Log().ContainsFragment("is not a whole number"));
}

}  // namespace
