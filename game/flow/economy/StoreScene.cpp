/*
 * Drives the chest display of the store set and ties the scene's objects to their field names.
 * Registration runs during static initialisation, and DescribeFields pairs each name with a handle
 * member. ChestOpenClosed works through those handles and tests each for null, so unassigned
 * objects are skipped.
 */
#include "game/flow/economy/StoreScene.h"

#include "engine/assets/ComponentRegistry.h"

namespace Managers {
namespace {

// The comma expression drops the result of Register and yields true, which lets the call run as an
// initialiser.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<StoreScene>(), true);

void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

}  // namespace

void StoreScene::DescribeFields(Engine::FieldTableBuilder<StoreScene>& t) {
    t.Field("storeBowMesh", &StoreScene::storeBowMesh);
    t.Field("coin10KModel", &StoreScene::coin10KModel);
    t.Field("coin25KModel", &StoreScene::coin25KModel);
    t.Field("coin50KModel", &StoreScene::coin50KModel);
    t.Field("coin100KModel", &StoreScene::coin100KModel);
    t.Field("coin200KModel", &StoreScene::coin200KModel);
    t.Field("chest", &StoreScene::chest);
    t.Field("coinAmount", &StoreScene::coinAmount);
    t.Field("playerVirtualCam", &StoreScene::playerVirtualCam);
    t.Field("arrowHolderVirtualCam", &StoreScene::arrowHolderVirtualCam);
    t.Field("bowVirtualCam", &StoreScene::bowVirtualCam);
    t.Field("chestVirtualCam", &StoreScene::chestVirtualCam);
    t.Field("firearrow", &StoreScene::firearrow);
    t.Field("piercingarrow", &StoreScene::piercingarrow);
    t.Field("explosivearrow", &StoreScene::explosivearrow);
    t.Field("defarrow", &StoreScene::defarrow);
    t.Field("stealtharrow", &StoreScene::stealtharrow);
}

void StoreScene::ChestOpenClosed(int value) {
    // Kept from the smallest pack to the largest, because the loop below shows the first
    // shownPiles entries.
    const Engine::Handle<Engine::GameObject>* piles[] = {&coin10KModel, &coin25KModel, &coin50KModel, &coin100KModel,
                                                         &coin200KModel};
    for (const auto* pile : piles) SetShown(*pile, false);
    if (Engine::UI::TextBase* label = coinAmount.Get())
        label->gameObject().SetActive(false);

    Engine::Animator* animator = chest.Get();
    // Read before either Play call below, since starting another state would change the answer.
    const bool opened = animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsTag("Opened");

    int shownPiles = 5;
    switch (value) {
        case 10000: shownPiles = 1; break;
        case 25000: shownPiles = 2; break;
        case 50000: shownPiles = 3; break;
        case 100000: shownPiles = 4; break;
        // 200000 and any unlisted amount show all five piles; 25000 stops after the 10K and 25K
        // models.
        default: shownPiles = 5; break;
    }
    for (int i = 0; i < shownPiles; ++i) SetShown(*piles[i], true);

    if (animator != nullptr) {
        // Up to 50000 the chest ends closed, with the closing state played only if it was open.
        // Larger and unlisted amounts play the opening state.
        if (shownPiles <= 3) {
            animator->Play(opened ? "MoneyBoxGoldClosing" : "MoneyBoxGoldClosed", 0);
        } else {
            animator->Play("MoneyBoxGoldOpening", 0);
        }
    }
    if (Engine::UI::TextBase* label = coinAmount.Get())
        label->gameObject().SetActive(true);
}

}  // namespace Managers
