/*
 * Runs the daily reward popup: connects its buttons and audio, paints the day slots and hands out
 * today's reward. Bind and Unbind mirror each other, while AdjustDailyRewards repaints the slots
 * from the model's played day. TakeRewardButtonClick pays out an item or coins and then sets the
 * taken flag in PlayerData, which the other steps read to tell an open day from a taken one.
 * Tweens are looked up by the object they act on, so no tween handles are kept here.
 */
#include "game/screens/dailyreward/DailyRewardViewModel.h"

#include <exception>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/economy/CoinManager.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/economy/ShopManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"

namespace ViewModels {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Views::DailyRewardView>(),
                                           Engine::ComponentRegistry::Register<DailyRewardViewModel>(), true);

// Grey marks a day that is past or taken, white one that is open or still to come.
const Engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const Engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Engine::Color kPulseStart(0.75f, 0.75f, 0.75f, 1.0f);
// One leg of the yoyo, so a full pulse there and back takes 1 s.
constexpr float kPulseHalfSec = 0.5f;
constexpr float kPulseScale = 0.85f;

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// Switches the object that carries the image, not just the image component.
void SetActive(Engine::UI::Image* image, bool active) {
    if (image != nullptr) {
        image->gameObject().SetActive(active);
    }
}

// Loops until it is killed and runs on real time, so it goes on while the game is paused.
void Pulse(Engine::Transform& transform) {
    Engine::Tweens::ScaleTo(transform, kPulseScale, kPulseHalfSec)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutSine)
        .SetUpdate(true);
}

}  // namespace

// Null when the view, its content root or the audio source is missing; callers treat all three as
// having no audio.
Engine::AudioSource* DailyRewardViewModel::ContentAudio() const {
    Views::DailyRewardView* view = View();
    Engine::GameObject* content = view != nullptr ? view->ContentRoot() : nullptr;
    return content != nullptr ? content->GetComponent<Engine::AudioSource>() : nullptr;
}

void DailyRewardViewModel::Bind() {
    Views::DailyRewardView* view = View();
    Models::DailyRewardModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    // Forgets the source of an earlier Bind, so that Unbind only acts on one registered by this
    // call.
    registeredAudio_.Reset();
    if (Engine::AudioSource* audio = ContentAudio()) {
        if (auto* audioManager = Utilities::FindManager<Managers::AudioManager>()) {
            audioManager->Register(audio);
            registeredAudio_ = Engine::Handle<Engine::AudioSource>(audio);
        }
    }
    if (auto* close = view->CloseButton()) {
        // The listener goes straight to the model, so Unbind must name the same target and method
        // to remove it.
        close->onClick.AddListener(model, &Models::DailyRewardModel::Close);
    }
    if (auto* take = view->TakeRewardButton()) {
        take->onClick.AddListener(this, &DailyRewardViewModel::TakeTodaysReward);
    }
    if (!Models::PlayerData::IsTodayRewardTaken()) {
        StartTakeButtonPulse();
    }
}

void DailyRewardViewModel::Unbind() {
    Views::DailyRewardView* view = View();
    Models::DailyRewardModel* model = Model();
    // Done before the view and model are tested, so the audio is unregistered even when one of
    // them is already gone. The stored handle names the very source that Bind registered, whatever
    // the content root holds by now.
    if (Engine::AudioSource* audio = registeredAudio_.Get()) {
        if (auto* audioManager = Utilities::FindManager<Managers::AudioManager>()) {
            audioManager->Unregister(audio);
        }
    }
    registeredAudio_.Reset();
    if (view == nullptr || model == nullptr) {
        return;
    }
    if (auto* close = view->CloseButton()) {
        close->onClick.RemoveListener(model, &Models::DailyRewardModel::Close);
    }
    if (auto* take = view->TakeRewardButton()) {
        take->onClick.RemoveListener(this, &DailyRewardViewModel::TakeTodaysReward);
    }
}

void DailyRewardViewModel::TakeTodaysReward() {
    if (Models::DailyRewardModel* model = Model()) {
        // A null slot is passed on as it is, because TakeRewardButtonClick first deals with a
        // reward already taken and only then with a missing slot.
        TakeRewardButtonClick(model->GetTodaysReward());
    }
}

