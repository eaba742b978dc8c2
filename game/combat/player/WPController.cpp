/*
 * Registers the component and passes its field table to WPBehaviour, adding no fields of its own.
 */
#include "game/combat/player/WPController.h"

#include "engine/assets/ComponentRegistry.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<WPController>(), true);
}

void WPController::DescribeFields(Engine::FieldTableBuilder<WPController>& t) {
    WPBehaviour::DescribeFields(t.Base<WPBehaviour>());
}
