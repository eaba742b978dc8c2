/*
 * Registers the TestCompression component type with the engine's component registry.
 */
#include "game/flow/services/TestCompression.h"

#include "engine/assets/ComponentRegistry.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<TestCompression>(), true);

}  // namespace
