#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "framework/core/Callback.h"
#include "framework/core/Event.h"

namespace CorvaneGames::GriskModule {

// The update popup. With a forced update it offers only the update button; otherwise a second update
// button and a skip button, which closes the popup and raises Closed. The update buttons open the game's
// store page and leave the popup open.
class UpdateRequiredPopup : public Engine::Behaviour {
    ENGINE_COMPONENT(UpdateRequiredPopup)

    // The animator trigger of the close animation.
    static constexpr const char* kCloseParameter = "close";
    static int Close() { return Engine::Animator::StringToHash(kCloseParameter); }
    // Game time between the skip and the popup's destruction.
    static constexpr float kCloseDelaySec = 0.15f;

    // Class-wide: raised when the player skips the update.
    static void SubscribeClosed(const Pellmark::Callback<>& handler);
    static void UnsubscribeClosed(const Pellmark::Callback<>& handler);

    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::UI::Button> updateButton;
    Engine::Handle<Engine::UI::Button> skipVersionButton;
    Engine::Handle<Engine::UI::Button> updateSoftButton;

    static void DescribeFields(Engine::FieldTableBuilder<UpdateRequiredPopup>& t);

    bool ForceUpdate() const { return _forceUpdate; }

    virtual void OnUpdateClick();
    virtual void OnSkipVersionButton();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual Engine::Routine CloseRoutine();
    virtual void RaiseCloseEvent();

private:
    static Pellmark::Event<>& ClosedEvent();

    bool _forceUpdate = false;
    bool closing_ = false;
};

}  // namespace CorvaneGames::GriskModule
