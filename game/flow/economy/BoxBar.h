#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A stand-alone fill bar: points collected ease the bar towards their share of 100; a full bar shows the
// open box and starts again from empty.
class BoxBar : public Engine::Behaviour {
    ENGINE_COMPONENT(BoxBar)

public:
    // Points added when the bar starts.
    static constexpr float kStartPoints = 25.0f;

    // The bar, set when it wakes.
    static BoxBar* bar();

    Engine::Handle<Engine::UI::Image> Bar;
    Engine::Handle<Engine::GameObject> CloseBox;  // not touched
    Engine::Handle<Engine::GameObject> OpenBox;
    Engine::Handle<Engine::UI::Text> percentText;
    bool control = false;
    // Target fill, 0 to 1.
    float fill = 0.0f;
    float lerpSpeed = 1.0f;
    float value = 0.0f;
    // Points collected.
    float oldValue = 0.0f;

    static void DescribeFields(Engine::FieldTableBuilder<BoxBar>& t);

    // Adds `m` points.
    void GetValue(float m);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetOwnImageEnabled(bool enabled);
};
