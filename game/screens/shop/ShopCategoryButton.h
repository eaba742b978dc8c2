#pragma once

#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "framework/core/Event.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/economy/ShopItemCategory.h"

namespace Views {

// One of the shop's category tabs. A click on a tab that is not selected shows its selected sprite and
// announces its category through the class-wide TabSelected; the tabs' selected state follows the shop
// model's page through SetSelectedWithoutNotify.
class ShopCategoryButton : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
    ENGINE_COMPONENT(ShopCategoryButton)

public:
    Managers::AudioManager::ButtonType buttonType = Managers::AudioManager::ButtonType{};
    Models::ShopItemCategory tabPage = Models::ShopItemCategory::Arrow;
    Engine::Handle<Engine::UI::Image> buttonImage;
    std::string normalSprite;
    std::string selectedSprite;
    Engine::Handle<Engine::GameObject> CategorieTutorialPanel;
    bool selected = false;

    // (category) shared by every tab.
    static CorvaneGames::Pellmark::Event<Models::ShopItemCategory>& TabSelected();

    static void DescribeFields(Engine::FieldTableBuilder<ShopCategoryButton>& t);

    Models::ShopItemCategory Page() const { return tabPage; }
    void SetSelectedWithoutNotify(bool state);
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
};

}  // namespace Views
