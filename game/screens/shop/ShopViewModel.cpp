/*
 * Drives the shop popup, turning the state held by ShopModel into pages, dots, prices and
 * statistics, and turning taps and swipes back into model changes. A new CurrentState first
 * rebuilds the page list, then marks the selected entry and scrolls to it. When scrolling ends,
 * OnSelectionChangeEnd refreshes the statistics and, if the player caused the move, writes the new
 * selection to the model, which starts the cycle again. The flag internalPageChange tells the two
 * kinds of move apart and keeps that cycle from running on. The lists elements and indicators
 * follow the entries by index, and Unbind must remove what Bind subscribed.
 */
#include "game/screens/shop/ShopViewModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Format.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/services/LocalizationManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/UIManager.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/economy/ArmorItem.h"
#include "game/flow/economy/ArrowItem.h"
#include "game/flow/economy/CoinItem.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/economy/ShopManager.h"
#include "game/flow/economy/StoreScene.h"
#include "game/flow/economy/WeaponItem.h"
#include "game/flow/services/SceneManagers.h"
#include "modules/ads/Dravik.h"

namespace ViewModels {
namespace {

// The comma expression runs the registration while this file's static objects are initialised and
// then yields true; the constant exists just to trigger that call.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ShopViewModel>(), true);

using CorvaneGames::DravikModule::Dravik;
using Managers::ShopManager;
using Models::ShopItemCategory;

const Engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const Engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
// The normal size of a page's picture. A list update puts the pages back to this size before the
// selected one is enlarged to the size below.
constexpr float kPageThumbnailSize = 250.0f;
constexpr float kSelectedThumbnailSize = 320.0f;
// The arrow damage the statistics compare with.
constexpr int kDefaultArrowDamage = 70;

// For components, whose owning object is toggled. A GameObject pointer takes the overload below,
// because a non-template function wins over an equally good template. Null is ignored in both, so
// callers can pass optional parts of the view straight in.
template <class T>
void SetShown(T* component, bool shown) {
    if (component != nullptr)
        component->gameObject().SetActive(shown);
}

void SetShown(Engine::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

// A statistic panel is the label's parent object.
void SetPanelShown(Engine::UI::Text* label, bool shown) {
    if (label == nullptr)
        return;
    // A label without a parent has no panel, so the label itself is toggled instead.
    Engine::Transform* parent = label->transform().parent();
    if (parent != nullptr) {
        parent->gameObject().SetActive(shown);
    } else {
        label->gameObject().SetActive(shown);
    }
}

void SetText(Engine::UI::TextBase* label, std::string text) {
    if (label != nullptr)
        label->SetText(std::move(text));
}

void SetSlider(Engine::UI::Slider* slider, float value) {
    if (slider != nullptr)
        slider->SetValue(value);
}

// Tints the picture and makes it square. The tint is applied even when the image has no
// RectTransform to resize.
void DressThumbnail(Views::ItemElement* element, const Engine::Color& color, float size) {
    Engine::UI::Image* image = element != nullptr ? element->thumbnail.Get() : nullptr;
    if (image == nullptr)
        return;
    image->SetColor(color);
    if (auto* rect = image->gameObject().GetComponent<Engine::UI::RectTransform>())
        rect->sizeDelta = {size, size};
}

// Falls back to the key itself when there is no manager or no translation, so the keys used here
// are readable words: a missing "Level" still shows as "Level".
std::string Localized(const std::string& key) {
    Managers::LocalizationManager* localization = Managers::LocalizationManager::Instance();
    std::optional<std::string> text = localization != nullptr ? localization->GetLocalizationString(key) : std::nullopt;
    return text.value_or(key);
}

// "+" and the difference, or a single blank when there is none.
std::string Difference(const std::string& magnitude) {
    // Expects a number that is already absolute. The comparison is on the text, so "0" gives the
    // blank and "30" gives "+30".
    return magnitude == "0" ? std::string(" ") : "+" + magnitude;
}

// The Damage of the first arrow component in the arrow's template (0 without one).
int ArrowDamage(const Models::ArrowItem& arrow) {
    if (arrow.Bullet == nullptr)
        return 0;
    for (int i = 0; i < arrow.Bullet->ComponentCount(); ++i) {
        const Engine::ObjectTemplate::ComponentNode& node = arrow.Bullet->ComponentAt(i);
        // The search ends at the first node of this type, even if it has no numeric Damage; the
        // result is then 0 and later nodes are not considered.
        if (node.typeName == "AsBullet") {
            const auto damage = node.fields.find("Damage");
            return damage != node.fields.end() && damage->is_number() ? damage->get<int>() : 0;
        }
    }
    return 0;
}

// Null means either that there is no shop manager or that the id is unknown; callers treat both
// alike.
ShopManager::EntryPtr FindEntry(const std::string& itemId) {
    ShopManager* shop = ShopManager::Instance();
    return shop != nullptr ? shop->Find(itemId) : nullptr;
}

// Without an inventory nothing counts as owned.
bool Owns(const std::string& itemId) {
    Managers::InventoryManager* inventory = Managers::InventoryManager::Instance();
    return inventory != nullptr && inventory->CheckInventory(itemId);
}

// Bind and Unbind both find the source through this search, so the one registered with the audio
// manager is the one removed, provided neither object gains or loses its source in between.
Engine::AudioSource* ContentAudio(Views::ShopView& view) {
    if (Engine::Transform* root = view.PopupContentRoot()) {
        if (auto* audio = root->gameObject().GetComponent<Engine::AudioSource>())
            return audio;
    }
    Engine::GameObject* content = view.ContentRoot();
    return content != nullptr ? content->GetComponent<Engine::AudioSource>() : nullptr;
}

}  // namespace

// Adds the base class's fields to the table, then pairs each name with a member. The lists
// elements and indicators are left out because they are filled at run time.
void ShopViewModel::DescribeFields(Engine::FieldTableBuilder<ShopViewModel>& t) {
    ViewModel::DescribeFields(t.Base<ViewModel>());
    t.Field("shopEntryElementPrefab", &ShopViewModel::shopEntryElementPrefab);
    t.Field("pageIndicatorElementPrefab", &ShopViewModel::pageIndicatorElementPrefab);
    t.Field("positiveFeedbackColor", &ShopViewModel::positiveFeedbackColor);
    t.Field("negativeFeedbackColor", &ShopViewModel::negativeFeedbackColor);
    t.Field("inGameMoneyTexture", &ShopViewModel::inGameMoneyTexture);
    t.Field("playerCameras", &ShopViewModel::playerCameras);
}

// Returns 0 when there is no view or scroller, which a caller cannot tell from the first page.
int ShopViewModel::CurrentPage() const {
    Views::ShopView* view = View();
    Engine::UI::PageScroller* scroller = view != nullptr ? view->ScrollSnap() : nullptr;
    return scroller != nullptr ? scroller->CurrentPage() : 0;
}

Engine::UI::Canvas* ShopViewModel::FeatureCanvas() const {
    Views::ShopView* view = View();
    return view != nullptr ? view->FeatureCanvas() : nullptr;
}

// Does nothing unless both view and model exist. Unbind makes the same test, so both must still be
// there at that point for the subscriptions to be removed.
void ShopViewModel::Bind() {
    Views::ShopView* view = View();
    Models::ShopModel* model = Model();
    if (view == nullptr || model == nullptr)
        return;
    // A subscription is identified by this object and the method. Unbind passes the same pair to
    // remove it, so one added here needs its counterpart there.
    model->Locked.Subscribe({this, &ShopViewModel::OnLockedChanged});
    model->SelectedPage.Subscribe({this, &ShopViewModel::OnSelectedPageSetOrUpdated});
    model->CurrentState.Subscribe({this, &ShopViewModel::OnShopCurrentStateChanged});

    if (Engine::UI::PageScroller* scroller = view->ScrollSnap())
        pageChangeToken_ = scroller->onPageChangeEnd.AddListener(this, &ShopViewModel::OnSelectionChangeEnd);
    if (Views::CustomButtonElement* buy = view->BuyButton())
        buy->onClick.AddListener(this, &ShopViewModel::OnBuyClicked);
    if (Views::CustomButtonElement* unlock = view->UnlockRewardButton())
        unlock->onClick.AddListener(this, &ShopViewModel::OnUnlockClicked);
    if (Engine::UI::Button* close = view->TopCloseButton())
        close->onClick.AddListener(this, &ShopViewModel::OnCloseClicked);

    // The game camera and the store scene are swapped as a pair; Unbind swaps them back.
    SetShown(view->GameCamera(), false);
    SetShown(view->StoreScene(), true);

    // This event belongs to the button class rather than to one view. If it stayed subscribed
    // after Unbind, a tab tap could still reach this object.
    Views::ShopCategoryButton::TabSelected().Subscribe({this, &ShopViewModel::OnCategorySelected});
    model->ItemUnlockedAndSelected.Subscribe({this, &ShopViewModel::OnItemUnlockedAndSelected});

    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) {
        if (Engine::AudioSource* source = ContentAudio(*view))
            audio->Register(source);
    }
    Models::PlayerData::SetDidShopOpen(true);
    Managers::UIManager* ui = Utilities::FindManager<Managers::UIManager>();
    if (ui != nullptr)
        SetShown(ui->InGamePanel.Get(), false);
    // The first flag is the armor camera, the second the arrow camera and the third the bow
    // camera, as OnCategorySelected uses them. The shop therefore opens on the armor view.
    model->ArrangeStoreCam(true, false, false, false);
    SetShown(playerCameras.Get(), false);
    if (DistanceGUIManager* distance = DistanceGUIManager::distanceGUI()) {
        Engine::GameObject* panel = distance->DistancePanel.Get();
        // The distance panel is closed if it is showing. Unbind does not bring it back.
        if (panel != nullptr && panel->ActiveInHierarchy())
            panel->SetActive(false);
    }
}

// Undoes Bind: listeners are removed, the scene and cameras are swapped back, and the in-game
// panel returns unless the map is open.
void ShopViewModel::Unbind() {
    Views::ShopView* view = View();
    Models::ShopModel* model = Model();
    if (view == nullptr || model == nullptr)
        return;
    model->Locked.Unsubscribe({this, &ShopViewModel::OnLockedChanged});
    model->SelectedPage.Unsubscribe({this, &ShopViewModel::OnSelectedPageSetOrUpdated});
    model->CurrentState.Unsubscribe({this, &ShopViewModel::OnShopCurrentStateChanged});
    SetShown(view->GameCamera(), true);
    if (Views::CustomButtonElement* buy = view->BuyButton())
        buy->onClick.RemoveListener(this, &ShopViewModel::OnBuyClicked);
    if (Views::CustomButtonElement* unlock = view->UnlockRewardButton())
        unlock->onClick.RemoveListener(this, &ShopViewModel::OnUnlockClicked);
    if (Engine::UI::Button* close = view->TopCloseButton())
        close->onClick.RemoveListener(this, &ShopViewModel::OnCloseClicked);
    if (Engine::UI::PageScroller* scroller = view->ScrollSnap())
        scroller->onPageChangeEnd.RemoveListener(this, &ShopViewModel::OnSelectionChangeEnd);
    SetShown(view->StoreScene(), false);
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) {
        if (Engine::AudioSource* source = ContentAudio(*view))
            audio->Unregister(source);
    }
    Views::ShopCategoryButton::TabSelected().Unsubscribe({this, &ShopViewModel::OnCategorySelected});
    model->ItemUnlockedAndSelected.Unsubscribe({this, &ShopViewModel::OnItemUnlockedAndSelected});
    if (Managers::UIManager* ui = Managers::UIManager::ExistingInstance()) {
        Engine::GameObject* map = ui->_mapView.Get();
        // If the map view is on screen, the in-game panel stays hidden so that it does not appear
        // over the map. A missing map counts as closed.
        if (map == nullptr || !map->ActiveInHierarchy())
            SetShown(ui->InGamePanel.Get(), true);
    }
    SetShown(playerCameras.Get(), true);
}

