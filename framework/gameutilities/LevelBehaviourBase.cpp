/*
 * Links a level's root component to the current level, which is looked up afresh on creation and
 * on destruction.
 */
#include "framework/gameutilities/LevelBehaviourBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/gameutilities/LevelUtility.h"
#include "framework/gameutilities/PrefabLevelBase.h"

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<LevelBehaviourBase>(), true);

PrefabLevelBase* CurrentPrefabLevel() {
    // Null without a current level or when it is of another kind; callers then skip the
    // registration.
    return dynamic_cast<PrefabLevelBase*>(LevelUtility::CurrentLevel().get());
}

}  // namespace

void LevelBehaviourBase::Awake() {
    if (PrefabLevelBase* level = CurrentPrefabLevel())
        level->SetBehaviourBase(this);
    Initialize();
}

void LevelBehaviourBase::OnDestroy() {
    Dispose();
    if (PrefabLevelBase* level = CurrentPrefabLevel()) {
        // Another behaviour may have registered since; its registration must stay.
        if (level->BehaviourBase() == this)
            level->SetBehaviourBase(nullptr);
    }
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
