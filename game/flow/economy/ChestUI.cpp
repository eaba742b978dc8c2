/*
 * Runs a round of chest opening: a press adds the number on the chest's label to gainedCoin, then
 * spends a key, and the press that spends the last key pays the sum into the stored total. The
 * payout also starts a count, which Update steps and writes to the labels, and a routine that
 * swaps the star for the continue button. Start has to run before the first press, as it writes
 * the random values that GetCoin reads back from the labels.
 */
#include "game/flow/economy/ChestUI.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Format.h"
#include "engine/util/Random.h"
#include "framework/core/FrameworkScope.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ChestUI>(), true);

constexpr float kContinueDelaySec = 2.0f;
constexpr const char* kRoomScene = "UIFullScene";

struct ChestRoom {
    Engine::Handle<ChestUI> panel;
};

// An unset or expired handle is skipped, so the room still works with some of its objects left
// out.
void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

void SetLabel(const Engine::Handle<Engine::UI::Text>& label, const std::string& text) {
    if (Engine::UI::Text* target = label.Get())
        target->SetText(text);
}

}  // namespace

ChestUI* ChestUI::chestUI() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<ChestRoom>().panel.Get();
}

void ChestUI::DescribeFields(Engine::FieldTableBuilder<ChestUI>& t) {
    t.Field("contBtn", &ChestUI::contBtn);
    t.Field("gainedCoin", &ChestUI::gainedCoin);
    t.Field("coinQuantities", &ChestUI::coinQuantities);
    t.Field("star", &ChestUI::star);
    t.Field("winCoinTx", &ChestUI::winCoinTx);
    t.Field("totCoinTx", &ChestUI::totCoinTx);
    t.Field("i", &ChestUI::i);
    t.Field("keyList", &ChestUI::keyList);
    t.Field("chestButList", &ChestUI::chestButList);
    t.Field("openChestList", &ChestUI::openChestList);
    t.Field("amount", &ChestUI::amount);
}

void ChestUI::Awake() {
    CorvaneGames::Pellmark::FrameworkScope::Get<ChestRoom>().panel = Engine::Handle<ChestUI>(this);
}

void ChestUI::OnDestroy() {
    ChestRoom& room = CorvaneGames::Pellmark::FrameworkScope::Get<ChestRoom>();
    if (room.panel.Get() == this)
        room.panel.Reset();
}

void ChestUI::Start() {
    const int total = Managers::PanelCoinCount::StoredTotal();
    SetLabel(totCoinTx, std::to_string(total));
    count.oldCoin = total;
    // 25 to 100 in steps of 5.
    for (const auto& label : coinQuantities)
        SetLabel(label, std::to_string(5 * Engine::Random::Range(5, 21)));
}

void ChestUI::Update() {
    if (!count.Step())
        return;
    SetLabel(winCoinTx, Engine::ToString(count.lowCount));
    SetLabel(totCoinTx, Engine::ToString(count.coinCount + static_cast<float>(count.tempCoin)));
}

// A null label adds no coins, but the key step still runs.
void ChestUI::GetCoin(Engine::UI::Text* label) {
    if (label != nullptr)
        gainedCoin += Managers::PanelCoinCount::ParseLabel(label->text(), "ChestUI", warned_);
    openChest();
}

// Advances i as keys are spent and returns while some remain. With three visible keys, the first
// two calls end at i = 1 and 2, and the third reaches 3 and pays out. With an empty keyList the
// first call pays out.
void ChestUI::openChest() {
    const int keys = static_cast<int>(keyList.size());
    if (i >= 0 && i < keys) {
        Engine::GameObject* key = keyList[static_cast<size_t>(i)].Get();
        if (key != nullptr && key->ActiveSelf()) {
            key->SetActive(false);
            ++i;
        }
    }
    if (i < keys)
        return;
    // The chests are locked because i stays at the end: another press would reach the payout again
    // and add the whole gainedCoin a second time.
    for (const auto& button : chestButList) {
        if (Engine::UI::Button* chest = button.Get())
            chest->SetInteractable(false);
    }
    SetShown(star, true);
    // The full sum is stored at once, before the labels start counting, so the payout does not
    // depend on the count finishing.
    Managers::PanelCoinCount::SetStoredTotal(Managers::PanelCoinCount::StoredTotal() + gainedCoin);
    count.Start(gainedCoin, +1);
    StartCoroutine(ShowContinue());
}

// Runs beside Update and waits on its own delay, so the button appears whether or not the count
// has finished.
Engine::Routine ChestUI::ShowContinue() {
    co_await Engine::WaitForSeconds{kContinueDelaySec};
    SetShown(star, false);
    SetShown(contBtn, true);
}

void ChestUI::winCoin(int value) {
    count.Start(value, +1);
}

void ChestUI::ChestReset() {
    Engine::SceneManager::LoadScene(kRoomScene);
}