// The blocker follows the model's Locked value. OnSelectionChangeEnd sets that value too, to hold
// off input while it corrects a page.
void ShopViewModel::OnLockedChanged(bool, bool locked) {
    if (Views::ShopView* view = View())
        view->ToggleScreenBlocker(locked);
}

// The click handlers pass the request on and change nothing on screen themselves; updates arrive
// through the callbacks subscribed in Bind.
void ShopViewModel::OnBuyClicked() {
    if (Models::ShopModel* model = Model())
        model->BuyButton();
}

void ShopViewModel::OnUnlockClicked() {
    if (Models::ShopModel* model = Model())
        model->UnlockItemWithAd();
}

void ShopViewModel::OnCloseClicked() {
    if (Models::ShopModel* model = Model())
        model->Close();
}

void ShopViewModel::OnShopCurrentStateChanged(bool initial, Models::ShopModel::ShopPageState state) {
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) {
        // The first clip of the scroll set is played on every state change, whether it came from a
        // tab or a swipe. An empty set stays silent.
        const auto& clips = audio->ObjectTypeSoundSelect(Managers::AudioManager::ButtonType::ScrollButton);
        if (!clips.empty())
            audio->ButtonClick(clips.front());
    }
    // The order matters. The list update creates missing pages and turns them all grey and small;
    // the selection update then brightens one of them by index and scrolls to it. The other way
    // round, the highlight would be wiped and a new page could not be reached yet.
    UpdateItemList(initial, state.items);
    UpdateSelectedItem(initial, state.selectedItemId);
    ActivateSelectedArrow(state.selectedItemId);
}

