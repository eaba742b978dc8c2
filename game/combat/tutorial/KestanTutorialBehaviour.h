#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/combat/tutorial/TutorialBaseBehaviour.h"
#include "game/combat/tutorial/TutorialState.h"

// The first level's overlay: the hold, look-around, find-the-enemy and release hints. The camera director
// drives it at each cover stop and in every frame of aiming; the first kill or a retry ends it.
class KestanTutorialBehaviour : public TutorialBaseBehaviour {
    ENGINE_COMPONENT(KestanTutorialBehaviour)

public:
    // The live overlay; none after it is destroyed.
    static KestanTutorialBehaviour* _KestanTutorial();

    Engine::Handle<Engine::GameObject> holdAnimation;
    Engine::Handle<Engine::GameObject> lookAroundAnimation;
    Engine::Handle<Engine::GameObject> EnemyFindAnimation;
    Engine::Handle<Engine::GameObject> releaseAnimation;
    TutorialState tutState = TutorialState::defaultState;
    bool allClosed = false;
    bool enemyFind = false;
    float _touchBegin = 0.0f;
    float _touchLast = 0.0f;

    static void DescribeFields(Engine::FieldTableBuilder<KestanTutorialBehaviour>& t);

    // Hides every hint and stops the searches.
    void Initialize() override;
    // Destroys the overlay's object.
    void Dispose() override;
    // A cover stop's view is up: the hold hint.
    void onStart();
    // Every frame of aiming, with whether a target is under the crosshair.
    void OnAim(bool type);
    void OnHold();
    Engine::Routine FindEnemy(float time);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopSearches();
};
