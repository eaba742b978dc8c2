#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

// Implemented by components that take clicks (Button, Toggle, and game widgets). The event system calls
// OnPointerClick on every enabled handler of the object that receives a click.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