// The entries are the same as before, so just the selection is redrawn. Passing false for initial
// marks the scroll that follows as internal, so the selection is not written to the model a second
// time.
void ShopViewModel::OnItemUnlockedAndSelected() {
    if (Models::ShopModel* model = Model())
        UpdateSelectedItem(false, model->CurrentState.Value().selectedItemId);
}

// Fills one page as either offered or locked. An entry is offered when the player has reached its
// level or already owns the item: with last played level 4 and showLevelId 6 it is locked, at
// level 6 it is offered, and an owned item is offered at any level.
void ShopViewModel::FillElement(Views::ShopItemElement& element, const EntryPtr& entry) {
    const std::string id = entry->item != nullptr ? entry->item->Id() : std::string();
    const bool offered = Models::PlayerData::LastPlayedLevel() >= entry->showLevelId || Owns(id);
    if (offered) {
        element.Set(entry);
        if (entry->item != nullptr)
            entry->item->CanBuy = true;
        // Clearing the level on the shared entry makes the opening last: the later comparisons of
        // the last played level with showLevelId then find no gate. This works together with
        // CanBuy, which ItemStatsData reads to choose between its locked and open layouts.
        entry->showLevelId = 0;
        return;
    }
    ShopManager* shop = ShopManager::Instance();
    // Stays null for a category without a chain and also when there is no shop manager. Both are
    // then drawn as unlocked, but CanBuy and showLevelId keep their values.
    const ShopManager::Chain* chain = nullptr;
    if (shop != nullptr) {
        switch (entry->category) {
            case ShopItemCategory::Armor: chain = &shop->armorLockedItemList; break;
            case ShopItemCategory::Arrow: chain = &shop->arrowLockedItemList; break;
            case ShopItemCategory::Bow: chain = &shop->weaponLockedItemList; break;
            default: break;
        }
    }
    if (chain == nullptr) {
        // A page without chains (coin packs) has nothing to lock behind.
        element.Set(entry);
        return;
    }
    // The first step with this item's id supplies what the locked page shows.
    const auto link = std::find_if(chain->begin(), chain->end(),
                                   [&id](const Models::LockShopItemwAdsModel& step) { return step.itemId == id; });
    if (link != chain->end()) {
        element.SetLock(entry, *link);
        return;
    }
    // A level-gated entry outside its chain still shows locked, with its own picture.
    Models::LockShopItemwAdsModel own;
    own.itemId = id;
    own.item = entry->item;
    element.SetLock(entry, own);
}

