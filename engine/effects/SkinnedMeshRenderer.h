#pragma once

#include <string>

#include "engine/effects/Renderer.h"

namespace Engine {

// Draws a skinned mesh (a character's body, a bow) with its material, as recorded state: `sharedMesh` names
// the mesh asset it shows.
class SkinnedMeshRenderer final : public Renderer {
    ENGINE_COMPONENT(SkinnedMeshRenderer)

    std::string sharedMesh;

    static void DescribeFields(FieldTableBuilder<SkinnedMeshRenderer>& t);
};

}  // namespace Engine
