/*
 * Drives the shop screen from two observable values. A change of SelectedPage makes OnPageChanged
 * search the ShopManager and publish a new CurrentState; OnStateChanged then equips the shown
 * entry if it is owned, or previews armour or a bow that can be bought. Buying with coins and
 * completing the ad unlock both select the entry, raise ItemUnlockedAndSelected and refresh the
 * screen. Locked is set while a video runs and released by its callbacks, which go through Guarded
 * because they can run after the model has gone.
 */
#include "game/flow/models/ShopModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/log/Log.h"
#include "engine/ui/Material.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/economy/ArmorItem.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/economy/ShopManager.h"
#include "game/flow/economy/StoreScene.h"
#include "game/flow/economy/WeaponItem.h"
#include "game/flow/models/TopBarModel.h"
#include "game/flow/services/SceneManagers.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/map/MapView.h"
#include "game/screens/shop/ShopViewModel.h"
#include "modules/ads/Dravik.h"

namespace Models {
namespace {

// The scene's player rig without making one (the shop never creates the rig).
PlayerController* SceneRig() {
    return Utilities::FindManager<PlayerController>();
}

using CorvaneGames::DravikModule::Dravik;
using Managers::ShopManager;

ShopManager* Shop() {
    return ShopManager::Instance();
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

// Null when the handle is empty, the object has no skinned mesh renderer or the renderer has no
// material. The result is the material object itself, not a copy, so a texture set on it shows
// wherever that material is used.
std::shared_ptr<Engine::Material> SharedMaterialOf(const Engine::Handle<Engine::GameObject>& skin) {
    Engine::GameObject* object = skin.Get();
    auto* renderer = object != nullptr ? object->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
    return renderer != nullptr ? renderer->sharedMaterial : nullptr;
}

}  // namespace

// self_ owns only a small cell holding the address of this model, not the model itself. The video
// callbacks keep weak pointers to that cell.
ShopModel::ShopModel() : self_(std::make_shared<ShopModel*>(this)) {
    ShopManager* shop = Shop();
    ShopPageState state;
    if (shop != nullptr) {
        state.items = shop->Search([](const ShopItemModel& e) { return e.category == ShopItemCategory::Armor; });
        // Repairs a stored armour id that names no entry.
        ShopManager::EntryPtr selected = shop->GetSelectedItem(ShopItemCategory::Armor);
        if (selected != nullptr && selected->item != nullptr)
            state.selectedItemId = selected->item->Id();
    }
    // The first state is stored before the handlers are subscribed, so building the model neither
    // searches again nor equips anything through OnStateChanged.
    CurrentState.SetValue(std::move(state));
    SelectedPage.Subscribe({this, &ShopModel::OnPageChanged});
    CurrentState.Subscribe({this, &ShopModel::OnStateChanged});
}

ShopModel::~ShopModel() {
    // Frees the cell first, so a video callback that comes later finds its weak pointer expired
    // and does nothing.
    self_.reset();
    SelectedPage.Unsubscribe({this, &ShopModel::OnPageChanged});
    CurrentState.Unsubscribe({this, &ShopModel::OnStateChanged});
    Dravik::RewardedVideoLoaded().Unsubscribe({this, &ShopModel::OnRewardedVideoLoaded});
}

// Wraps a member function as a callback that does not keep the model alive. The weak pointer is
// locked at call time: while the model lives the step runs on it; after the destructor the lock
// gives null and the call has no effect.
ShopModel::Action ShopModel::Guarded(void (ShopModel::*step)()) {
    std::weak_ptr<ShopModel*> weak = self_;
    return [weak, step] {
        if (std::shared_ptr<ShopModel*> self = weak.lock())
            ((*self)->*step)();
    };
}

ViewModels::ShopViewModel* ShopModel::Screen() const {
    return Velden::Core::UIModule::Get<ViewModels::ShopViewModel>();
}

bool ShopModel::IsUnlocked() const {
    ShopManager* shop = Shop();
    return shop != nullptr && shop->IsUnlocked(CurrentState.Value().selectedItemId);
}

bool ShopModel::CanUnlock() const {
    ShopManager* shop = Shop();
    return shop != nullptr && shop->CanCoverCost(CurrentState.Value().selectedItemId);
}

// Calls flagged initialized are ignored, here and in OnStateChanged, because the constructor has
// already filled the state.
void ShopModel::OnPageChanged(bool initialized, ShopItemCategory page) {
    if (initialized)
        return;
    ShopManager* shop = Shop();
    if (shop == nullptr)
        return;
    ShopPageState state;
    state.items = shop->Search([page](const ShopItemModel& e) { return e.category == page; });
    ShopManager::EntryPtr selected = shop->GetSelectedItem(SelectedPage.Value());
    // A category with nothing selected shows its first entry. If the page is empty too,
    // selectedItemId stays an empty string.
    if (selected == nullptr && !state.items.empty())
        selected = state.items.front();
    if (selected != nullptr && selected->item != nullptr)
        state.selectedItemId = selected->item->Id();
    // Publishing the state leads to OnStateChanged, so turning to a page whose selected entry is
    // owned also equips that entry.
    CurrentState.SetValue(std::move(state));
}

void ShopModel::OnStateChanged(bool initialized, ShopPageState state) {
    if (initialized)
        return;
    ShopManager* shop = Shop();
    if (shop == nullptr)
        return;
    const std::string& id = state.selectedItemId;
    // Browsing to an owned entry is enough to equip it.
    if (shop->IsUnlocked(id)) {
        shop->SetSelected(SelectedPage.Value(), id);
        return;
    }
    std::shared_ptr<ItemData> item = shop->GetSelectedPreview(id);
    if (item == nullptr || !item->CanBuy)
        return;
    PlayerController* rig = SceneRig();
    switch (SelectedPage.Value()) {
        case ShopItemCategory::Armor: {
            // The cast gives null for an item of another type; the textures are then left alone,
            // but the store character still gets the armour animation.
            if (auto armor = std::dynamic_pointer_cast<ArmorItem>(item)) {
                if (rig != nullptr) {
                    if (std::shared_ptr<Engine::Material> material = SharedMaterialOf(rig->playerArmorSkin)) {
                        material->SetTexture("_MainTex", armor->texture);
                        material->SetTexture("_BumpMap", armor->normalMap);
                    }
                }
            }
            AnimateShop("ArmorTrigger", "ShopAnimArmor");
            return;
        }
        case ShopItemCategory::Bow: {
            auto bow = std::dynamic_pointer_cast<WeaponItem>(item);
            // Null when the item is not a weapon or has no default look; then neither the store
            // display nor the rig changes.
            if (const BowInformation* look = bow != nullptr ? bow->FindBowInformation(BowType::Default) : nullptr) {
                if (Managers::StoreScene* store = Managers::StoreScene::Instance()) {
                    if (Engine::SkinnedMeshRenderer* display = store->storeBowMesh.Get())
                        display->sharedMesh = look->bowMesh;
                }
                if (rig != nullptr) {
                    Engine::GameObject* skin = rig->playerWeaponSkin.Get();
                    if (auto* renderer = skin != nullptr ? skin->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr)
                        renderer->sharedMesh = look->bowMesh;
                    if (std::shared_ptr<Engine::Material> material = SharedMaterialOf(rig->playerWeaponSkin)) {
                        material->SetTexture("_MainTex", look->texture);
                        material->SetTexture("_BumpMap", look->normalMap);
                    }
                }
            }
            AnimateShop("BowTrigger", "ShopAnimBow");
            return;
        }
        default:
            return;
    }
}

void ShopModel::Initialize() {
    CanWatchAds.SetValue(Dravik::IsRewardedVideoLoaded());
    SetUnlockButtonInteractable(false);
}

void ShopModel::OnRewardedVideoStatusChanged(bool ready) {
    CanWatchAds.SetValue(ready);
}

// Only lowers CanWatchAds. The subscriptions made in the constructor stay, so the model still
// follows page changes after this.
void ShopModel::Dispose() {
    OnRewardedVideoStatusChanged(false);
}

void ShopModel::BuyButton() {
    UnlockItem();
}

void ShopModel::UnlockItem() {
    ShopManager* shop = Shop();
    if (shop == nullptr)
        return;
    auto [ok, entry] = shop->BuyItem(CurrentState.Value().selectedItemId);
    Engine::Log::Info("sattın alım istek");
    // A refused purchase ends here, before the inventory, the selection or the screen is touched.
    if (!ok || entry == nullptr || entry->item == nullptr)
        return;
    Engine::Log::Info("sattın alım başarı");
    const std::string id = entry->item->Id();
    if (Managers::InventoryManager* inventory = Managers::InventoryManager::Instance())
        inventory->AddItemIfNotExist(id);
    shop->SetSelected(entry->category, id);
    ItemUnlockedAndSelected.Raise();
    if (ViewModels::ShopViewModel* screen = Screen()) {
        screen->UpdateItemList(true, CurrentState.Value().items);
        screen->UpdateSelectedItem(true, id);
    }
}

void ShopModel::UnlockItemWithAd() {
    // Set before the video is requested, so a callback that comes back at once releases a lock
    // that is already taken. Both the watched and the failed path set it to false.
    Locked.SetValue(true);
    Managers::GameManager::ShowRewardedVideo(Guarded(&ShopModel::OnUnlockVideoWatched),
                                             Guarded(&ShopModel::OnUnlockVideoFailed), "ShopBuyItemWithRewardShow");
    // Waits for the next loaded video, whose handler makes the unlock button interactable again;
    // both video outcomes switch it off.
    Dravik::RewardedVideoLoaded().Subscribe({this, &ShopModel::OnRewardedVideoLoaded});
}

void ShopModel::OnUnlockVideoWatched() {
    ShopManager* shop = Shop();
    const std::string id = CurrentState.Value().selectedItemId;
    ShopManager::EntryPtr entry = shop != nullptr ? shop->Find(id) : nullptr;
    if (entry != nullptr && entry->item != nullptr) {
        int count = entry->rewardAdCount;
        if (count < entry->item->rewardValue) {
            CanWatchAds.SetValue(Dravik::IsRewardedVideoLoaded());
            ++count;
            entry->SetRewardAdCount(count);
        }
        // A separate test, not an else, so the video that reaches the goal also unlocks. With
        // rewardValue 3 and a stored count of 2, the count becomes 3, is saved and the entry
        // unlocks now; with a count of 1 it becomes 2 and the entry waits for another video.
        if (count >= entry->item->rewardValue) {
            if (!shop->IsUnlocked(id))
                shop->UnlockItem(id);
            shop->SetSelected(SelectedPage.Value(), id);
            ItemUnlockedAndSelected.Raise();
        }
    }
    Locked.SetValue(false);
    RefreshScreen();
    SetUnlockButtonInteractable(false);
}

void ShopModel::OnUnlockVideoFailed() {
    SetUnlockButtonInteractable(false);
    Locked.SetValue(false);
}

void ShopModel::OnRewardedVideoLoaded() {
    // One use only: the handler removes itself before it does anything else, and UnlockItemWithAd
    // subscribes it again for the next video.
    Dravik::RewardedVideoLoaded().Unsubscribe({this, &ShopModel::OnRewardedVideoLoaded});
    ViewModels::ShopViewModel* screen = Screen();
    Views::ShopView* view = screen != nullptr ? screen->View() : nullptr;
    if (Views::CustomButtonElement* button = view != nullptr ? view->UnlockRewardButton() : nullptr) {
        // Visible only while the shown entry is not owned, so a video that completed the unlock
        // leaves the button hidden.
        button->gameObject().SetActive(!IsUnlocked());
        button->SetInteractable(true);
    }
    if (screen != nullptr)
        screen->UpdateSelectedItem(true, CurrentState.Value().selectedItemId);
}

void ShopModel::UnlockLockItemWithAd() {
    Locked.SetValue(true);
    Managers::GameManager::ShowRewardedVideo(Guarded(&ShopModel::OnLockVideoWatched), Guarded(&ShopModel::ReleaseLock),
                                             "ShopUnlockItemWithRewardShow");
}

void ShopModel::OnLockVideoWatched() {
    ShopManager* shop = Shop();
    ShopManager::EntryPtr entry = shop != nullptr ? shop->Find(CurrentState.Value().selectedItemId) : nullptr;
    if (entry != nullptr && entry->item != nullptr) {
        const ShopManager::Chain* chain = nullptr;
        switch (entry->category) {
            case ShopItemCategory::Bow: chain = &shop->weaponLockedItemList; break;
            case ShopItemCategory::Armor: chain = &shop->armorLockedItemList; break;
            case ShopItemCategory::Arrow: chain = &shop->arrowLockedItemList; break;
            default: break;
        }
        if (chain != nullptr) {
            Engine::Log::Info("GET SELECT before" + entry->ToString());
            for (const LockShopItemwAdsModel& step : *chain) {
                if (step.itemId == entry->item->Id()) {
                    Engine::Log::Info("ITEM LOCK SELECT" + step.ToString());
                    break;
                }
            }
        }
    }
    RefreshScreen();
    Locked.SetValue(false);
}

void ShopModel::ReleaseLock() {
    Locked.SetValue(false);
}

void ShopModel::Close() {
    Dravik::ShowBanner();
    if (PlayerController* rig = SceneRig())
        rig->InitializePlayer();
    Dispose();
    if (ViewModels::ShopViewModel* screen = Screen()) {
        screen->Close([this] {
            if (TopBarModel* topBar = TopBarModel::Find())
                topBar->ShowMoney.SetValue(false);
            // The action is moved out and the member cleared before the call, so it runs once and
            // can itself set a new customCloseAction without losing it. A moved-from std::function
            // has no guaranteed state, hence the explicit null.
            Action action = std::move(customCloseAction);
            customCloseAction = nullptr;
            if (action)
                action();
        });
    }
    // From here on nothing waits for the screen's close callback, and these steps run even when
    // there is no screen.
    Managers::UIManager* ui = Utilities::FindManager<Managers::UIManager>();
    if (Engine::GameObject* mapObject = ui != nullptr ? ui->_mapView.Get() : nullptr) {
        auto* map = mapObject->GetComponent<Views::MapView>();
        if (map != nullptr && map->mapState)
            mapObject->SetActive(true);
    }
    Managers::GameManager* game = Utilities::FindManager<Managers::GameManager>();
    // StartMenuModel::StartGame clears firstSession, so the start menu comes back only if play has
    // not been started from it yet.
    if (game != nullptr && game->firstSession && ui != nullptr)
        ui->ShowStartMenuPopup({});
}

void ShopModel::AnimateShop(const std::string& trigger, const std::string& stateName) {
    ViewModels::ShopViewModel* screen = Screen();
    Views::ShopView* view = screen != nullptr ? screen->View() : nullptr;
    Engine::Animator* animator = view != nullptr ? view->StoreSCharacterAnimator() : nullptr;
    if (animator == nullptr)
        return;
    if (animator->GetCurrentAnimatorStateInfo(0).IsName(stateName))
        return;
    animator->SetTrigger(trigger);
}

// Each camera takes its own flag; nothing here makes them exclusive, so the caller chooses the
// combination. Without a store scene the call does nothing.
void ShopModel::ArrangeStoreCam(bool player, bool arrowHolder, bool bow, bool chest) {
    Managers::StoreScene* store = Managers::StoreScene::Instance();
    if (store == nullptr)
        return;
    SetActive(store->PlayerVirtualCam(), player);
    SetActive(store->ArrowHolderVirtualCam(), arrowHolder);
    SetActive(store->BowVirtualCam(), bow);
    SetActive(store->ChestVirtualCam(), chest);
}

void ShopModel::RefreshScreen() {
    if (ViewModels::ShopViewModel* screen = Screen()) {
        screen->UpdateItemList(true, CurrentState.Value().items);
        screen->UpdateSelectedItem(true, CurrentState.Value().selectedItemId);
    }
}

void ShopModel::SetUnlockButtonInteractable(bool state) {
    ViewModels::ShopViewModel* screen = Screen();
    Views::ShopView* view = screen != nullptr ? screen->View() : nullptr;
    if (Views::CustomButtonElement* button = view != nullptr ? view->UnlockRewardButton() : nullptr)
        button->SetInteractable(state);
}

}  // namespace Models