// Makes the pages match the entries in three passes: refill the existing pages, create the missing
// ones, remove the surplus. Going from 3 pages to 5 entries refills 0 to 2 and creates 3 and 4;
// going from 5 pages to 3 entries refills 0 to 2 and removes 4, then 3.
void ShopViewModel::UpdateItemList(bool /*initial*/, const std::vector<EntryPtr>& entries) {
    Views::ShopView* view = View();
    if (view == nullptr)
        return;
    Engine::UI::PageScroller* scroller = view->ScrollSnap();
    const size_t n = entries.size();
    // Taken before any page is added, so that the creating loop starts at the first index without
    // a page.
    const size_t m = elements.size();

    for (size_t i = 0; i < std::min(n, m); ++i) {
        Views::ShopItemElement* element = elements[i].Get();
        // An empty slot is passed over but not removed, so that later pages keep the index of
        // their entry.
        if (element == nullptr || entries[i] == nullptr)
            continue;
        FillElement(*element, entries[i]);
        element->gameObject().SetActive(true);
        DressThumbnail(element, kGrey, kPageThumbnailSize);
        if (i < indicators.size()) {
            if (Views::PageIndicatorElement* dot = indicators[i].Get())
                dot->gameObject().SetActive(true);
        }
    }

    bool created = false;
    for (size_t i = m; i < n; ++i) {
        Engine::GameObject* object = Engine::Instantiate(shopEntryElementPrefab, view->ElementsRoot());
        Views::ShopItemElement* element = object != nullptr ? object->GetComponentInChildren<Views::ShopItemElement>(true) : nullptr;
        if (element == nullptr) {
            Engine::Log::Error("ShopViewModel: the page template has no ShopItemElement; the page is not shown");
            if (object != nullptr)
                Engine::Destroy(object);
            // Stopping here leaves fewer pages than entries, which is why the code that indexes
            // elements or the scroller by entry checks the range first.
            break;
        }
        created = true;
        if (scroller != nullptr)
            scroller->AddPage(object);
        elements.emplace_back(element);
        if (entries[i] != nullptr)
            FillElement(*element, entries[i]);
        Engine::GameObject* dotObject = Engine::Instantiate(pageIndicatorElementPrefab, view->IndicotorRoot());
        auto* dot = dotObject != nullptr ? dotObject->GetComponentInChildren<Views::PageIndicatorElement>(true) : nullptr;
        // Appended even when the dot is null. Skipping it would shift the later dots against their
        // pages.
        indicators.emplace_back(dot);
        DressThumbnail(element, kGrey, kPageThumbnailSize);
    }

    // The condition compares the old value and then lowers it. With 5 pages and 3 entries the body
    // sees 4, then 3, and stops when 3 is compared with 3. Going backwards keeps the indexes still
    // to be handled valid while erasing, and the unsigned counter is also correct for an empty
    // list.
    for (size_t i = elements.size(); i-- > n;) {
        // A page the scroller knows must leave the scroller before it is destroyed, or the
        // scroller would go on counting it. A page beyond its count is destroyed directly.
        if (scroller != nullptr && static_cast<int>(i) < scroller->PageCount()) {
            Engine::GameObject* page = scroller->RemovePage(static_cast<int>(i));
            if (page != nullptr)
                Engine::Destroy(page);
        } else if (Views::ShopItemElement* element = elements[i].Get()) {
            Engine::Destroy(&element->gameObject());
        }
        if (i < indicators.size()) {
            if (Views::PageIndicatorElement* dot = indicators[i].Get())
                Engine::Destroy(&dot->gameObject());
            indicators.erase(indicators.begin() + static_cast<std::ptrdiff_t>(i));
        }
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // New pages can upset the order among siblings, so the previous button is put back at the
    // front and the next button at the end. Without new pages nothing has to move.
    if (created && scroller != nullptr) {
        if (Engine::UI::Button* previous = scroller->prevButton())
            previous->transform().SetAsFirstSibling();
        if (Engine::UI::Button* next = scroller->nextButton())
            next->transform().SetAsLastSibling();
    }
}

// Redraws all that depends on the selection: buttons, name, dots, highlighted picture, scroll
// position and price. It first sets the state common to every item, then takes either the owned or
// the for-sale branch, which may override those first settings.
void ShopViewModel::UpdateSelectedItem(bool initial, const std::string& itemId) {
    Views::ShopView* view = View();
    Models::ShopModel* model = Model();
    if (view == nullptr || model == nullptr)
        return;
    // Neither question takes an id, so both concern the model's own selection. Callers must pass
    // the selectedItemId of that same state, otherwise name and price would belong to different
    // items.
    const bool canUnlock = model->CanUnlock();
    const bool owned = model->IsUnlocked();
    Views::CustomButtonElement* buy = view->BuyButton();
    Views::CustomButtonElement* unlock = view->UnlockRewardButton();
    if (buy != nullptr)
        buy->SetInteractable(canUnlock);
    SetShown(view->MoneyImageDisplay(), canUnlock);
    SetShown(buy, !owned);
    // Whether an ad is ready is read at this moment; the button keeps the answer until the next
    // call.
    if (unlock != nullptr)
        unlock->SetInteractable(Dravik::IsRewardedVideoLoaded());

    EntryPtr entry = FindEntry(itemId);
    if (entry != nullptr && entry->item != nullptr)
        SetText(view->ItemNameNewText(), entry->item->Title());
    // A coin pack shows its pile in the store's chest, with its amount above it.
    if (auto pack = entry != nullptr ? std::dynamic_pointer_cast<Models::CoinItem>(entry->item) : nullptr) {
        if (Managers::StoreScene* store = Managers::StoreScene::ExistingInstance()) {
            SetText(store->coinAmount.Get(), Engine::Format("{0}", pack->Amount));
            store->ChestOpenClosed(pack->Amount);
        }
    }

    // Every dot is set, not just the chosen one, so the former selection goes out. If no entry has
    // the id, all dots are off and the scroller stays where it is.
    const auto& items = model->CurrentState.Value().items;
    for (size_t i = 0; i < items.size(); ++i) {
        Views::PageIndicatorElement* dot = i < indicators.size() ? indicators[i].Get() : nullptr;
        const bool selected = items[i] != nullptr && items[i]->item != nullptr && items[i]->item->Id() == itemId;
        if (selected) {
            if (dot != nullptr)
                dot->SetState(true);
            if (i < elements.size())
                DressThumbnail(elements[i].Get(), kWhite, kSelectedThumbnailSize);
            // Set before GoToPage, because OnSelectionChangeEnd reads it when the move ends, which
            // may be before that call returns. If true, that method refreshes the statistics and
            // does not write the state, which would lead back here. On an initial update it stays
            // false and the move is handled like a swipe.
            internalPageChange = !initial;
            if (Engine::UI::PageScroller* scroller = view->ScrollSnap(); scroller != nullptr && static_cast<int>(i) < scroller->PageCount())
                scroller->GoToPage(static_cast<int>(i));
        } else if (dot != nullptr) {
            dot->SetState(false);
        }
    }
    if (entry == nullptr || entry->item == nullptr)
        return;

    Engine::UI::RichText* price = view->MoneyTextDisplay();
    // An owned item shows the word "Selected" in place of a cost, without the coin or the ad
    // button. The buy button was already hidden above.
    if (owned) {
        SetShown(view->MoneyImageDisplay(), false);
        if (price != nullptr) {
            price->SetColor(positiveFeedbackColor);
            price->SetText(Localized("Selected"));
        }
        SetShown(unlock, false);
        if (auto bow = std::dynamic_pointer_cast<Models::WeaponItem>(entry->item)) {
            // The cast succeeds for bows alone, so the bow on display in the store keeps its mesh
            // when an owned armor or arrow is selected.
            const Models::BowInformation* look = bow->FindBowInformation(Models::BowType::Default);
            Managers::StoreScene* store = Utilities::FindManager<Managers::StoreScene>();
            Engine::SkinnedMeshRenderer* display = store != nullptr ? store->storeBowMesh.Get() : nullptr;
            if (look != nullptr && display != nullptr)
                display->sharedMesh = look->bowMesh;
        }
        if (PlayerController* rig = Utilities::FindManager<PlayerController>())
            rig->InitializePlayer();
        // Leaving here matters: the lines below would bring back the coin and replace "Selected"
        // with a cost.
        return;
    }

    // The coin belongs beside the cost even when the item cannot be unlocked yet, so this
    // overrides the earlier setting that followed canUnlock. The colour of the price carries that
    // difference instead.
    SetShown(view->MoneyImageDisplay(), true);
    if (buy != nullptr)
        buy->SetInteractable(canUnlock);
    if (Engine::UI::Image* coin = view->MoneyImageDisplay())
        coin->SetSprite(inGameMoneyTexture);
    SetShown(unlock, entry->item->itemType == Models::Type::adItem);
    SetText(price, Engine::Format("{0}", entry->cost));
    if (price != nullptr)
        price->SetColor(canUnlock ? positiveFeedbackColor : negativeFeedbackColor);
    // Has to come after the item type was checked, since it takes the ad button away again from an
    // item still behind its level. With last played level 3 and showLevelId 5 the button is
    // hidden; an offered entry has showLevelId 0 and keeps it.
    if (Models::PlayerData::LastPlayedLevel() < entry->showLevelId)
        SetShown(unlock, false);
}

// Runs when the scroller comes to rest. An index outside the entries is corrected first. After
// that, a move started by code refreshes the details, while a move by the player also becomes the
// new selection in the model.
void ShopViewModel::OnSelectionChangeEnd(int pageIndex) {
    Models::ShopModel* model = Model();
    Views::ShopView* view = View();
    if (model == nullptr || view == nullptr)
        return;
    const auto& items = model->CurrentState.Value().items;
    if (items.empty())
        return;
    if (pageIndex < 0 || pageIndex >= static_cast<int>(items.size())) {
        // A page outside the shown entries: lock the shop and settle on the nearest entry.
        model->Locked.SetValue(true);
        recoverScrollerOutOfRange = true;
        // With 4 entries, index 4 becomes 3 and index -1 becomes 0. The list is known not to be
        // empty here, so the result is a valid index.
        const int clamped = pageIndex < 0 ? 0 : static_cast<int>(items.size()) - 1;
        internalPageChange = true;
        Engine::UI::PageScroller* scroller = view->ScrollSnap();
        if (scroller != nullptr && clamped < scroller->PageCount()) {
            // The end of this corrective move calls the method again with a valid index, and that
            // second call releases the lock.
            scroller->GoToPage(clamped);
            return;
        }
        // The scroller cannot go to the page, so no second call would follow. The clamped index is
        // handled in this call, which also releases the lock just below.
        pageIndex = clamped;
    }
    // The lock taken for an out-of-range page ends at the next page-change end, whatever caused it: while it
    // holds, the screen blocker keeps the player from swiping.
    if (recoverScrollerOutOfRange) {
        model->Locked.SetValue(false);
        recoverScrollerOutOfRange = false;
    }
    EntryPtr entry = items[static_cast<size_t>(pageIndex)];
    if (entry == nullptr || entry->item == nullptr)
        return;
    // The model already holds this selection, so only the details are refreshed. The flag is
    // cleared for the next swipe to count as the player's.
    if (internalPageChange) {
        ItemStatsData(entry);
        internalPageChange = false;
        // An item that cannot be bought yet is tried on by the store character, so the player can
        // see it before unlocking it.
        if (!entry->item->CanBuy)
            PreviewOnStoreCharacter(entry);
        return;
    }
    ItemStatsData(entry);
    // The property holds the entries and the selection together, so a swipe writes the same
    // entries with a new id. The local items may refer into the value being replaced and must not
    // be used after SetValue.
    Models::ShopModel::ShopPageState state{items, entry->item->Id()};
    model->CurrentState.SetValue(std::move(state));
    // Moves started by code have returned above, so the vibration answers a swipe and not a
    // correction.
    Managers::VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType::Rigid);
}

