/*
 * Turns a trigger contact into a lost level: the collider is not inspected, and without a level
 * manager or a current level the contact is ignored.
 */
#include "game/flow/EndOfLine.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/flow/LevelManager.h"

namespace Controller {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<EndOfLine>(), true);

}  // namespace

void EndOfLine::OnTriggerEnter(Engine::Collider& /*other*/) {
    Managers::LevelManager* levels = Managers::LevelManager::Instance();
    if (levels == nullptr)
        return;
    if (Behaviours::LevelBehaviour* level = levels->CurrentLevel.Get())
        level->LevelCompleteState(false);
}

}  // namespace Controller
