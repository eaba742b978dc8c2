#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
}

namespace Views {

// One dot of a paged scroller: its indicator shows while its page is the current one.
class PageIndicatorElement final : public Engine::Behaviour {
    ENGINE_COMPONENT(PageIndicatorElement)

    Engine::Handle<Engine::GameObject> indicator;

    // "indicator" (object).
    static void DescribeFields(Engine::FieldTableBuilder<PageIndicatorElement>& t);

    void SetState(bool state);
};

}  // namespace Views
