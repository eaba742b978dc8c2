/*
 * Registers the manager, which on Awake looks up the environment and stores it in the kit.
 */
#include "game/combat/arrow/AsHoldrakeManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/combat/arrow/AsEnvironment.h"
#include "game/combat/arrow/AsHoldrakeKit.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<AsHoldrakeManager>(), true);
}

void AsHoldrakeManager::DescribeFields(Engine::FieldTableBuilder<AsHoldrakeManager>&) {}

// The lookup runs only here, so this manager does not pick up an environment created later.
void AsHoldrakeManager::Awake() { AsHoldrakeKit::SetEnvironment(Engine::FindObjectOfType<AsEnvironment>()); }
