/*
 * Each update chooses the best camera, activates it if it differs from the last one, then writes
 * its state or a blended one to the transform and lens. active_ holds the camera being shown,
 * blend_ is set only while a blend with a length above zero runs, and output_ keeps the last
 * picture so that a blend can start from it. Event listeners may destroy cameras or the brain
 * itself, so handles are checked again after the events of an activation.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/RenderCamera.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<CameraBrain>(), true);

// Blend time accumulates frame by frame; a sum that lands a hair short of the length still ends the blend.
constexpr double kBlendEndTolerance = 1e-6;

}  // namespace

void CameraBrain::DescribeFields(FieldTableBuilder<CameraBrain>& t) {
    t.Field("updateMethod", &CameraBrain::updateMethod);
    t.Field("blendSettings", &CameraBrain::blendSettings);
}

std::optional<CameraBrain::BlendInfo> CameraBrain::ActiveBlend() const {
    if (!blend_) {
        return std::nullopt;
    }
    BlendInfo info;
    info.from = blend_->fromCamera.Get();
    info.to = active_.Get();
    info.definition = blend_->definition;
    info.elapsedSec = static_cast<float>(blend_->elapsedSec);
    // The division is sound because Activate stores a blend only when IsCut is false, which means
    // timeSec is above 0.
    info.weight =
        blend_->definition.Weight(static_cast<float>(blend_->elapsedSec / blend_->definition.timeSec));
    return info;
}

bool CameraBrain::IsLive(const VirtualCamera& camera) const {
    return active_.Get() == &camera || (blend_ && blend_->fromCamera.Get() == &camera);
}

CameraBlendDefinition CameraBrain::BlendBetween(const VirtualCamera* from, const VirtualCamera& to) const {
    if (from == nullptr) {
        return CameraBlendDefinition{CameraBlendStyle::Cut, 0.0f};
    }
    if (blendSettings == nullptr) {
        return CameraBlendDefinition{};
    }
    return blendSettings->Find(from->gameObject().Name(), to.gameObject().Name());
}

void CameraBrain::FixedUpdate() {
    if (updateMethod == CameraUpdateMethod::FixedUpdate) {
        UpdateBrain(Time::DeltaTime());
    }
}

void CameraBrain::LateUpdate() {
    // Testing for "not FixedUpdate" covers both LateUpdate and SmartUpdate, so a brain updates
    // from just one of the two callbacks.
    if (updateMethod != CameraUpdateMethod::FixedUpdate) {
        UpdateBrain(Time::DeltaTime());
    }
}

VirtualCamera* CameraBrain::ChooseCamera() const {
    Runtime* runtime = OwnerRuntime();
    VirtualCameraRegistry* registry =
        runtime == nullptr ? nullptr : runtime->FindService<VirtualCameraRegistry>();
    if (registry == nullptr) {
        return nullptr;
    }
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : registry->LiveCameras()) {
        // With priorities 10, 10 and 5 and stamps 3, 7 and 9, the second camera wins: the stamp
        // counts only between equal priorities.
        if (best == nullptr || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->ActivationStamp() > best->ActivationStamp())) {
            best = camera;
        }
    }
    return best;
}

bool CameraBrain::Activate(VirtualCamera& camera, VirtualCamera* previous) {
    // A camera destroyed while it was shown leaves its picture to blend from, under no name.
    const bool previousDied = previous == nullptr && active_.InstanceId() != 0;
    CameraBlendDefinition definition = BlendBetween(previous, camera);
    // BlendBetween answers a missing camera with a cut, which is right for a first camera but not
    // for one that died on screen, so the settings are asked again.
    if (previousDied) {
        definition = blendSettings != nullptr ? blendSettings->Find("", camera.gameObject().Name())
                                              : CameraBlendDefinition{};
    }
    // Without a picture written yet there is nothing to blend from. This also covers a first
    // camera that a listener destroyed before it was shown.
    if (!hasOutput_) {
        definition = CameraBlendDefinition{CameraBlendStyle::Cut, 0.0f};
    }
    if (definition.IsCut()) {
        blend_.reset();
    } else {
        Blend blend;
        blend.fromCamera = previous;
        blend.definition = definition;
        // blend_ is still the interrupted blend here, so this test must come before it is
        // replaced. Starting from output_ avoids a jump, as the picture on screen lies between two
        // cameras.
        if (blend_ || previousDied) {
            blend.fromState = output_;
            blend.fromFrozen = true;
        } else {
            blend.fromState = previous != nullptr ? previous->State() : output_;
        }
        blend_ = blend;
    }
    // The new camera is active and its state fresh before the events, so listeners see it through
    // ActiveVirtualCamera. output_ still holds the old picture until UpdateBrain goes on.
    active_ = &camera;
    camera.UpdateCameraState();

    // The handle turns empty if a listener destroys the brain; after that no member may be
    // touched, and the caller must return too.
    Handle<CameraBrain> self(this);
    cameraActivated.Invoke(&camera, previous);
    if (!self) {
        return false;
    }
    if (definition.IsCut()) {
        blendComplete.Invoke(&camera, previous);
        if (!self) {
            return false;
        }
    }
    return true;
}

void CameraBrain::UpdateBrain(float deltaSec) {
    bool started = false;
    VirtualCamera* best = ChooseCamera();
    VirtualCamera* previous = active_.Get();
    if (best == nullptr) {
        // With the handle dropped, the next camera found has no predecessor, so it comes in as a
        // cut.
        active_.Reset();
        blend_.reset();
        return;
    }
    if (best != previous) {
        if (!Activate(*best, previous)) {
            return;
        }
        started = true;
    }

    // Read again from the handle, because a listener in Activate may have destroyed the camera
    // just chosen.
    VirtualCamera* live = active_.Get();
    if (live == nullptr) {
        return;
    }
    // Activate has already updated the state of a camera that started in this update.
    if (!started) {
        live->UpdateCameraState();
    }
    const CameraState& target = live->State();
    if (!blend_) {
        output_ = target;
        hasOutput_ = true;
        Apply();
        return;
    }

    Blend& blend = *blend_;
    // An outgoing camera that is gone or no longer live is skipped, so the blend goes on from its
    // last copied state.
    if (!blend.fromFrozen) {
        if (VirtualCamera* from = blend.fromCamera.Get(); from != nullptr && from->IsLive()) {
            from->UpdateCameraState();
            blend.fromState = from->State();
        }
    }
    // The starting update keeps elapsedSec at 0 and so shows the outgoing picture. A 2 s blend at
    // 0.5 s per update then ends on the fourth update after it.
    if (!started) {
        blend.elapsedSec += deltaSec;
    }
    if (blend.elapsedSec + kBlendEndTolerance >= blend.definition.timeSec) {
        // Taken before the reset, which destroys the object that blend refers to. The event comes
        // last, so nothing here is used after a listener has run.
        VirtualCamera* from = blend.fromCamera.Get();
        blend_.reset();
        output_ = target;
        hasOutput_ = true;
        Apply();
        blendComplete.Invoke(live, from);
        return;
    }
    output_ = CameraState::Lerp(
        blend.fromState, target,
        blend.definition.Weight(static_cast<float>(blend.elapsedSec / blend.definition.timeSec)));
    hasOutput_ = true;
    Apply();
}

void CameraBrain::Apply() {
    transform().SetPositionAndRotation(output_.position, output_.rotation);
    if (RenderCamera* camera = GetComponent<RenderCamera>(); camera != nullptr) {
        camera->fieldOfView = output_.fieldOfView;
    }
}

}  // namespace Engine
