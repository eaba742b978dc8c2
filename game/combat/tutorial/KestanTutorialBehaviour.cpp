/*
 * Switches four hint objects on and off as the player holds, looks around, finds a target and
 * releases. onStart shows the hold hint, OnAim chooses between the release hint and OnHold, and
 * OnHold starts a FindEnemy search that may show the find hint after a delay. The saved tutorial
 * flag silences these steps, and tutState records the latest stage. Only Initialize sets
 * allClosed; the steps that go on to show hints clear it.
 */
#include "game/combat/tutorial/KestanTutorialBehaviour.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/FrameworkScope.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/SceneManagers.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<KestanTutorialBehaviour>(), true);

struct LiveOverlay {
    Engine::Handle<KestanTutorialBehaviour> instance;
};

// Hints that are unset or already destroyed are ignored, so callers need no checks of their own.
void Show(const Engine::Handle<Engine::GameObject>& hint, bool shown) {
    if (Engine::GameObject* object = hint.Get())
        object->SetActive(shown);
}

bool Shown(const Engine::Handle<Engine::GameObject>& hint) {
    const Engine::GameObject* object = hint.Get();
    return object != nullptr && object->ActiveSelf();
}

bool TutorialDone() { return Models::PlayerData::DidKestanTutorial(); }

bool CloseChaseActive() {
    CameraFollow* director = Utilities::FindManager<CameraFollow>();
    return director != nullptr && director->FullFollowActive();
}

}  // namespace

KestanTutorialBehaviour* KestanTutorialBehaviour::_KestanTutorial() {
    LiveOverlay* live = CorvaneGames::Pellmark::FrameworkScope::Find<LiveOverlay>();
    return live != nullptr ? live->instance.Get() : nullptr;
}

void KestanTutorialBehaviour::DescribeFields(Engine::FieldTableBuilder<KestanTutorialBehaviour>& t) {
    t.Field("holdAnimation", &KestanTutorialBehaviour::holdAnimation);
    t.Field("lookAroundAnimation", &KestanTutorialBehaviour::lookAroundAnimation);
    t.Field("EnemyFindAnimation", &KestanTutorialBehaviour::EnemyFindAnimation);
    t.Field("releaseAnimation", &KestanTutorialBehaviour::releaseAnimation);
}

void KestanTutorialBehaviour::Awake() { CorvaneGames::Pellmark::FrameworkScope::Get<LiveOverlay>().instance = this; }

void KestanTutorialBehaviour::OnDestroy() {
    LiveOverlay* live = CorvaneGames::Pellmark::FrameworkScope::Find<LiveOverlay>();
    // The handle is cleared only if it still points here; otherwise the destruction of an old
    // overlay would unregister a newer one.
    if (live != nullptr && live->instance.Get() == this)
        live->instance.Reset();
}

void KestanTutorialBehaviour::StopSearches() { StopAllCoroutines(); }

void KestanTutorialBehaviour::Initialize() {
    Show(holdAnimation, false);
    Show(lookAroundAnimation, false);
    Show(EnemyFindAnimation, false);
    Show(releaseAnimation, false);
    StopSearches();
    allClosed = true;
}

void KestanTutorialBehaviour::Dispose() { Engine::Destroy(&gameObject()); }

void KestanTutorialBehaviour::onStart() {
    if (TutorialDone())
        return;
    tutState = TutorialState::_isClick;
    Show(lookAroundAnimation, false);
    Show(releaseAnimation, false);
    Show(EnemyFindAnimation, false);
    // A search left over from an earlier stop would otherwise finish later and move tutState away
    // from the click stage.
    StopSearches();
    Show(holdAnimation, true);
    allClosed = false;
}

void KestanTutorialBehaviour::OnAim(bool type) {
    allClosed = false;
    Show(EnemyFindAnimation, false);
    Show(holdAnimation, false);
    // Without a target, or once the tutorial is done, the release hint goes away. OnHold makes its
    // own check of the saved flag and shows nothing when it is set.
    if (!type || TutorialDone()) {
        Show(releaseAnimation, false);
        OnHold();
        return;
    }
    tutState = TutorialState::_isRelease;
    Show(lookAroundAnimation, false);
    // During a full follow of the camera every hint is closed and pending searches are stopped,
    // instead of the release hint being shown.
    if (CloseChaseActive())
        Initialize();
    else
        Show(releaseAnimation, true);
}

void KestanTutorialBehaviour::OnHold() {
    allClosed = false;
    if (TutorialDone())
        return;
    Show(EnemyFindAnimation, false);
    Show(releaseAnimation, false);
    Show(holdAnimation, false);
    // enemyFind is set when a search completes and is not reset in this class, so the look-around
    // stage with its 3 second wait is passed over from then on.
    if (enemyFind) {
        Show(lookAroundAnimation, false);
        StartCoroutine(FindEnemy(0.0f));
    } else {
        tutState = TutorialState::_isHold;
        Show(lookAroundAnimation, true);
        StartCoroutine(FindEnemy(3.0f));
    }
}

Engine::Routine KestanTutorialBehaviour::FindEnemy(float time) {
    allClosed = false;
    co_await Engine::WaitForSeconds{time};
    enemyFind = true;
    tutState = TutorialState::_isSearch;
    // A pending search is not stopped by OnAim finding a target, so the hints are checked after
    // the wait. If the release hint appears at 2 s, a search ending at 3 s leaves the find hint
    // hidden.
    Show(EnemyFindAnimation, !Shown(holdAnimation) && !Shown(releaseAnimation));
}
