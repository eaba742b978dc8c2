/*
 * Holds the layout references of the rating popup and hands them out as raw pointers. The field
 * table fills the handles, and the bound view model reads them; switching the texts, colouring the
 * stars and reacting to clicks all happen outside this class.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/framework/views/AnimatedView.h"

namespace Views {

// The rate-us popup: the question, the thanks, and the star buttons (star 1 first).
class RateUsView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(RateUsView)

public:
    // The layout's references, by field name.
    static void DescribeFields(Engine::FieldTableBuilder<RateUsView>& t) {
        // The base table is described as well, so the inherited references load together with the
        // ones below.
        Velden::Views::AnimatedView::DescribeFields(t.Base<Velden::Views::AnimatedView>());
        t.Field("_closeButton", &RateUsView::_closeButton);
        t.Field("_beforeEvaluationText", &RateUsView::_beforeEvaluationText);
        t.Field("_afterEvaluationText", &RateUsView::_afterEvaluationText);
        t.Field("_stars", &RateUsView::_stars);
    }

    Engine::Handle<Engine::UI::Button> _closeButton;
    Engine::Handle<Engine::UI::Text> _beforeEvaluationText;
    Engine::Handle<Engine::UI::Text> _afterEvaluationText;
    // Position carries the rating: index 0 counts as one star, so reordering this list changes
    // what a click means.
    std::vector<Engine::Handle<Engine::UI::Button>> _stars;

    Engine::UI::Button* CloseButton() const { return _closeButton.Get(); }
    Engine::UI::Text* BeforeEvaluationText() const { return _beforeEvaluationText.Get(); }
    Engine::UI::Text* AfterEvaluationText() const { return _afterEvaluationText.Get(); }
    const std::vector<Engine::Handle<Engine::UI::Button>>& Stars() const { return _stars; }
};

}  // namespace Views
