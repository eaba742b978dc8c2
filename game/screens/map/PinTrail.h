#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/screens/framework/widgets/OnOffIndicator.h"
#include "game/screens/map/LevelPinView.h"

namespace Views {

// One pin of the level map with the trail of dots that leads to it.
struct PinTrail {
    // Vertical scroll position (0 to 1) that centres this pin.
    float scroll = 0.0f;
    Engine::Handle<Engine::GameObject> highlight;
    Engine::Handle<LevelPinView> pinView;
    // In walking order.
    std::vector<Engine::Handle<OnOffIndicator>> indicators;

    static void DescribeFields(Engine::FieldTableBuilder<PinTrail>& t) {
        t.Field("scroll", &PinTrail::scroll);
        t.Field("highlight", &PinTrail::highlight);
        t.Field("pinView", &PinTrail::pinView);
        t.Field("indicators", &PinTrail::indicators);
    }
};

}  // namespace Views
