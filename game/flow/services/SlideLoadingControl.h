#pragma once

#include <string>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace Controls {

// Shows one of the loading screen's pictures, chosen anew at every launch, on the image of its object.
class SlideLoadingControl : public Engine::Behaviour {
    ENGINE_COMPONENT(SlideLoadingControl)

public:
    // Sprite names of the pictures.
    std::vector<std::string> slideImgs;

    static void DescribeFields(Engine::FieldTableBuilder<SlideLoadingControl>& t);

protected:
    void Awake() override;
};

}  // namespace Controls
