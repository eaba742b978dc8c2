/*
 * Collects the scene references of the shop popup and hands them out as plain pointers, leaving
 * what they show to ShopViewModel. The handles are public members, and the getters wrap them so
 * that the view model works with pointers it can test for null. Pages and dots are not listed
 * here: the view model creates them at run time under two of the roots held by this class.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/framework/views/AnimatedView.h"
#include "game/screens/framework/widgets/CustomButtonElement.h"
#include "game/screens/shop/ShopCategoryButton.h"

namespace Views {

// The shop popup over the 3D store: category tabs, the snapping pages of the shown category with their dots,
// the detail area (name, price or "Selected", statistics, offer level) and the buy and unlock-with-ad buttons.
class ShopView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(ShopView)

public:
    // ShopViewModel looks for the popup's audio source on this object first and falls back to the
    // view's content root.
    Engine::Handle<Engine::Transform> popupContentRoot;
    Engine::Handle<ShopCategoryButton> armorCategoryButton;
    Engine::Handle<ShopCategoryButton> arrowCategoryButton;
    Engine::Handle<ShopCategoryButton> bowCategoryButton;
    Engine::Handle<CustomButtonElement> buyButton;
    Engine::Handle<CustomButtonElement> unlockRewardButton;
    Engine::Handle<Engine::UI::Button> topCloseButton;
    // Parent of the pages that ShopViewModel instantiates, one for each shop entry, in entry
    // order.
    Engine::Handle<Engine::Transform> elementsRoot;
    // Parent of the page dots. A dot has the same index as its page, so the two sets grow and
    // shrink together.
    Engine::Handle<Engine::Transform> indicatorRoot;
    Engine::Handle<Engine::UI::PageScroller> scrollSnap;
    // Shows the cost of an item, or the localized "Selected" once it is owned. It is hidden while
    // the item is locked behind a level.
    Engine::Handle<Engine::UI::RichText> moneyTextDisplay;
    Engine::Handle<Engine::UI::Image> moneyImageDisplay;
    // Takes the place of the price while an item is locked, showing the level that opens it.
    Engine::Handle<Engine::UI::RichText> unlockLevelDisplay;
    Engine::Handle<Engine::UI::RichText> itemNameNewText;
    // Switched off while the shop is bound and back on afterwards, opposite to storeScene.
    Engine::Handle<Engine::GameObject> gameCamera;
    Engine::Handle<Engine::GameObject> storeScene;
    Engine::Handle<Engine::Animator> storeSCharacterAnimator;
    // The view model shows and hides a statistic through the parent of its label, so each label
    // needs a parent of its own: under a shared parent, hiding one would hide its neighbours too.
    Engine::Handle<Engine::UI::Text> gunStability;
    Engine::Handle<Engine::UI::Text> gunDamage;
    Engine::Handle<Engine::UI::Text> gunAmmo;
    Engine::Handle<Engine::UI::Text> itemName;
    Engine::Handle<Engine::UI::Text> armorName;
    // The sliders receive the item's own value, while the matching labels show its difference from
    // the default item.
    Engine::Handle<Engine::UI::Slider> gunAmmoValue;
    Engine::Handle<Engine::UI::Slider> damageValue;
    Engine::Handle<Engine::UI::Slider> gunStabilityValue;
    Engine::Handle<Engine::UI::Canvas> featureCanvas;
    // The skinned mesh renderer must sit on this very object, as the preview does not search the
    // children.
    Engine::Handle<Engine::GameObject> playerWeaponSkin;
    Engine::Handle<Engine::GameObject> playerArmorSkin;

    static void DescribeFields(Engine::FieldTableBuilder<ShopView>& t);

    Engine::Transform* PopupContentRoot() const { return popupContentRoot.Get(); }
    ShopCategoryButton* ArmorCategoryButton() const { return armorCategoryButton.Get(); }
    ShopCategoryButton* ArrowCategoryButton() const { return arrowCategoryButton.Get(); }
    ShopCategoryButton* BowCategoryButton() const { return bowCategoryButton.Get(); }
    CustomButtonElement* BuyButton() const { return buyButton.Get(); }
    CustomButtonElement* UnlockRewardButton() const { return unlockRewardButton.Get(); }
    Engine::UI::Button* TopCloseButton() const { return topCloseButton.Get(); }
    Engine::Transform* ElementsRoot() const { return elementsRoot.Get(); }
    Engine::Transform* IndicotorRoot() const { return indicatorRoot.Get(); }
    Engine::UI::PageScroller* ScrollSnap() const { return scrollSnap.Get(); }
    Engine::UI::RichText* MoneyTextDisplay() const { return moneyTextDisplay.Get(); }
    Engine::UI::Image* MoneyImageDisplay() const { return moneyImageDisplay.Get(); }
    Engine::UI::RichText* UnlocLevelDisplay() const { return unlockLevelDisplay.Get(); }
    Engine::UI::RichText* ItemNameNewText() const { return itemNameNewText.Get(); }
    Engine::GameObject* GameCamera() const { return gameCamera.Get(); }
    Engine::GameObject* StoreScene() const { return storeScene.Get(); }
    Engine::Animator* StoreSCharacterAnimator() const { return storeSCharacterAnimator.Get(); }
    Engine::UI::Text* GunStability() const { return gunStability.Get(); }
    Engine::UI::Text* GunDamage() const { return gunDamage.Get(); }
    Engine::UI::Text* GunAmmo() const { return gunAmmo.Get(); }
    Engine::UI::Text* ItemName() const { return itemName.Get(); }
    Engine::UI::Text* ArmorName() const { return armorName.Get(); }
    Engine::UI::Slider* GunAmmoValue() const { return gunAmmoValue.Get(); }
    Engine::UI::Slider* DamageValue() const { return damageValue.Get(); }
    Engine::UI::Slider* GunStabilityValue() const { return gunStabilityValue.Get(); }
    Engine::UI::Canvas* FeatureCanvas() const { return featureCanvas.Get(); }
    Engine::GameObject* PlayerWeaponSkin() const { return playerWeaponSkin.Get(); }
    Engine::GameObject* PlayerArmorSkin() const { return playerArmorSkin.Get(); }

protected:
    // Pre-warms the content once, off screen.
    void Start() override;

private:
    Engine::Routine PreWarm();
};

}  // namespace Views