bool DailyRewardViewModel::TakeButtonPulsing() const {
    Views::DailyRewardView* view = View();
    Engine::UI::Button* take = view != nullptr ? view->TakeRewardButton() : nullptr;
    // Asks the tween system instead of keeping a flag, so the answer stays right after a KillAll.
    return take != nullptr && Engine::Tweens::IsTweening(&take->transform());
}

void DailyRewardViewModel::StartTakeButtonPulse() {
    Views::DailyRewardView* view = View();
    Engine::UI::Button* take = view != nullptr ? view->TakeRewardButton() : nullptr;
    if (take == nullptr) {
        return;
    }
    Engine::UI::Graphic* graphic = take->targetGraphic();
    // A second call replaces the running pulse instead of adding to it. Colour and scale are
    // separate tweens on separate targets, so each needs its own Kill.
    if (TakeButtonPulsing()) {
        if (graphic != nullptr) {
            graphic->SetColor(kWhite);
            Engine::Tweens::Kill(graphic);
        }
        Engine::Tweens::Kill(&take->transform());
    }
    if (graphic != nullptr) {
        graphic->SetColor(kPulseStart);
        Engine::Tweens::ColorTo(*graphic, kWhite, kPulseHalfSec)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InOutSine)
            .SetUpdate(true);
    }
    Pulse(take->transform());
}

void DailyRewardViewModel::OnCanWatchAdInitializedOrChanged(bool /*init*/, bool value) {
    // Only true starts the pulse; false leaves a running one as it is.
    if (value) {
        StartTakeButtonPulse();
    }
}

// Days count from 1 and slots from 0. With day 3 of 7, slots 0 and 1 turn grey without glow, slot
// 2 is today, and slots 3 to 6 are white with glow.
void DailyRewardViewModel::AdjustDailyRewards() {
    Views::DailyRewardView* view = View();
    Models::DailyRewardModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    Engine::UI::Button* take = view->TakeRewardButton();
    const int day = model->PlayedDay();
    // Without a valid day only the button changes; the slots keep their present look.
    if (day <= 0) {
        if (take != nullptr) {
            take->SetInteractable(false);
        }
        return;
    }
    if (take != nullptr) {
        take->SetInteractable(true);
    }
    const auto& slots = view->DailyRewardItemDataList();
    const auto& images = view->DailyRewardImages();
    for (size_t i = 0; i < slots.size(); ++i) {
        Models::DailyRewardItemModel* slot = slots[i].Get();
        // The icon list may be shorter than the slot list; a slot without an icon gets null and
        // its icon steps are skipped.
        Engine::UI::Image* icon = i < images.size() ? images[i].Get() : nullptr;
        const int index = static_cast<int>(i);
        if (index < day - 1) {
            if (icon != nullptr) {
                icon->SetColor(kGrey);
            }
            if (slot != nullptr) {
                SetActive(slot->GlowFXObject(), false);
            }
        } else {
            if (icon != nullptr) {
                icon->SetColor(kWhite);
            }
            if (slot != nullptr) {
                SetActive(slot->OkImage(), false);
                SetActive(slot->GlowFXObject(), true);
            }
        }
        // Today's slot has just been given the open look above. If the reward is taken, the tick
        // and the icon colour are set again here, so this test has to come after that branch.
        if (index == day - 1) {
            if (Models::PlayerData::IsTodayRewardTaken()) {
                if (take != nullptr) {
                    take->SetInteractable(false);
                }
                if (slot != nullptr) {
                    SetActive(slot->OkImage(), true);
                }
                if (icon != nullptr) {
                    icon->SetColor(kGrey);
                }
                // Ends the pulses of the button and the icons. It names no target, so tweens
                // started elsewhere stop too.
                Engine::Tweens::KillAll();
            } else if (icon != nullptr) {
                Pulse(icon->transform());
            }
        }
        // Colours and glow are already set at this point; only the picture and the text need the
        // slot's data.
        if (slot == nullptr || slot->DailyRewardItemData() == nullptr) {
            continue;
        }
        const auto& data = *slot->DailyRewardItemData();
        // An item comes before coins, in the same order as the payout. Without an item, a
        // coinReward of 50 is shown as "+50".
        if (data.rewardedItem != nullptr) {
            if (Engine::UI::Image* thumbnail = slot->Thumbail()) {
                thumbnail->SetSprite(data.rewardedItem->thumbnail);
            }
            if (Engine::UI::Text* info = slot->InfoText()) {
                info->SetText(data.rewardedItem->Title());
            }
        } else if (Engine::UI::Text* info = slot->InfoText()) {
            info->SetText("+" + std::to_string(data.coinReward));
        }
    }
}

