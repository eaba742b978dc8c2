/*
 * Holds the layout references of the daily reward popup: the day slots, their icons, two buttons
 * and the countdown. DescribeFields lets the layout fill them by name, and the view model reads
 * them through the accessors to add listeners and repaint the days. Slots and icons are two
 * parallel lists joined only by their index, so their order must match.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/services/CountDownManager.h"
#include "game/flow/models/DailyRewardItemModel.h"
#include "game/screens/framework/views/AnimatedView.h"

namespace Views {

// The seven-day calendar popup. The content root carries the popup's audio source.
class DailyRewardView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(DailyRewardView)

public:
    // The layout's references, by field name.
    static void DescribeFields(Engine::FieldTableBuilder<DailyRewardView>& t) {
        // Adds the animated view's own fields to the table, which would otherwise hold only the
        // five below.
        Velden::Views::AnimatedView::DescribeFields(t.Base<Velden::Views::AnimatedView>());
        t.Field("dailyRewardItemsDataList", &DailyRewardView::dailyRewardItemsDataList);
        t.Field("dailyRewardImages", &DailyRewardView::dailyRewardImages);
        t.Field("closeButton", &DailyRewardView::closeButton);
        t.Field("takeRewardButton", &DailyRewardView::takeRewardButton);
        t.Field("countDownText", &DailyRewardView::countDownText);
    }

    // One slot per day, day 1 first.
    std::vector<Engine::Handle<Models::DailyRewardItemModel>> dailyRewardItemsDataList;
    // The day icons, same order.
    std::vector<Engine::Handle<Engine::UI::Image>> dailyRewardImages;
    Engine::Handle<Engine::UI::Button> closeButton;
    // The view model also pulses this button, scaling its transform and tinting its target
    // graphic.
    Engine::Handle<Engine::UI::Button> takeRewardButton;
    // Refers to a countdown component, not to a text element.
    Engine::Handle<Managers::CountDownManager> countDownText;

    // Returned by reference, without a copy. Single entries may resolve to null, so check each
    // one.
    const std::vector<Engine::Handle<Models::DailyRewardItemModel>>& DailyRewardItemDataList() const {
        return dailyRewardItemsDataList;
    }
    const std::vector<Engine::Handle<Engine::UI::Image>>& DailyRewardImages() const { return dailyRewardImages; }
    Engine::UI::Button* CloseButton() const { return closeButton.Get(); }
    Engine::UI::Button* TakeRewardButton() const { return takeRewardButton.Get(); }
    Managers::CountDownManager* CountDownText() const { return countDownText.Get(); }
};

}  // namespace Views
