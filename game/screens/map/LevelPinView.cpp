/*
 * Shows one level on the map: its number, its loot-box marker and its difficulty marker, while the
 * won state comes from OnOffIndicator. MapView writes these values as it lays out the pins, and
 * disabling the pin clears both markers.
 */
#include "game/screens/map/LevelPinView.h"

#include "engine/assets/ComponentRegistry.h"

namespace Views {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<LevelPinView>(), true);

}  // namespace

std::string LevelPinView::PinText() const {
    const Engine::UI::Text* label = levelTextView.Get();
    return label != nullptr ? label->text() : std::string();
}

void LevelPinView::SetPinText(const std::string& text) {
    if (Engine::UI::Text* label = levelTextView.Get()) {
        label->SetText(text);
    }
}

// The two arguments drive separate widgets: the first shows or hides the marker, the second picks
// the icon's sprite even while the marker is hidden.
void LevelPinView::SetLootBoxLevel(bool isLootBoxLevel, bool collected) {
    if (Engine::GameObject* indicator = lootBoxIndicator.Get()) {
        indicator->SetActive(isLootBoxLevel);
    }
    if (OnOffIndicator* icon = lootBoxIcon.Get()) {
        icon->SetState(collected);
    }
}

// Only switches the marker on; OnDisable is what switches it off again.
void LevelPinView::SetDifficultLevel() {
    if (Engine::GameObject* indicator = difficultyIndicator.Get()) {
        indicator->SetActive(true);
    }
}

void LevelPinView::OnDisable() {
    if (Engine::GameObject* indicator = lootBoxIndicator.Get()) {
        indicator->SetActive(false);
    }
    if (Engine::GameObject* indicator = difficultyIndicator.Get()) {
        indicator->SetActive(false);
    }
}

}  // namespace Views
