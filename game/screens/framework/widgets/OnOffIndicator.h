#pragma once

#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace Views {

// A two-sprite indicator: its image shows the passed sprite while the state is true, the not-passed sprite
// otherwise. Writing the state always refreshes the sprite; on creation the sprite follows the stored state.
class OnOffIndicator : public Engine::Behaviour {
    ENGINE_COMPONENT(OnOffIndicator)

    // "state", "image", "notPassed", "passed".
    static void DescribeFields(Engine::FieldTableBuilder<OnOffIndicator>& t);

    bool State() const { return state_; }
    void SetState(bool state);
    const std::string& Passed() const { return passed_; }
    void SetPassed(std::string sprite) { passed_ = std::move(sprite); }
    const std::string& NotPassed() const { return notPassed_; }
    void SetNotPassed(std::string sprite) { notPassed_ = std::move(sprite); }
    Engine::UI::Image* Image() const { return image_.Get(); }
    void SetImage(Engine::UI::Image* image);

protected:
    void Awake() override;

private:
    void Refresh();

    bool state_ = false;
    Engine::Handle<Engine::UI::Image> image_;
    std::string notPassed_;
    std::string passed_;
};

}  // namespace Views
