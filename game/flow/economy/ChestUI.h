#pragma once

#include <string>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/economy/PanelCoinCount.h"

// A stand-alone chest room: each key opens one chest worth a random number of coins; after the last key
// the chests' coins join the panels' own stored count ("totalCoinKey"), counted up on the labels.
class ChestUI : public Engine::Behaviour {
    ENGINE_COMPONENT(ChestUI)

public:
    // The panel, set when it wakes.
    static ChestUI* chestUI();

    Engine::Handle<Engine::GameObject> contBtn;
    int gainedCoin = 0;
    // The chests' values.
    std::vector<Engine::Handle<Engine::UI::Text>> coinQuantities;
    Engine::Handle<Engine::GameObject> star;
    Engine::Handle<Engine::UI::Text> winCoinTx;
    Engine::Handle<Engine::UI::Text> totCoinTx;
    Managers::PanelCoinCount count;
    // Index of the next key.
    int i = 0;
    std::vector<Engine::Handle<Engine::GameObject>> keyList;
    std::vector<Engine::Handle<Engine::UI::Button>> chestButList;
    std::vector<Engine::Handle<Engine::GameObject>> openChestList;  // not read
    Engine::Handle<Engine::UI::Text> amount;                         // not read

    static void DescribeFields(Engine::FieldTableBuilder<ChestUI>& t);

    // A chest's button: its label's coins, then the key step.
    void GetCoin(Engine::UI::Text* label);
    void openChest();
    // Starts a count of `value` on the shown total only (nothing is stored).
    void winCoin(int value);
    // Loads "UIFullScene" again.
    void ChestReset();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowContinue();
    bool warned_ = false;
};
