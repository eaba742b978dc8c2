/*
 * Polls the pointer every frame, passes its movement to the aim controller, and fires when the
 * press ends. Holding only aims; the release goes to the bow holder's Shoot unless a UI object is
 * selected. DoLevelUpAnimation runs a field of view tween on the current bow, and zoomTween links
 * the two paths, since a release that fires kills a running zoom first.
 */
#include "game/combat/player/FPSInputController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/combat/player/FPSController.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/GunHanddle.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/SceneManagers.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<FPSInputController>(), true);
constexpr int kAimFrameRate = 60;
}  // namespace

void FPSInputController::DescribeFields(Engine::FieldTableBuilder<FPSInputController>& t) {
    t.Field("gunHanddle", &FPSInputController::gunHanddle);
}

void FPSInputController::Awake() {
    FPSmotor = gameObject().GetComponent<FPSController>();
    // A holder set through the field table wins; the search through the children is only the
    // fallback.
    if (!gunHanddle)
        gunHanddle = gameObject().GetComponentInChildren<GunHanddle>(true);
}

void FPSInputController::Start() {
    Engine::Application::SetTargetFrameRate(kAimFrameRate);
    Engine::Input::SetMultiTouchEnabled(false);
    tempStability = Models::PlayerData::GunStability();
    audiosource = gameObject().GetComponent<Engine::AudioSource>();
    Managers::AudioManager* audio = Utilities::FindManager<Managers::AudioManager>();
    if (audio != nullptr && audiosource)
        audio->Register(audiosource.Get());
}

void FPSInputController::Update() {
    if (FPSController* aim = FPSmotor.Get()) {
        aim->mouseDirection = glm::vec2(Engine::Input::GetAxis("Mouse X"), Engine::Input::GetAxis("Mouse Y"));
        // Read again on every frame, so a change in the bow's stability reaches the sway without
        // any notification.
        aim->breathHolderValtarget = Models::PlayerData::GunStability();
    }
    if (Engine::Input::GetMouseButton(0)) {
        touchHold = true;
        return;
    }
    if (!touchHold)
        return;
    // Cleared before the UI test, so a release that belongs to a button is used up and cannot fire
    // on a later frame.
    touchHold = false;
    if (Engine::UI::EventSystem::Current().currentSelectedGameObject() != nullptr)
        return;
    if (zoomTween.IsActive())
        zoomTween.Kill(false);
    if (GunHanddle* holder = gunHanddle.Get())
        holder->Shoot();
}

void FPSInputController::DoLevelUpAnimation(float duration, float start, float end, bool haptic) {
    (void)haptic;
    // A request made while a zoom is running is dropped, not queued.
    if (zoomTween.IsActive())
        return;
    Gun* bow = Gun::gun();
    if (bow == nullptr)
        return;
    // The tween's callbacks can run after the bow or this component is gone, so they hold handles
    // and look the object up on each call instead of keeping raw pointers.
    Engine::Handle<Gun> bowHandle(bow);
    Engine::Handle<FPSInputController> self(this);
    // The tween begins at the bow's current sceneFieldOfView, not at the start argument.
    zoomTween = Engine::Tweens::To(
                    [bowHandle] { return bowHandle ? bowHandle->sceneFieldOfView : 0.0f; },
                    [bowHandle](float value) {
                        if (Gun* live = bowHandle.Get())
                            live->sceneFieldOfView = value;
                    },
                    end, duration)
                    .SetEase(Engine::Ease::OutQuint)
                    .OnStart([self, start, end] {
                        FPSInputController* input = self.Get();
                        Engine::AudioSource* source = input != nullptr ? input->audiosource.Get() : nullptr;
                        // start matters only here: the sound plays when the view narrows, as from
                        // 60 to 30, and stays silent for 30 to 60. A sound already playing is not
                        // restarted.
                        if (source != nullptr && !source->isPlaying() && start > end)
                            source->Play();
                    })
                    .OnComplete([self] {
                        FPSInputController* input = self.Get();
                        if (input == nullptr)
                            return;
                        if (Engine::AudioSource* source = input->audiosource.Get())
                            source->Stop();
                        input->zoomTween.Kill(false);
                    });
}
