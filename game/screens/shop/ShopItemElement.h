#pragma once

#include <memory>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/flow/economy/LockShopItemwAdsModel.h"
#include "game/flow/economy/ShopItemModel.h"
#include "game/screens/shop/ItemElement.h"

namespace Views {

// One page of the shop: an entry's picture, its rewarded-video badge (videos needed, videos watched) and the
// owned mark.
class ShopItemElement : public ItemElement {
    ENGINE_COMPONENT(ShopItemElement)

public:
    Engine::Handle<Engine::GameObject> rewardObj;
    Engine::Handle<Engine::UI::RichText> sValueCount;
    Engine::Handle<Engine::UI::RichText> dValueCount;
    Engine::Handle<Engine::UI::Image> check;

    static void DescribeFields(Engine::FieldTableBuilder<ShopItemElement>& t);

    // The entry last shown by Set.
    const std::shared_ptr<Models::ShopItemModel>& Model() const { return model_; }
    void SetModel(std::shared_ptr<Models::ShopItemModel> entry) { model_ = std::move(entry); }

    // An offered entry.
    void Set(const std::shared_ptr<Models::ShopItemModel>& entry);
    // An entry still locked behind its chain step: the step's picture, no badge.
    void SetLock(const std::shared_ptr<Models::ShopItemModel>& entry, const Models::LockShopItemwAdsModel& link);

private:
    std::shared_ptr<Models::ShopItemModel> model_;
};

}  // namespace Views
