/*
 * Stores an on/off state and pushes the matching sprite to the image, both when the state is
 * written and on Awake.
 */
#include "game/screens/framework/widgets/OnOffIndicator.h"

#include "engine/ui/Image.h"

namespace Views {

void OnOffIndicator::DescribeFields(Engine::FieldTableBuilder<OnOffIndicator>& t) {
    t.Field("state", &OnOffIndicator::state_);
    t.Field("image", &OnOffIndicator::image_);
    t.Field("notPassed", &OnOffIndicator::notPassed_);
    t.Field("passed", &OnOffIndicator::passed_);
}

void OnOffIndicator::SetState(bool state) {
    state_ = state;
    Refresh();
}

void OnOffIndicator::SetImage(Engine::UI::Image* image) {
    // Only swaps the handle: the new image keeps its own sprite until the next SetState or Awake.
    image_ = Engine::Handle<Engine::UI::Image>(image);
}

void OnOffIndicator::Awake() {
    Refresh();
}

void OnOffIndicator::Refresh() {
    // Without an image the state is still stored.
    if (Engine::UI::Image* image = image_.Get()) {
        image->SetSprite(state_ ? passed_ : notPassed_);
    }
}

}  // namespace Views