// Shows an armor or a bow on the store character without changing what the player owns. Other
// categories have no preview.
void ShopViewModel::PreviewOnStoreCharacter(const EntryPtr& entry) {
    Views::ShopView* view = View();
    if (view == nullptr)
        return;
    // Returns the shared material, not a copy. Textures written to it show on every renderer using
    // that material and stay until something writes them again.
    auto materialOf = [](Engine::GameObject* skin) -> std::shared_ptr<Engine::Material> {
        auto* renderer = skin != nullptr ? skin->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
        return renderer != nullptr ? renderer->sharedMaterial : nullptr;
    };
    if (entry->category == ShopItemCategory::Armor) {
        auto armor = std::dynamic_pointer_cast<Models::ArmorItem>(entry->item);
        std::shared_ptr<Engine::Material> material = materialOf(view->PlayerArmorSkin());
        if (armor != nullptr && material != nullptr) {
            material->SetTexture("_MainTex", armor->texture);
            material->SetTexture("_BumpMap", armor->normalMap);
        }
    } else if (entry->category == ShopItemCategory::Bow) {
        auto bow = std::dynamic_pointer_cast<Models::WeaponItem>(entry->item);
        const Models::BowInformation* look = bow != nullptr ? bow->FindBowInformation(Models::BowType::Default) : nullptr;
        if (look == nullptr)
            return;
        Managers::StoreScene* store = Utilities::FindManager<Managers::StoreScene>();
        // The mesh goes both to the bow on display in the store and to the one the character
        // holds; the textures are set on the character's material alone.
        if (Engine::SkinnedMeshRenderer* display = store != nullptr ? store->storeBowMesh.Get() : nullptr)
            display->sharedMesh = look->bowMesh;
        Engine::GameObject* skin = view->PlayerWeaponSkin();
        if (auto* renderer = skin != nullptr ? skin->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr)
            renderer->sharedMesh = look->bowMesh;
        if (std::shared_ptr<Engine::Material> material = materialOf(skin)) {
            material->SetTexture("_MainTex", look->texture);
            material->SetTexture("_BumpMap", look->normalMap);
        }
    }
}

