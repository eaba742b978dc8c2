/*
 * Registers MeshRenderer through a namespace-scope constant whose initialiser makes the call.
 */
#include "engine/effects/MeshRenderer.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<MeshRenderer>(), true);
}  // namespace

}  // namespace Engine
