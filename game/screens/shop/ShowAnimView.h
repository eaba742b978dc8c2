#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/screens/framework/views/AnimatedView.h"

namespace Views {

// The small store-feature popup over the shop's feature canvas.
class ShowAnimView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(ShowAnimView)

public:
    Engine::Handle<Engine::UI::Button> closeButton;

    static void DescribeFields(Engine::FieldTableBuilder<ShowAnimView>& t);

    Engine::UI::Button* CloseButton() const { return closeButton.Get(); }
};

}  // namespace Views
