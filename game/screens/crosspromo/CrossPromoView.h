/*
 * Holds the layout references of three promotion slots and hands them out as plain pointers.
 * DescribeFields ties each handle to a field name, so that the layout can fill it, and the
 * accessors then resolve the handles on request. The class makes no decisions of its own: showing,
 * hiding and reacting to taps are left to the code that reads it.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/framework/views/AnimatedView.h"

namespace Views {

// The three promotion slots: the level map's small slot, the victory popup's small slot and large panel.
class CrossPromoView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(CrossPromoView)

public:
    // The layout's references, by field name.
    static void DescribeFields(Engine::FieldTableBuilder<CrossPromoView>& t) {
        // The base view describes its own fields through the table's base part; without this call
        // they would be missing from this type's table.
        Velden::Views::AnimatedView::DescribeFields(t.Base<Velden::Views::AnimatedView>());
        // The strings are the names by which the layout finds the fields, so a renamed string must
        // be changed in the layout too.
        t.Field("promoSmallWinImage", &CrossPromoView::promoSmallWinImage);
        t.Field("promoLargeWinImage", &CrossPromoView::promoLargeWinImage);
        t.Field("promoSmallMapImage", &CrossPromoView::promoSmallMapImage);
        t.Field("promoSmallWinButton", &CrossPromoView::promoSmallWinButton);
        t.Field("promoLargeWinButton", &CrossPromoView::promoLargeWinButton);
        t.Field("promoSmallMapButton", &CrossPromoView::promoSmallMapButton);
        t.Field("promoLargeWinCloseButton", &CrossPromoView::promoLargeWinCloseButton);
        t.Field("contentSmallWin", &CrossPromoView::contentSmallWin);
        t.Field("contentLargeWin", &CrossPromoView::contentLargeWin);
        t.Field("contentSmallMap", &CrossPromoView::contentSmallMap);
    }

    Engine::Handle<Engine::UI::Image> promoSmallWinImage;
    Engine::Handle<Engine::UI::Image> promoLargeWinImage;
    Engine::Handle<Engine::UI::Image> promoSmallMapImage;
    Engine::Handle<Engine::UI::Button> promoSmallWinButton;
    Engine::Handle<Engine::UI::Button> promoLargeWinButton;
    Engine::Handle<Engine::UI::Button> promoSmallMapButton;
    // Of the three slots only the large panel has a close button.
    Engine::Handle<Engine::UI::Button> promoLargeWinCloseButton;
    // One content object per slot, kept apart from the image and button so that a slot can be
    // switched on or off as a whole.
    Engine::Handle<Engine::GameObject> contentSmallWin;
    Engine::Handle<Engine::GameObject> contentLargeWin;
    Engine::Handle<Engine::GameObject> contentSmallMap;

    // The accessors resolve their handle on every call and give null for an unset one, so check
    // the result before use.
    Engine::UI::Image* PromoSmallWinImage() const { return promoSmallWinImage.Get(); }
    Engine::UI::Image* PromoLargeWinImage() const { return promoLargeWinImage.Get(); }
    Engine::UI::Image* PromoSmallMapImage() const { return promoSmallMapImage.Get(); }
    Engine::UI::Button* PromoSmallWinButton() const { return promoSmallWinButton.Get(); }
    Engine::UI::Button* PromoLargeWinButton() const { return promoLargeWinButton.Get(); }
    Engine::UI::Button* PromoSmallMapButton() const { return promoSmallMapButton.Get(); }
    Engine::UI::Button* PromoLargeWinCloseButton() const { return promoLargeWinCloseButton.Get(); }
    Engine::GameObject* ContentSmallWin() const { return contentSmallWin.Get(); }
    Engine::GameObject* ContentLargeWin() const { return contentLargeWin.Get(); }
    Engine::GameObject* ContenSmallMap() const { return contentSmallMap.Get(); }
};

}  // namespace Views
