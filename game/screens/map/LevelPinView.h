/*
 * Declares a map pin as an on/off indicator with extra parts, so that one component carries the
 * level's won state, text and markers. The extra parts are optional handles, and the methods skip
 * those that are not set.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/screens/framework/widgets/OnOffIndicator.h"

namespace Views {

// A level pin on the map; its State shows the level as won.
class LevelPinView : public OnOffIndicator {
    ENGINE_COMPONENT(LevelPinView)

public:
    Engine::Handle<Engine::UI::Text> levelTextView;
    Engine::Handle<Engine::GameObject> lootBoxIndicator;
    // An indicator of its own, separate from the pin's inherited state: here on means the loot box
    // was collected.
    Engine::Handle<OnOffIndicator> lootBoxIcon;
    Engine::Handle<Engine::GameObject> difficultyIndicator;

    static void DescribeFields(Engine::FieldTableBuilder<LevelPinView>& t) {
        // Brings in the inherited state, image and sprite fields, which the pin needs to show
        // whether its level is won.
        OnOffIndicator::DescribeFields(t.Base<OnOffIndicator>());
        t.Field("levelTextView", &LevelPinView::levelTextView);
        t.Field("lootBoxIndicator", &LevelPinView::lootBoxIndicator);
        t.Field("lootBoxIcon", &LevelPinView::lootBoxIcon);
        t.Field("difficultyIndicator", &LevelPinView::difficultyIndicator);
    }

    std::string PinText() const;
    void SetPinText(const std::string& text);
    void SetLootBoxLevel(bool isLootBoxLevel, bool collected);
    void SetDifficultLevel();

protected:
    // Hides the loot-box and difficulty markers so that a pin used again does not start with old
    // ones; the text and won state are kept.
    void OnDisable() override;
};

}  // namespace Views
