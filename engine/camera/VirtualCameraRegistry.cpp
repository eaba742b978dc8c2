/*
 * Keeps handles to the registered cameras in activation order and hands out increasing stamps.
 */
#include "engine/camera/VirtualCameraRegistry.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"

namespace Engine {

uint64_t VirtualCameraRegistry::Register(VirtualCamera& camera) {
    // Removing first prevents a duplicate and moves a re-registered camera to the end, in line
    // with its new stamp.
    Unregister(camera);
    cameras_.emplace_back(&camera);
    return nextStamp_++;
}

void VirtualCameraRegistry::Unregister(VirtualCamera& camera) {
    std::erase_if(cameras_, [&camera](const Handle<VirtualCamera>& handle) {
        // Handles that no longer resolve are swept out on the same pass.
        return !handle || handle.Get() == &camera;
    });
}

std::vector<VirtualCamera*> VirtualCameraRegistry::LiveCameras() const {
    std::vector<VirtualCamera*> live;
    live.reserve(cameras_.size());
    for (const Handle<VirtualCamera>& handle : cameras_) {
        if (VirtualCamera* camera = handle.Get(); camera != nullptr && camera->IsActiveAndEnabled()) {
            live.push_back(camera);
        }
    }
    return live;
}

}  // namespace Engine