void DailyRewardViewModel::TakeRewardButtonClick(Models::DailyRewardItemModel* item) {
    Views::DailyRewardView* view = View();
    Models::DailyRewardModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    // Guards against a second payout: once the flag is set, a further call only closes the popup.
    if (Models::PlayerData::IsTodayRewardTaken()) {
        model->Close();
        return;
    }
    if (item == nullptr) {
        // No slot for this day: nothing to hand out.
        return;
    }
    const auto& slots = view->DailyRewardItemDataList();
    const auto& images = view->DailyRewardImages();
    // The icon is found by comparing slots, as the item comes without its index; the loop stops at
    // the end of the shorter list.
    for (size_t i = 0; i < slots.size() && i < images.size(); ++i) {
        if (slots[i].Get() == item && images[i].Get() != nullptr) {
            images[i]->SetColor(kGrey);
        }
    }
    if (auto* take = view->TakeRewardButton()) {
        take->SetInteractable(false);
    }
    // Placed before the payout, so that tweens started further down are not stopped by it.
    Engine::Tweens::KillAll();

    const auto data = item->DailyRewardItemData();
    if (data != nullptr && data->rewardedItem != nullptr) {
        SetActive(item->OkImage(), true);
        SetActive(item->GlowFXObject(), false);
        const std::string id = data->rewardedItem->Id();
        // A failure in this block is logged, and the method still goes on to set the taken flag.
        try {
            auto* inventory = Utilities::FindManager<Managers::InventoryManager>();
            // Only an item the player has none of is unlocked and selected; one already owned is
            // left as it is, and the day still counts as taken.
            if (inventory != nullptr && inventory->GetQuantity(id) == 0) {
                auto* shop = Utilities::FindManager<Managers::ShopManager>();
                if (shop == nullptr) {
                    throw std::runtime_error("no shop manager");
                }
                shop->UnlockItem(id);
                auto entry = shop->Find(id);
                if (entry == nullptr) {
                    throw std::runtime_error("no shop entry for " + id);
                }
                shop->SetSelected(entry->Category(), id);
                auto* player = Utilities::FindManager<PlayerController>();
                if (player == nullptr) {
                    throw std::runtime_error("no player rig to dress");
                }
                // Comes after SetSelected, so that the player is set up with the new selection in
                // place.
                player->InitializePlayer();
            }
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string(error.what()) + " : NullDailyItem");
        }
    } else if (data != nullptr && data->coinReward > 0) {
        auto* inventory = Utilities::FindManager<Managers::InventoryManager>();
        if (inventory != nullptr) {
            inventory->AddCoin(data->coinReward);
        }
        if (Models::TopBarModel* topBar = Models::TopBarModel::Find()) {
            // Read back after AddCoin, so the bar gets the new total; without an inventory it
            // keeps its present value.
            topBar->Money = inventory != nullptr ? inventory->GetCoin() : topBar->Money.Value();
            topBar->ShowMoney = true;
        }
        if (auto* coins = Utilities::FindManager<Managers::CoinManager>()) {
            // The number of flying coins is a constant and does not follow the amount paid.
            coins->AddCoinsHouse(kCoinFlyCount, Managers::CoinManager::MoneyImage::coin);
        }
    }
    // Reached for every slot that is not null, also one without data or with no coins, so the day
    // is used up in those cases as well.
    Models::PlayerData::SetIsTodayRewardTaken(true);
    SetActive(item->OkImage(), true);
    SetActive(item->GlowFXObject(), false);
}

}  // namespace ViewModels
