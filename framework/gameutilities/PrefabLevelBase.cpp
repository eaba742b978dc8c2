/*
 * Runs a level as an instance of its template, with the live behaviour as the sign of whether it
 * is loaded. Completion is reported from SetBehaviourBase, not from Load or Unload.
 */
#include "framework/gameutilities/PrefabLevelBase.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/gameutilities/LevelBehaviourBase.h"

namespace CorvaneGames::Pellmark::GameUtilities {

void PrefabLevelBase::DescribeFields(Engine::FieldTableBuilder<PrefabLevelBase>& t) {
    t.Field("_levelPrefab", &PrefabLevelBase::_levelPrefab);
}

void PrefabLevelBase::SetBehaviourBase(LevelBehaviourBase* behaviour) {
    _behaviour = Engine::Handle<LevelBehaviourBase>(behaviour);
    Call(behaviour != nullptr ? Loaded : UnLoaded);
}

void PrefabLevelBase::Load(Action onLoaded, Action onLoading) {
    // The callbacks go in first, because the root may register during Instantiate and
    // SetBehaviourBase then calls Loaded at once.
    LevelBase::Load(std::move(onLoaded), std::move(onLoading));
    Engine::GameObject* root = Engine::Instantiate(_levelPrefab);
    if (root != nullptr && root->GetComponent<LevelBehaviourBase>() == nullptr) {
        Engine::Log::Error("PrefabLevelBase: the level template's root carries no LevelBehaviourBase");
    }
}

void PrefabLevelBase::Unload(Action unLoaded, Action unLoading) {
    LevelBase::Unload(std::move(unLoaded), std::move(unLoading));
    // Destroying the root reports UnLoaded through its own deregistration, so this branch returns
    // rather than reporting it a second time.
    if (LevelBehaviourBase* behaviour = _behaviour.Get()) {
        Engine::Destroy(&behaviour->gameObject());
        return;
    }
    // Nothing is loaded: the unload is complete at once.
    SetBehaviourBase(nullptr);
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
