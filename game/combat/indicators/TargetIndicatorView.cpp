/*
 * Keeps a marker over a target, or at the nearest allowed edge when the target is out of view.
 * OnEnable computes the clamp ranges, which Place then uses in every LateUpdate. Place projects
 * the target to the screen, clamps it to the screen range, clamps it again within the parent
 * frame, and then sets the arrow and the scale. The ranges are not refreshed in between, so a
 * changed size takes effect only when ComputeLayout runs again.
 */
#include "game/combat/indicators/TargetIndicatorView.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Screen.h"
#include "framework/core/FrameworkScope.h"
#include "game/flow/services/EngineExtensions.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<TargetIndicatorView>(), true);

struct CameraCache {
    Engine::Handle<Engine::RenderCamera> camera;
};

// The edges count as inside, so a target exactly on the border hides the arrow.
bool Inside(const Engine::UI::Rect& rect, glm::vec2 point) {
    return point.x >= rect.xMin() && point.y >= rect.y && point.x <= rect.x + rect.width &&
           point.y <= rect.y + rect.height;
}

}  // namespace

void TargetIndicatorView::DescribeFields(Engine::FieldTableBuilder<TargetIndicatorView>& t) {
    t.Field("target", &TargetIndicatorView::target);
    t.Field("player", &TargetIndicatorView::player);
    t.Field("indicatorImage", &TargetIndicatorView::indicatorImage);
    t.Field("_indicatorDirectionImage", &TargetIndicatorView::_indicatorDirectionImage);
    t.Field("_indicatorText", &TargetIndicatorView::_indicatorText);
    t.Field("_indicatorImageColor", &TargetIndicatorView::_indicatorImageColor);
    t.Field("_distanceLimitScaling", &TargetIndicatorView::_distanceLimitScaling);
    t.Field("_distanceLimitDissappearing", &TargetIndicatorView::_distanceLimitDissappearing);
}

Engine::RenderCamera* TargetIndicatorView::MainCamera() {
    CameraCache& cache = CorvaneGames::Pellmark::FrameworkScope::Get<CameraCache>();
    // Main may find no camera; Place then keeps the last projected position.
    if (!cache.camera) cache.camera = Engine::Handle<Engine::RenderCamera>(Engine::RenderCamera::Main());
    return cache.camera.Get();
}

Engine::UI::RectTransform* TargetIndicatorView::_border() const {
    Engine::Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
}

void TargetIndicatorView::ShowIndicator() { gameObject().SetActive(true); }
void TargetIndicatorView::HideIndicator() { gameObject().SetActive(false); }

void TargetIndicatorView::OnEnable() { ComputeLayout(); }
void TargetIndicatorView::LateUpdate() { Place(); }

void TargetIndicatorView::ComputeLayout() {
    auto* own = gameObject().GetComponent<Engine::UI::RectTransform>();
    Engine::UI::RectTransform* frame = _border();
    const Engine::UI::Rect m = own != nullptr ? own->rect() : Engine::UI::Rect{};
    const Engine::UI::Rect f = frame != nullptr ? frame->rect() : Engine::UI::Rect{};
    const Engine::UI::Rect s = Engine::Screen::safeArea();
    // Half the marker's size is kept free at each edge so that it stays whole. A 100 x 100 marker
    // in a 1920 x 1080 area may move from (50, 50) to (1870, 1030).
    _ScreenMin = glm::vec2(m.width / 2.0f, m.height / 2.0f);
    _ScreenMax = glm::vec2(s.width - _ScreenMin.x, s.height - _ScreenMin.y);
    // Measured from the frame's centre: the same marker in an 800 x 600 frame gets (-350, -250) to
    // (350, 250).
    _RectMin = glm::vec2(m.width / 2.0f - f.width / 2.0f, m.height / 2.0f - f.height / 2.0f);
    _RectMax = glm::vec2(f.width / 2.0f - m.width / 2.0f, f.height / 2.0f - m.height / 2.0f);
}

void TargetIndicatorView::Place() {
    Engine::UI::Image* image = indicatorImage.Get();
    Engine::UI::Text* text = _indicatorText.Get();
    if (!target) {
        // Only the colours go transparent; the object stays active, so Place can show it again
        // once a target is set.
        if (image != nullptr) image->SetColor(Engine::Color{0, 0, 0, 0});
        if (text != nullptr) text->SetColor(Engine::Color{0, 0, 0, 0});
        return;
    }
    if (image != nullptr) image->SetColor(_indicatorImageColor);
    if (text != nullptr) text->SetColor(Engine::Color{1, 1, 1, 1});

    Engine::RenderCamera* camera = MainCamera();
    if (camera != nullptr) _rawPosition = EngineExtensions::WorldToScreenPointProjected(*camera, target->position());
    Engine::UI::RectTransform* frame = _border();
    if (Engine::Transform* arrow = _indicatorDirectionImage.Get())
        arrow->gameObject().SetActive(frame == nullptr || !Inside(frame->ScreenRect(), _rawPosition));

    _clampedPosition = glm::vec2(std::clamp(_rawPosition.x, _ScreenMin.x, std::max(_ScreenMin.x, _ScreenMax.x)),
                                 std::clamp(_rawPosition.y, _ScreenMin.y, std::max(_ScreenMin.y, _ScreenMax.y)));
    transform().SetPosition(glm::vec3(_clampedPosition.x, _clampedPosition.y, 0.0f));

    if (auto* own = gameObject().GetComponent<Engine::UI::RectTransform>()) {
        // Read back after SetPosition, because the second clamp works on the same point expressed
        // relative to the frame.
        const glm::vec2 anchored = own->anchoredPosition();
        // std::clamp needs low <= high. A marker 100 wide in a frame 60 wide gives 20 and -20;
        // std::max raises the upper bound to 20, which pins the marker there.
        const glm::vec2 clamped(std::clamp(anchored.x, _RectMin.x, std::max(_RectMin.x, _RectMax.x)),
                                std::clamp(anchored.y, _RectMin.y, std::max(_RectMin.y, _RectMax.y)));
        own->SetAnchoredPosition(clamped);
        if (Engine::Transform* arrow = _indicatorDirectionImage.Get()) {
            const float length = glm::length(clamped);
            // Points from the marker back to the anchor origin. At (350, 0) this is (-1, 0) and
            // the angle is 90 degrees, which turns the arrow's local up axis to the left. At the
            // origin there is no direction, so the division is avoided and the old rotation stays.
            const glm::vec2 up = length > 0.00001f ? -clamped / length : glm::vec2(0.0f);
            if (length > 0.00001f) {
                const float angle = std::atan2(-up.x, up.y);
                arrow->SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
            }
        }
    }

    // Without a player the last distance is kept; it starts at 0, which hides the marker.
    if (player) _distance = glm::length(target->position() - player->position());
    if (_distance < _distanceLimitDissappearing) {
        transform().SetLocalScale(glm::vec3(0.0f));
    } else if (_distance < _distanceLimitScaling) {
        // With the default limits of 15 and 35, a distance of 28 gives a scale of 0.8, 14 gives 0
        // and 40 gives 1. The scale drops from about 0.43 straight to 0 below 15.
        transform().SetLocalScale(glm::vec3(_distance / _distanceLimitScaling));
    } else if (_distance > _distanceLimitScaling) {
        transform().SetLocalScale(glm::vec3(1.0f));
    }
}
