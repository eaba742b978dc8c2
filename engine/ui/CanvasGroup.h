#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Settings shared by a UI subtree: its alpha, whether its controls take input (interactable) and whether it
// takes part in hit testing at all (blocksRaycasts: false lets clicks pass through to what lies below).
// A disabled group has no effect.
class CanvasGroup final : public Behaviour {
    ENGINE_COMPONENT(CanvasGroup)

    static void DescribeFields(FieldTableBuilder<CanvasGroup>& t);

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // Every enabled group on the object or an ancestor allows interaction.
    static bool AllowsInteraction(const GameObject& object);
    // Every enabled group on the object or an ancestor lets hit tests see the object.
    static bool AllowsRaycasts(const GameObject& object);
    // Product of the alphas of the enabled groups on the object and its ancestors.
    static float CombinedAlpha(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace Engine::UI
