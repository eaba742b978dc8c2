/*
 * Implements a shop category tab whose click and selected state are handled apart. A click swaps
 * the sprite, raises the shared event with the tab's category and plays feedback; the selected
 * flag and the label position change only when SetSelectedWithoutNotify is called from outside.
 * That call raises no event, so a listener can answer a click by updating the tabs without
 * starting a loop.
 */
#include "game/screens/shop/ShopCategoryButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RichText.h"
#include "engine/util/Random.h"
#include "framework/core/FrameworkScope.h"
#include "game/flow/services/VibrationManager.h"

namespace Views {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ShopCategoryButton>(), true);

// This type is the key under which FrameworkScope keeps the event. It is local to this file, so
// other code reaches the event through TabSelected.
struct TabEvents {
    CorvaneGames::Pellmark::Event<Models::ShopItemCategory> tabSelected;
};

// Where a tab's label sits while the tab is selected, and while it is not.
constexpr glm::vec3 kSelectedLabelPosition{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kNormalLabelPosition{0.0f, -15.0f, 0.0f};

}  // namespace

CorvaneGames::Pellmark::Event<Models::ShopItemCategory>& ShopCategoryButton::TabSelected() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<TabEvents>().tabSelected;
}

void ShopCategoryButton::DescribeFields(Engine::FieldTableBuilder<ShopCategoryButton>& t) {
    t.Field("buttonType", &ShopCategoryButton::buttonType);
    t.Field("tabPage", &ShopCategoryButton::tabPage);
    t.Field("buttonImage", &ShopCategoryButton::buttonImage);
    t.Field("normalSprite", &ShopCategoryButton::normalSprite);
    t.Field("selectedSprite", &ShopCategoryButton::selectedSprite);
    t.Field("CategorieTutorialPanel", &ShopCategoryButton::CategorieTutorialPanel);
}

void ShopCategoryButton::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) {
    if (selected)
        return;
    // The sprite changes ahead of the confirmed state: selected stays false here, so another click
    // before SetSelectedWithoutNotify(true) raises the event again.
    if (Engine::UI::Image* image = buttonImage.Get())
        image->SetSprite(selectedSprite);
    if (TabSelected().SubscriberCount() > 0)
        TabSelected().Raise(tabPage);
    Managers::VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType::Selection);
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) {
        const auto& clips = audio->ObjectTypeSoundSelect(buttonType);
        // An empty list would leave no valid index to draw. With three clips the index has to be
        // 0, 1 or 2, so the size is passed as an excluded upper bound.
        if (!clips.empty())
            audio->ButtonClick(clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))]);
    }
}

void ShopCategoryButton::SetSelectedWithoutNotify(bool state) {
    selected = state;
    Engine::UI::RichText* label = gameObject().GetComponentInChildren<Engine::UI::RichText>(true);
    if (state) {
        if (Engine::UI::Image* image = buttonImage.Get())
            image->SetSprite(selectedSprite);
        // Selecting the tab hides its hint, and deselecting it does not bring the hint back.
        if (Engine::GameObject* hint = CategorieTutorialPanel.Get())
            hint->SetActive(false);
        if (label != nullptr)
            label->transform().SetLocalPosition(kSelectedLabelPosition);
    } else {
        if (Engine::UI::Image* image = buttonImage.Get())
            image->SetSprite(normalSprite);
        if (label != nullptr)
            label->transform().SetLocalPosition(kNormalLabelPosition);
    }
}

}  // namespace Views
