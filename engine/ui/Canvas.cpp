/*
 * Places root canvases on the screen and finds which canvas decides the draw order of a nested
 * one. Both rest on ParentCanvas, which is looked up afresh each time, so reparenting needs no
 * cache update.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterUiTypes(), true);

// The search starts at the parent object; starting at the canvas's own object would find the
// canvas itself.
const Canvas* ParentCanvas(const Canvas& canvas) {
    const Transform* parent = canvas.transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponentInParent<Canvas>(true) : nullptr;
}

}  // namespace

void Canvas::DescribeFields(FieldTableBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::OnEnable() {
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) {
        return;
    }
    const RectTransform::Placement placement = RectTransform::PlacementOf(gameObject());
    transform().SetPosition({placement.pivotOnScreen.x, placement.pivotOnScreen.y, 0.0f});
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    while (const Canvas* parent = ParentCanvas(*root)) {
        root = const_cast<Canvas*>(parent);
    }
    return root;
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    // With no override, a nested canvas of order 5 under a root of order 2 sorts with 2. The walk
    // ends at the root even if that does not override.
    while (!canvas->overrideSorting) {
        const Canvas* parent = ParentCanvas(*canvas);
        if (parent == nullptr) {
            break;
        }
        canvas = parent;
    }
    return *canvas;
}

}  // namespace Engine::UI