// Fills the detail area in one of two layouts. A locked item shows the level that opens it and no
// price or statistics; any other item shows its price and the panels of its category.
void ShopViewModel::ItemStatsData(const EntryPtr& entry) {
    Views::ShopView* view = View();
    if (view == nullptr || entry == nullptr || entry->item == nullptr)
        return;
    if (!entry->item->CanBuy) {
        Engine::UI::RichText* level = view->UnlocLevelDisplay();
        SetShown(level, true);
        if (level != nullptr) {
            level->SetColor(negativeFeedbackColor);
            // For showLevelId 6 this reads "Level 6", with the word translated. The number must
            // therefore still be on the entry, which is why it is cleared just for open items.
            level->SetText(Localized("Level") + " " + std::to_string(entry->showLevelId));
        }
        SetShown(view->MoneyTextDisplay(), false);
        SetShown(view->MoneyImageDisplay(), false);
        ClosedFeaturesPanel();
        return;
    }
    entry->showLevelId = 0;
    SetShown(view->MoneyTextDisplay(), true);
    SetShown(view->UnlocLevelDisplay(), false);
    switch (entry->category) {
        case ShopItemCategory::Armor:
            // Armor has no statistics to compare, so all the panels are hidden, including those a
            // bow or an arrow may have left open.
            SetPanelShown(view->ArmorName(), false);
            SetText(view->ArmorName(), entry->item->Title());
            SetPanelShown(view->GunStability(), false);
            SetPanelShown(view->GunDamage(), false);
            SetPanelShown(view->GunAmmo(), false);
            SetPanelShown(view->ItemName(), false);
            break;
        case ShopItemCategory::Bow: {
            SetPanelShown(view->ArmorName(), false);
            SetPanelShown(view->GunStability(), false);
            SetPanelShown(view->GunDamage(), false);
            SetPanelShown(view->ItemName(), false);
            // Ammo is the one panel shown for a bow. The stability label and slider are filled as
            // well, but their panel stays hidden.
            SetPanelShown(view->GunAmmo(), true);
            SetText(view->ItemName(), entry->item->Title());
            auto bow = std::dynamic_pointer_cast<Models::WeaponItem>(entry->item);
            if (bow == nullptr)
                break;
            // The default bow is the yardstick. If it cannot be found, its values count as 0 and
            // the labels show the full value of the bow.
            ShopManager* shop = ShopManager::Instance();
            EntryPtr defaultEntry = shop != nullptr ? shop->Find(shop->defaultBowId) : nullptr;
            auto defaultBow =
                defaultEntry != nullptr ? std::dynamic_pointer_cast<Models::WeaponItem>(defaultEntry->item) : nullptr;
            const float defaultStability = defaultBow != nullptr ? defaultBow->gunStability : 0.0f;
            const int defaultAmmo = defaultBow != nullptr ? defaultBow->gunAmmo : 0;
            SetText(view->GunStability(), Difference(Engine::ToString(std::fabs(defaultStability - bow->gunStability))));
            // With a default of 5 and a bow of 8, the label reads "+3" while the slider below is
            // set to 8.
            SetText(view->GunAmmo(), Difference(std::to_string(std::abs(defaultAmmo - bow->gunAmmo))));
            SetSlider(view->GunAmmoValue(), static_cast<float>(bow->gunAmmo));
            SetSlider(view->GunStabilityValue(), bow->gunStability);
            // Just an owned bow passes its values on to the player's data. Browsing a bow that is
            // not owned must not change how the player shoots.
            if (Owns(bow->Id())) {
                Models::PlayerData::SetGunStability(bow->gunStability);
                Models::PlayerData::SetGunDamage(bow->gunDamege);
                Models::PlayerData::SetGunAmmo(bow->gunAmmo);
            }
            break;
        }
        case ShopItemCategory::Arrow: {
            auto arrow = std::dynamic_pointer_cast<Models::ArrowItem>(entry->item);
            const int damage = arrow != nullptr ? ArrowDamage(*arrow) : 0;
            // A damage of 100 is compared with 70 and reads "+30", with the slider at 100; a
            // damage of 70 leaves the label blank.
            SetText(view->GunDamage(), Difference(std::to_string(std::abs(kDefaultArrowDamage - damage))));
            SetSlider(view->DamageValue(), static_cast<float>(damage));
            SetPanelShown(view->GunStability(), false);
            SetPanelShown(view->GunDamage(), true);
            SetPanelShown(view->GunAmmo(), false);
            SetPanelShown(view->ItemName(), false);
            break;
        }
        default:
            break;
    }
}

