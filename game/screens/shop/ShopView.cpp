/*
 * Registers the shop popup's layout references and warms up its content at startup. Start launches
 * a coroutine that activates the content far off screen at full size, waits for one fixed update,
 * and then puts it back and hides it. The shop may be opened during that wait, so the routine
 * checks the view's state before hiding anything.
 */
#include "game/screens/shop/ShopView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/routines/Routine.h"

namespace Views {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ShopView>(), true);

// Far off screen: the content is built and laid out once there before it is first shown.
constexpr glm::vec3 kPreWarmPosition{-100000.0f, 0.0f, 0.0f};

}  // namespace

void ShopView::DescribeFields(Engine::FieldTableBuilder<ShopView>& t) {
    AnimatedView::DescribeFields(t.Base<AnimatedView>());
    t.Field("popupContentRoot", &ShopView::popupContentRoot);
    t.Field("armorCategoryButton", &ShopView::armorCategoryButton);
    t.Field("arrowCategoryButton", &ShopView::arrowCategoryButton);
    t.Field("bowCategoryButton", &ShopView::bowCategoryButton);
    t.Field("buyButton", &ShopView::buyButton);
    t.Field("unlockRewardButton", &ShopView::unlockRewardButton);
    t.Field("topCloseButton", &ShopView::topCloseButton);
    t.Field("elementsRoot", &ShopView::elementsRoot);
    t.Field("indicatorRoot", &ShopView::indicatorRoot);
    t.Field("scrollSnap", &ShopView::scrollSnap);
    t.Field("moneyTextDisplay", &ShopView::moneyTextDisplay);
    t.Field("moneyImageDisplay", &ShopView::moneyImageDisplay);
    t.Field("unlockLevelDisplay", &ShopView::unlockLevelDisplay);
    t.Field("itemNameNewText", &ShopView::itemNameNewText);
    t.Field("gameCamera", &ShopView::gameCamera);
    t.Field("storeScene", &ShopView::storeScene);
    t.Field("storeSCharacterAnimator", &ShopView::storeSCharacterAnimator);
    t.Field("gunStability", &ShopView::gunStability);
    t.Field("gunDamage", &ShopView::gunDamage);
    t.Field("gunAmmo", &ShopView::gunAmmo);
    t.Field("itemName", &ShopView::itemName);
    t.Field("armorName", &ShopView::armorName);
    t.Field("gunAmmoValue", &ShopView::gunAmmoValue);
    t.Field("damageValue", &ShopView::damageValue);
    t.Field("gunStabilityValue", &ShopView::gunStabilityValue);
    t.Field("featureCanvas", &ShopView::featureCanvas);
    t.Field("playerWeaponSkin", &ShopView::playerWeaponSkin);
    t.Field("playerArmorSkin", &ShopView::playerArmorSkin);
}

void ShopView::Start() {
    // Without a content root there is nothing to warm up, and no coroutine is started.
    if (popupContentRoot)
        StartCoroutine(PreWarm());
}

Engine::Routine ShopView::PreWarm() {
    Engine::Transform* root = popupContentRoot.Get();
    if (root == nullptr)
        co_return;
    // Saved before the move, since this is the only record of where the layout placed the content.
    const glm::vec3 position = root->localPosition();
    root->SetLocalScale(glm::vec3(1.0f));
    root->gameObject().SetActive(true);
    root->SetLocalPosition(kPreWarmPosition);
    co_await Engine::WaitForFixedUpdate{};
    // The handle is resolved again because the object may have been destroyed during the wait,
    // which would leave the old pointer dangling.
    root = popupContentRoot.Get();
    if (root == nullptr)
        co_return;
    // Restored ahead of the check below, so the content returns to its place whether or not the
    // shop was opened meanwhile.
    root->SetLocalPosition(position);
    // A shop opened while the content was away keeps what its opening set.
    if (IsActive())
        co_return;
    // Leaves an unopened shop inactive and at scale zero, so whatever opens it has to activate the
    // content and scale it up.
    root->gameObject().SetActive(false);
    root->SetLocalScale(glm::vec3(0.0f));
}

}  // namespace Views
