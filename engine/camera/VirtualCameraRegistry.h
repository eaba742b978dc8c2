#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class VirtualCamera;

// Runtime service: the enabled virtual cameras in the order they were activated, each with its activation
// stamp (later activations get higher stamps, so the brain can let the latest one win a priority tie).
class VirtualCameraRegistry {
public:
    // Returns the camera's activation stamp.
    uint64_t Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);
    // Cameras that are active and enabled now, oldest activation first.
    std::vector<VirtualCamera*> LiveCameras() const;

private:
    std::vector<Handle<VirtualCamera>> cameras_;
    uint64_t nextStamp_ = 1;
};

}  // namespace Engine
