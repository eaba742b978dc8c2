/*
 * Picks one random sprite name from the list filled through the field table and puts it on the
 * Image of the same object when the component wakes.
 */
#include "game/flow/services/SlideLoadingControl.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"

namespace Controls {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<SlideLoadingControl>(), true);

}  // namespace

void SlideLoadingControl::DescribeFields(Engine::FieldTableBuilder<SlideLoadingControl>& t) {
    t.Field("slideImgs", &SlideLoadingControl::slideImgs);
}

void SlideLoadingControl::Awake() {
    auto* image = GetComponent<Engine::UI::Image>();
    // The empty test also protects the index below, since an empty list has no element to pick.
    if (image == nullptr || slideImgs.empty()) {
        Engine::Log::Warning("SlideLoadingControl: no image or no pictures; the loading screen keeps its picture");
        return;
    }
    image->SetSprite(slideImgs[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(slideImgs.size())))]);
}

}  // namespace Controls
