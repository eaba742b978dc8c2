#pragma once

#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class GameObject;
}

namespace Views {

// A button with a lock state: a click runs onClick only while it is interactable; while locked its
// darkening decorations (blackens) show, while interactable its lightening ones (lightens).
class CustomButtonElement final : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
    ENGINE_COMPONENT(CustomButtonElement)

    Engine::UI::UiEvent<> onClick;
    std::vector<Engine::Handle<Engine::GameObject>> blackens;
    std::vector<Engine::Handle<Engine::GameObject>> lightens;

    // "blackens", "lightens" (object lists).
    static void DescribeFields(Engine::FieldTableBuilder<CustomButtonElement>& t);

    // Starts true (not stored in assets).
    bool Interactable() const { return interactable_; }
    // Nothing when `state` is the current one; otherwise stores it and shows the matching decorations.
    void SetInteractable(bool state);

    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

private:
    bool interactable_ = true;
};

}  // namespace Views
