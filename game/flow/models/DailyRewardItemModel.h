/*
 * Defines the component that ties one day's gift data to the widgets showing it, and an empty
 * marker component. The field table lists the slot's members by name, and the getters turn each
 * widget handle into a plain pointer.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/models/DailyRewardItemData.h"

namespace Models {

// One day slot of the daily-reward screen.
class DailyRewardItemModel : public Engine::Behaviour {
    ENGINE_COMPONENT(DailyRewardItemModel)

public:
    // The Models:: prefix is needed because the getter below has the same name as the type and
    // hides it inside this class.
    std::shared_ptr<Models::DailyRewardItemData> dailyRewardItemData;
    // The taken mark.
    Engine::Handle<Engine::UI::Image> okImage;
    // The item's title or "+" and the coins.
    Engine::Handle<Engine::UI::Text> infoText;
    // Optional item picture.
    Engine::Handle<Engine::UI::Image> thumbail;
    Engine::Handle<Engine::GameObject> glowFXObject;

    // The keys are plain strings, so renaming a member does not rename its key.
    static void DescribeFields(Engine::FieldTableBuilder<DailyRewardItemModel>& t) {
        t.Field("dailyRewardItemData", &DailyRewardItemModel::dailyRewardItemData);
        t.Field("okImage", &DailyRewardItemModel::okImage);
        t.Field("infoText", &DailyRewardItemModel::infoText);
        t.Field("thumbail", &DailyRewardItemModel::thumbail);
        t.Field("glowFXObject", &DailyRewardItemModel::glowFXObject);
    }

    const std::shared_ptr<Models::DailyRewardItemData>& DailyRewardItemData() const { return dailyRewardItemData; }
    // The pointer can be null when the handle is empty, so test it before use.
    Engine::UI::Image* OkImage() const { return okImage.Get(); }
    Engine::UI::Text* InfoText() const { return infoText.Get(); }
    Engine::UI::Image* Thumbail() const { return thumbail.Get(); }
    Engine::GameObject* GlowFXObject() const { return glowFXObject.Get(); }
};

// A marker component without behaviour.
class DailyCoinItemData : public Engine::Behaviour {
    ENGINE_COMPONENT(DailyCoinItemData)
};

}  // namespace Models
