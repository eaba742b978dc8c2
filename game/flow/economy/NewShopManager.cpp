/*
 * Runs a skin panel whose lasting state sits in PlayerPrefs: the coin total, the bought skins, the
 * one in use and the picture shown. Start restores the picture and total and normalises the button
 * keys; each Update then sets the buttons from those keys and moves a running count on by one
 * step. buy charges the stored total at once, marks the skin as bought and passes on to use, while
 * the total's label counts down over the following frames.
 */
#include "game/flow/economy/NewShopManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<NewShopManager>(), true);

using Engine::PlayerPrefs;

std::string Key(const char* prefix, size_t index) {
    return prefix + std::to_string(index);
}

// Gives null past the end, so the lists that run parallel to buyButtons may be shorter than it.
template <class T>
T* At(const std::vector<Engine::Handle<T>>& list, size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

void NewShopManager::DescribeFields(Engine::FieldTableBuilder<NewShopManager>& t) {
    t.Field("mainCustomImage", &NewShopManager::mainCustomImage);
    t.Field("totalCoin", &NewShopManager::totalCoin);
    t.Field("customImages", &NewShopManager::customImages);
    t.Field("buyButtons", &NewShopManager::buyButtons);
    t.Field("useButtons", &NewShopManager::useButtons);
    t.Field("priceTexts", &NewShopManager::priceTexts);
    t.Field("currentButton", &NewShopManager::currentButton);
}

void NewShopManager::ShowSkin(int index) {
    Engine::UI::Image* main = mainCustomImage.Get();
    // An index without a picture, negative or past the end, leaves the main image as it is.
    Engine::UI::Image* skin = index >= 0 ? At(customImages, static_cast<size_t>(index)) : nullptr;
    if (main != nullptr && skin != nullptr)
        main->SetSprite(skin->sprite());
}

int NewShopManager::ShownTotal() {
    Engine::UI::Text* label = totalCoin.Get();
    // The total and the price labels share warned_, so the panel logs only the first text it
    // cannot read.
    return label != nullptr ? PanelCoinCount::ParseLabel(label->text(), "NewShopManager", warned_) : 0;
}

void NewShopManager::Start() {
    ShowSkin(PlayerPrefs::GetInt(kImageKey, 0));
    if (Engine::UI::Text* label = totalCoin.Get())
        label->SetText(std::to_string(PanelCoinCount::StoredTotal()));
    for (size_t i = 0; i < buyButtons.size(); ++i) {
        controlButton.push_back(false);
        // Any value but 1 becomes 0, so from here on each key exists and holds 0 or 1.
        if (PlayerPrefs::GetInt(Key(kButtonKeyPrefix, i), 0) != 1)
            PlayerPrefs::SetInt(Key(kButtonKeyPrefix, i), 0);
    }
    for (size_t j = 0; j < useButtons.size(); ++j) {
        if (PlayerPrefs::GetInt(Key(kUseKeyPrefix, j), 0) != 1)
            PlayerPrefs::SetInt(Key(kUseKeyPrefix, j), 0);
    }
}

void NewShopManager::Update() {
    PlayerPrefButtons();
    for (size_t i = 0; i < buyButtons.size() && i < controlButton.size(); ++i) {
        if (controlButton[i]) {
            if (Engine::UI::Button* button = buyButtons[i].Get())
                button->SetInteractable(false);
        }
    }
    // The label is the running total: oldCoin is read back from it each frame, so the next count
    // starts from what is shown.
    count.oldCoin = ShownTotal();
    if (count.Step()) {
        // tempCoin keeps the total from when the count began. From 250 with a price of 100, the
        // label shows 245, then 240, and reaches 150 after 20 steps.
        if (Engine::UI::Text* label = totalCoin.Get())
            label->SetText(std::to_string(count.tempCoin - static_cast<int>(count.coinCount)));
    }
    // What the shown total covers decides every buy button.
    const int shown = ShownTotal();
    for (size_t i = 0; i < buyButtons.size(); ++i) {
        Engine::UI::Button* button = buyButtons[i].Get();
        // A buy button without a price label stays disabled, as there is no price to compare with
        // the total.
        Engine::UI::Text* price = At(priceTexts, i);
        if (button != nullptr)
            button->SetInteractable(price != nullptr &&
                                    shown >= PanelCoinCount::ParseLabel(price->text(), "NewShopManager", warned_));
    }
}

void NewShopManager::PlayerPrefButtons() {
    for (size_t i = 0; i < buyButtons.size(); ++i) {
        Engine::UI::Button* buyButton = buyButtons[i].Get();
        Engine::UI::Button* useButton = At(useButtons, i);
        if (PlayerPrefs::GetInt(Key(kButtonKeyPrefix, i), 0) != 0) {
            if (buyButton != nullptr)
                buyButton->gameObject().SetActive(false);
            if (useButton != nullptr) {
                useButton->gameObject().SetActive(true);
                // The use key is 1 for the skin in use, so that skin's button cannot be pressed
                // again.
                useButton->SetInteractable(PlayerPrefs::GetInt(Key(kUseKeyPrefix, i), 0) == 0);
            }
        } else {
            if (buyButton != nullptr)
                buyButton->SetInteractable(true);
            if (useButton != nullptr)
                useButton->gameObject().SetActive(false);
        }
    }
}

void NewShopManager::buy(int index) {
    if (index < 0 || static_cast<size_t>(index) >= buyButtons.size()) {
        Engine::Log::Error("NewShopManager: there is no skin " + std::to_string(index) + " to buy");
        return;
    }
    const size_t n = static_cast<size_t>(index);
    id = index;
    // controlButton is empty until Start has run, hence the size check.
    if (n < controlButton.size())
        controlButton[n] = true;
    currentButton = buyButtons[n];
    ShowSkin(index);
    PlayerPrefs::SetInt(kImageKey, index);
    Engine::UI::Text* priceLabel = At(priceTexts, n);
    const int price = priceLabel != nullptr ? PanelCoinCount::ParseLabel(priceLabel->text(), "NewShopManager", warned_) : 0;
    // Only the animation starts here; it begins at oldCoin, the total Update last read from the
    // label. The lasting charge is the stored total written next.
    count.Start(price, -1);
    PanelCoinCount::SetStoredTotal(PanelCoinCount::StoredTotal() - price);
    PlayerPrefs::SetInt(Key(kButtonKeyPrefix, n), 1);
    use(index);
}

void NewShopManager::use(int index) {
    if (index < 0) {
        Engine::Log::Error("NewShopManager: there is no skin " + std::to_string(index) + " to use");
        return;
    }
    id = index;
    ShowSkin(index);
    PlayerPrefs::SetInt(kImageKey, index);
    PlayerPrefs::SetInt(Key(kUseKeyPrefix, static_cast<size_t>(index)), 1);
    for (size_t k = 0; k < useButtons.size(); ++k) {
        if (static_cast<int>(k) == index)
            continue;
        Engine::UI::Button* other = useButtons[k].Get();
        // PlayerPrefButtons shows a use button only for a bought skin, so the keys of the other
        // skins are left alone.
        if (other != nullptr && other->gameObject().ActiveSelf())
            PlayerPrefs::SetInt(Key(kUseKeyPrefix, k), 0);
    }
}

void NewShopManager::loseCoin(int value) {
    count.Start(value, -1);
}

}  // namespace Managers