void ShopViewModel::ClosedFeaturesPanel() {
    Views::ShopView* view = View();
    if (view == nullptr)
        return;
    for (Engine::UI::Text* label : {view->GunStability(), view->GunDamage(), view->GunAmmo(), view->ItemName(),
                                    view->ArmorName()})
        SetPanelShown(label, false);
}

// Stores the tab's category in the model and then stages the store for it. Arrows just move the
// camera, while armor and bows also start an animation. Any other category keeps the current
// camera.
void ShopViewModel::OnCategorySelected(ShopItemCategory category) {
    Models::ShopModel* model = Model();
    if (model == nullptr)
        return;
    model->SelectedPage.SetValue(category);
    switch (category) {
        case ShopItemCategory::Arrow:
            model->ArrangeStoreCam(false, true, false, false);
            break;
        case ShopItemCategory::Armor:
            model->AnimateShop("ArmorTrigger", "ShopAnimArmor");
            model->ArrangeStoreCam(true, false, false, false);
            break;
        case ShopItemCategory::Bow:
            model->AnimateShop("BowTrigger", "ShopAnimBow");
            model->ArrangeStoreCam(false, false, true, false);
            break;
        default:
            break;
    }
}

void ShopViewModel::OnSelectedPageSetOrUpdated(bool /*initial*/, ShopItemCategory category) {
    Views::ShopView* view = View();
    if (view == nullptr)
        return;
    // The tabs are set without notifying, because a notification would raise TabSelected and lead
    // back through OnCategorySelected to this method. Each tab compares itself with the category,
    // so one at most is lit.
    if (Views::ShopCategoryButton* tab = view->ArrowCategoryButton())
        tab->SetSelectedWithoutNotify(category == ShopItemCategory::Arrow);
    if (Views::ShopCategoryButton* tab = view->ArmorCategoryButton())
        tab->SetSelectedWithoutNotify(category == ShopItemCategory::Armor);
    if (Views::ShopCategoryButton* tab = view->BowCategoryButton())
        tab->SetSelectedWithoutNotify(category == ShopItemCategory::Bow);
}

