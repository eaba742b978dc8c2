/*
 * Registers SkinnedMeshRenderer and describes its fields, letting Renderer describe the base part
 * first so that sharedMaterial is listed along with sharedMesh.
 */
#include "engine/effects/SkinnedMeshRenderer.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<SkinnedMeshRenderer>(), true);
}  // namespace

void SkinnedMeshRenderer::DescribeFields(FieldTableBuilder<SkinnedMeshRenderer>& t) {
    Renderer::DescribeFields(t.Base<Renderer>());
    t.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
}

}  // namespace Engine
