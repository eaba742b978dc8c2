#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "framework/observables/Subject.h"
#include "game/flow/economy/ShopItemCategory.h"
#include "game/flow/economy/ShopItemModel.h"

namespace ViewModels {
class ShopViewModel;
}

namespace Models {

// The state and the actions behind the shop screen: the shown page and its entries, a preview of an entry
// that is not owned on the player, equipping an owned entry the moment it is shown, buying with coins,
// unlocking after the rewarded videos an item asks for, and closing back to the map or the start menu.
// Everything it knows of the catalogue comes from ShopManager.
class ShopModel {
public:
    template <class T>
    using Subject = CorvaneGames::Pellmark::Utilities::Subject<T>;
    using Action = std::function<void()>;
    using EntryList = std::vector<std::shared_ptr<ShopItemModel>>;

    // The shown page's entries and the shown entry.
    struct ShopPageState {
        EntryList items;
        std::string selectedItemId;

        friend bool operator==(const ShopPageState&, const ShopPageState&) = default;
    };

    ShopModel();
    ~ShopModel();
    ShopModel(const ShopModel&) = delete;
    ShopModel& operator=(const ShopModel&) = delete;

    // Raised after an entry was bought or unlocked and equipped.
    CorvaneGames::Pellmark::Event<> ItemUnlockedAndSelected;
    // Run once after the screen has closed, then cleared.
    Action customCloseAction;
    Subject<ShopItemCategory> SelectedPage{ShopItemCategory::Armor};
    Subject<ShopPageState> CurrentState;
    // A rewarded video is ready.
    Subject<bool> CanWatchAds{false};
    // A rewarded video started by the shop is running; the view blocks the shop meanwhile.
    Subject<bool> Locked{false};

    // The shown entry is owned.
    bool IsUnlocked() const;
    // The shown entry is offered and the coins cover its cost.
    bool CanUnlock() const;

    // Each opening: whether a video can be watched; the unlock-with-ad button starts not interactable.
    void Initialize();
    void OnRewardedVideoStatusChanged(bool ready);
    void Dispose();

    void BuyButton();
    // Buys the shown entry with coins.
    void UnlockItem();
    // Advances the shown entry's unlock with a rewarded video.
    void UnlockItemWithAd();
    // A video, then only a look-up of the shown entry's chain step (logged).
    void UnlockLockItemWithAd();
    void Close();

    // Sets the store character's trigger unless it already plays `stateName` on layer 0.
    void AnimateShop(const std::string& trigger, const std::string& stateName);
    // Switches the store scene's player, arrow-holder, bow and chest cameras on or off.
    void ArrangeStoreCam(bool player, bool arrowHolder, bool bow, bool chest);

private:
    void OnPageChanged(bool initialized, ShopItemCategory page);
    void OnStateChanged(bool initialized, ShopPageState state);
    void OnUnlockVideoWatched();
    void OnLockVideoWatched();
    void ReleaseLock();
    void OnUnlockVideoFailed();
    void OnRewardedVideoLoaded();
    void RefreshScreen();
    void SetUnlockButtonInteractable(bool state);
    ViewModels::ShopViewModel* Screen() const;
    // Runs `step` on this model unless the model is gone by then (a video may end after its screen).
    Action Guarded(void (ShopModel::*step)());

    // Read by the video callbacks, which may outlive the model.
    std::shared_ptr<ShopModel*> self_;
};

}  // namespace Models
