#pragma once

#include <memory>
#include <optional>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraBlendSettings.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/CameraUpdateMethod.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

// Sits on the render camera's object and shows the best virtual camera through it: in each of its updates
// (see CameraUpdateMethod) it
//   1. picks the live virtual camera with the highest priority (the latest activated wins a tie);
//   2. when that is another camera than before, makes it the active one and raises
//      cameraActivated(to, from); the change is a cut (blendComplete(to, from) follows at once) for the very
//      first camera and when the blend settings say so, otherwise a blend of position, rotation and field of
//      view starts from the picture on screen (the outgoing camera, which keeps moving while it is live, or
//      the frozen picture of a blend that was cut short);
//   3. advances a running blend by the update's time (not on the update that started it); on the update where
//      it reaches its length the incoming picture is shown, the blend ends and blendComplete(to, from) is
//      raised;
//   4. writes the picture to its object's transform and to the RenderCamera's field of view.
// Without any live camera the last picture stays.
class CameraBrain final : public Behaviour {
    ENGINE_COMPONENT(CameraBrain)

    struct BlendInfo {
        VirtualCamera* from = nullptr;  // none when it died
        VirtualCamera* to = nullptr;
        CameraBlendDefinition definition;
        float elapsedSec = 0.0f;
        float weight = 0.0f;  // of the incoming camera
    };

    CameraUpdateMethod updateMethod = CameraUpdateMethod::SmartUpdate;
    // None: every change blends EaseInOut over 2 s.
    std::shared_ptr<CameraBlendSettings> blendSettings;

    UI::UiEvent<VirtualCamera*, VirtualCamera*> cameraActivated;  // (to, from); from is none for the first
    UI::UiEvent<VirtualCamera*, VirtualCamera*> blendComplete;    // (to, from)

    static void DescribeFields(FieldTableBuilder<CameraBrain>& t);

    // The camera being shown (or blended to); none before the first update that found one.
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blend_.has_value(); }
    std::optional<BlendInfo> ActiveBlend() const;
    // The active camera, or the outgoing camera of a running blend.
    bool IsLive(const VirtualCamera& camera) const;
    // The picture of the last update.
    const CameraState& CurrentState() const { return output_; }

    // The blend for a change between two cameras.
    CameraBlendDefinition BlendBetween(const VirtualCamera* from, const VirtualCamera& to) const;

protected:
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    struct Blend {
        Handle<VirtualCamera> fromCamera;
        CameraState fromState;
        bool fromFrozen = false;  // the picture of an interrupted blend: it never moves
        CameraBlendDefinition definition;
        double elapsedSec = 0.0;
    };

    void UpdateBrain(float deltaSec);
    VirtualCamera* ChooseCamera() const;
    // False when a listener destroyed the brain.
    bool Activate(VirtualCamera& camera, VirtualCamera* previous);
    void Apply();

    Handle<VirtualCamera> active_;
    std::optional<Blend> blend_;
    CameraState output_;
    bool hasOutput_ = false;
};

}  // namespace Engine