// Matches the exact item id. An id that is not an arrow's leaves the displayed arrow alone, so
// choosing a bow or armor does not clear it. A new arrow needs a branch here and a flag in the
// method below.
void ShopViewModel::ActivateSelectedArrow(const std::string& itemId) {
    if (itemId == "vq-Arrow-Default") {
        changeArrowActivities(true, false, false, false, false);
    } else if (itemId == "vq-Arrow-Fire") {
        changeArrowActivities(false, true, false, false, false);
    } else if (itemId == "vq-Arrow-Explosive") {
        changeArrowActivities(false, false, true, false, false);
    } else if (itemId == "vq-Arrow-Piercing") {
        changeArrowActivities(false, false, false, true, false);
    } else if (itemId == "vq-Arrow-Stealth") {
        changeArrowActivities(false, false, false, false, true);
    }
}

void ShopViewModel::changeArrowActivities(bool defaultArrow, bool fire, bool explosive, bool piercing,
                                          bool stealth) {
    Managers::StoreScene* store = Managers::StoreScene::Instance();
    if (store == nullptr)
        return;
    // All five objects are set on each call, so the arrow shown before disappears without anyone
    // having to remember which it was.
    SetShown(store->defarrow.Get(), defaultArrow);
    SetShown(store->firearrow.Get(), fire);
    SetShown(store->explosivearrow.Get(), explosive);
    SetShown(store->piercingarrow.Get(), piercing);
    SetShown(store->stealtharrow.Get(), stealth);
}

}  // namespace ViewModels
