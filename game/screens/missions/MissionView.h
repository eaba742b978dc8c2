/*
 * Holds the widget handles of the missions popup and gives them out as raw pointers, with no game
 * logic of its own. DescribeFields ties each button and text handle to a field name of the layout,
 * and the accessors turn a handle into a pointer. MissionViewModel works through those accessors:
 * it hooks the buttons, writes the texts, and listens to the string table to rebuild its reward
 * labels when the table changes.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include <string>

#include "engine/core/Handle.h"
#include "engine/localization/LocalizedStringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/framework/views/AnimatedView.h"

namespace Views {

// The missions popup: three missions, each with a plain and a rewarded-video claim, progress, goal and the
// coins of its current step. m_StringTable is the localized table the labels come from.
class MissionView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(MissionView)

public:
    // The layout's references, by field name.
    static void DescribeFields(Engine::FieldTableBuilder<MissionView>& t) {
        // Adds the base view's own entries to the same table; without this call the table would
        // hold just the fields listed below.
        Velden::Views::AnimatedView::DescribeFields(t.Base<Velden::Views::AnimatedView>());
        t.Field("closeButton", &MissionView::closeButton);
        t.Field("deadButton", &MissionView::deadButton);
        t.Field("headShotButton", &MissionView::headShotButton);
        t.Field("explosionButton", &MissionView::explosionButton);
        t.Field("adDeadButton", &MissionView::adDeadButton);
        t.Field("adHeadShotButton", &MissionView::adHeadShotButton);
        t.Field("adExplosionButton", &MissionView::adExplosionButton);
        t.Field("deadCurrentValue", &MissionView::deadCurrentValue);
        t.Field("deadMaxValue", &MissionView::deadMaxValue);
        t.Field("headShotCurrentValue", &MissionView::headShotCurrentValue);
        t.Field("headShotMaxValue", &MissionView::headShotMaxValue);
        t.Field("explosionCurrentValue", &MissionView::explosionCurrentValue);
        t.Field("explosionMaxValue", &MissionView::explosionMaxValue);
        t.Field("rewardDeadValue", &MissionView::rewardDeadValue);
        t.Field("rewardHeadValue", &MissionView::rewardHeadValue);
        t.Field("rewardExplosionValue", &MissionView::rewardExplosionValue);
    }

    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::UI::Button> deadButton;
    Engine::Handle<Engine::UI::Button> headShotButton;
    Engine::Handle<Engine::UI::Button> explosionButton;
    // The three ad buttons share their mission's readiness with the plain ones: GetAllValue
    // switches both from the same progress and goal comparison.
    Engine::Handle<Engine::UI::Button> adDeadButton;
    Engine::Handle<Engine::UI::Button> adHeadShotButton;
    Engine::Handle<Engine::UI::Button> adExplosionButton;
    Engine::Handle<Engine::UI::Text> deadCurrentValue;
    Engine::Handle<Engine::UI::Text> deadMaxValue;
    Engine::Handle<Engine::UI::Text> headShotCurrentValue;
    Engine::Handle<Engine::UI::Text> headShotMaxValue;
    Engine::Handle<Engine::UI::Text> explosionCurrentValue;
    Engine::Handle<Engine::UI::Text> explosionMaxValue;
    // Shows "+" and the coin label of the mission's current step, for example "+1.5K " followed by
    // the localized coin word.
    Engine::Handle<Engine::UI::Text> rewardDeadValue;
    Engine::Handle<Engine::UI::Text> rewardHeadValue;
    Engine::Handle<Engine::UI::Text> rewardExplosionValue;
    Engine::LocalizedStringTable m_StringTable;

    // The accessors pass on what the handle yields, so callers test the pointer for null before
    // they use it.
    Engine::UI::Button* CloseButton() const { return closeButton.Get(); }
    Engine::UI::Button* DeadButton() const { return deadButton.Get(); }
    Engine::UI::Button* HeadShotButton() const { return headShotButton.Get(); }
    Engine::UI::Button* ExplosionButton() const { return explosionButton.Get(); }
    Engine::UI::Button* AdDeadButton() const { return adDeadButton.Get(); }
    Engine::UI::Button* AdHeadShotButton() const { return adHeadShotButton.Get(); }
    // The view model calls this accessor by exactly this spelling in Bind, Unbind and GetAllValue,
    // so a rename has to cover those calls too.
    Engine::UI::Button* AdxplosionButton() const { return adExplosionButton.Get(); }
    Engine::UI::Text* DeadCurrentValue() const { return deadCurrentValue.Get(); }
    Engine::UI::Text* DeadMaxValue() const { return deadMaxValue.Get(); }
    Engine::UI::Text* HeadShotCurrentValue() const { return headShotCurrentValue.Get(); }
    Engine::UI::Text* HeadShotMaxValue() const { return headShotMaxValue.Get(); }
    Engine::UI::Text* ExplosionCurrentValue() const { return explosionCurrentValue.Get(); }
    Engine::UI::Text* ExplosionMaxValue() const { return explosionMaxValue.Get(); }
    Engine::UI::Text* RewardDeadValue() const { return rewardDeadValue.Get(); }
    Engine::UI::Text* RewardHeadValue() const { return rewardHeadValue.Get(); }
    Engine::UI::Text* RewardExplosionValue() const { return rewardExplosionValue.Get(); }
    // Returns a reference to the view's own table, because a listener has to be removed from the
    // same object it was added to.
    Engine::LocalizedStringTable& MStringTable() { return m_StringTable; }
};

}  // namespace Views
