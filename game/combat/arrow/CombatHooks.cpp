/*
 * Fetches the hook table from the framework scope, where its callers share it.
 */
#include "game/combat/arrow/CombatHooks.h"

#include "framework/core/FrameworkScope.h"

CombatHooks& CombatHooks::Get() { return CorvaneGames::Pellmark::FrameworkScope::Get<CombatHooks>(); }
