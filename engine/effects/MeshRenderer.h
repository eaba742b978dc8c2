#pragma once

#include "engine/effects/Renderer.h"

namespace Engine {

// Draws its object's mesh with its material (recorded state only).
class MeshRenderer final : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
};

}  // namespace Engine
