#pragma once

#include <memory>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Handle.h"
#include "framework/gameutilities/LevelBase.h"
#include "framework/gameutilities/LevelBehaviourBase.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// A level that is an object template whose root carries a LevelBehaviourBase. Loading instantiates it; the
// root registers itself as the live behaviour, which reports Loaded. Unloading destroys the root; its
// destruction clears the behaviour, which reports UnLoaded.
class PrefabLevelBase : public LevelBase {
public:
    std::shared_ptr<Engine::ObjectTemplate> _levelPrefab;

    LevelBehaviourBase* BehaviourBase() const { return _behaviour.Get(); }
    // Stores the value, then calls Loaded when it is present and UnLoaded when it is none.
    void SetBehaviourBase(LevelBehaviourBase* behaviour);

    void Load(Action onLoaded, Action onLoading) override;
    void Unload(Action unLoaded, Action unLoading) override;

    static void DescribeFields(Engine::FieldTableBuilder<PrefabLevelBase>& t);

private:
    Engine::Handle<LevelBehaviourBase> _behaviour;
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
