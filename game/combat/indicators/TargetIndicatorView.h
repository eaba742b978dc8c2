#pragma once

#include <glm/vec2.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/camera/RenderCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Color.h"

// An edge-of-screen pointer: a marker that tracks a target on screen, stays inside the safe area and its
// frame (its parent) when the target is off screen, turns an arrow towards it, and shrinks and vanishes as
// the player gets close.
class TargetIndicatorView : public Engine::Behaviour {
    ENGINE_COMPONENT(TargetIndicatorView)

public:
    Engine::Handle<Engine::Transform> target;
    Engine::Handle<Engine::Transform> player;
    Engine::Handle<Engine::UI::Image> indicatorImage;
    Engine::Handle<Engine::Transform> _indicatorDirectionImage;
    Engine::Handle<Engine::UI::Text> _indicatorText;
    Engine::Color _indicatorImageColor = Engine::Color::kWhite;
    glm::vec2 _ScreenMin{0.0f};
    glm::vec2 _ScreenMax{0.0f};
    glm::vec2 _RectMin{0.0f};
    glm::vec2 _RectMax{0.0f};
    float _distance = 0.0f;
    float _distanceLimitScaling = 35.0f;
    float _distanceLimitDissappearing = 15.0f;
    glm::vec2 _rawPosition{0.0f};
    glm::vec2 _clampedPosition{0.0f};

    static void DescribeFields(Engine::FieldTableBuilder<TargetIndicatorView>& t);

    // The main camera, cached on first use and looked up again when gone.
    static Engine::RenderCamera* MainCamera();
    // The frame's (parent's) UI rectangle; none without one.
    Engine::UI::RectTransform* _border() const;
    void ShowIndicator();
    void HideIndicator();
    // The clamp ranges from the marker's, the frame's and the safe area's sizes.
    void ComputeLayout();
    // Places the marker for this frame.
    void Place();

protected:
    void OnEnable() override;
    void LateUpdate() override;
};
