/*
 * Collects points and eases an image's fill towards them frame by frame until it counts as full,
 * then shows the open box and empties the bar. GetValue sets a new target and raises control;
 * Update works while control is up and lowers it once the bar is full, so the bar then rests until
 * the next GetValue. The current bar sits in a slot of the framework scope, filled in Awake and
 * released in OnDestroy.
 */
#include "game/flow/economy/BoxBar.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/util/Format.h"
#include "framework/core/FrameworkScope.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<BoxBar>(), true);

// The fill from which the bar counts as full.
constexpr float kFullFill = 0.99f;

struct BoxBarSlot {
    Engine::Handle<BoxBar> bar;
};

void SetShown(Engine::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

}  // namespace

BoxBar* BoxBar::bar() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<BoxBarSlot>().bar.Get();
}

void BoxBar::DescribeFields(Engine::FieldTableBuilder<BoxBar>& t) {
    t.Field("Bar", &BoxBar::Bar);
    t.Field("CloseBox", &BoxBar::CloseBox);
    t.Field("OpenBox", &BoxBar::OpenBox);
    t.Field("percentText", &BoxBar::percentText);
    t.Field("lerpSpeed", &BoxBar::lerpSpeed);
}

void BoxBar::Awake() {
    CorvaneGames::Pellmark::FrameworkScope::Get<BoxBarSlot>().bar = Engine::Handle<BoxBar>(this);
}

void BoxBar::OnDestroy() {
    BoxBarSlot& slot = CorvaneGames::Pellmark::FrameworkScope::Get<BoxBarSlot>();
    // Another bar may have taken the slot since, so a bar being destroyed clears it just when the
    // slot still holds that same bar.
    if (slot.bar.Get() == this)
        slot.bar.Reset();
}

void BoxBar::Start() {
    GetValue(kStartPoints);
}

void BoxBar::SetOwnImageEnabled(bool enabled) {
    if (auto* image = gameObject().GetComponent<Engine::UI::Image>())
        image->SetEnabled(enabled);
}

void BoxBar::GetValue(float m) {
    if (Engine::UI::Text* percent = percentText.Get())
        percent->gameObject().SetActive(true);
    SetShown(OpenBox.Get(), false);
    value = m;
    SetOwnImageEnabled(true);
    control = true;
    // Points add up across calls: 25 at the start and 40 later make 65, a target fill of 0.65.
    oldValue += m;
    fill = oldValue / 100.0f;
}

void BoxBar::Update() {
    if (!control)
        return;
    Engine::UI::Image* image = Bar.Get();
    Engine::UI::Text* percent = percentText.Get();
    const float current = image != nullptr ? image->fillAmount() : 0.0f;
    if (percent != nullptr)
        percent->SetText("%" + Engine::ToString(current * 100.0f, "F0"));
    if (image == nullptr)
        return;
    if (current != fill) {
        // Covers a share of the remaining gap: a 0.02 s frame at speed 1 takes the fill from 0 to
        // 0.005 when the target is 0.25. The clamp keeps a long frame from overshooting.
        const float step = std::clamp(Engine::Time::DeltaTime() * lerpSpeed, 0.0f, 1.0f);
        image->SetFillAmount(current + (fill - current) * step);
        if (percent != nullptr)
            percent->gameObject().SetActive(true);
    } else {
        image->SetFillAmount(fill);
    }
    // Each step leaves part of the gap, so the fill may never land exactly on 1; the threshold
    // ends the approach. Points beyond 100 are dropped by the reset, not carried over.
    if (image->fillAmount() >= kFullFill) {
        if (percent != nullptr)
            percent->gameObject().SetActive(false);
        oldValue = 0.0f;
        fill = 0.0f;
        image->SetFillAmount(0.0f);
        SetOwnImageEnabled(false);
        SetShown(OpenBox.Get(), true);
        control = false;
    }
}
