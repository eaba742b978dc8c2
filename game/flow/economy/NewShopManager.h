#pragma once

#include <string>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/economy/PanelCoinCount.h"

namespace Managers {

// A stand-alone skin shop: sells pictures for the panels' own coin count ("totalCoinKey"). Bought skins are
// kept under "buttonKey_" + index, the skin in use under "imageKey" and "useKey_" + index.
class NewShopManager : public Engine::Behaviour {
    ENGINE_COMPONENT(NewShopManager)

public:
    static constexpr const char* kImageKey = "imageKey";
    static constexpr const char* kButtonKeyPrefix = "buttonKey_";
    static constexpr const char* kUseKeyPrefix = "useKey_";

    Engine::Handle<Engine::UI::Image> mainCustomImage;
    Engine::Handle<Engine::UI::Text> totalCoin;
    std::vector<Engine::Handle<Engine::UI::Image>> customImages;
    std::vector<Engine::Handle<Engine::UI::Button>> buyButtons;
    std::vector<Engine::Handle<Engine::UI::Button>> useButtons;
    std::vector<Engine::Handle<Engine::UI::Text>> priceTexts;
    // Bought since the panel started, one per buy button.
    std::vector<bool> controlButton;
    Engine::Handle<Engine::UI::Button> currentButton;
    int id = -1;
    PanelCoinCount count;

    static void DescribeFields(Engine::FieldTableBuilder<NewShopManager>& t);

    void buy(int index);
    void use(int index);
    // Starts a count of `value` on the shown total only (subtracted).
    void loseCoin(int value);
    // Buy and use buttons from the stored keys.
    void PlayerPrefButtons();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowSkin(int index);
    int ShownTotal();
    bool warned_ = false;
};

}  // namespace Managers
