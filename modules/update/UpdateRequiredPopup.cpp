#include "modules/update/UpdateRequiredPopup.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/core/FrameworkScope.h"
#include "modules/update/Grisk.h"

namespace CorvaneGames::GriskModule {
namespace {

struct ClosedState {
    Pellmark::Event<> closed;
};

void ShowButton(const Engine::Handle<Engine::UI::Button>& button, bool visible) {
    if (Engine::UI::Button* b = button.Get())
        b->gameObject().SetActive(visible);
}

}  // namespace

Pellmark::Event<>& UpdateRequiredPopup::ClosedEvent() {
    return Pellmark::FrameworkScope::Get<ClosedState>().closed;
}

void UpdateRequiredPopup::SubscribeClosed(const Pellmark::Callback<>& handler) {
    ClosedEvent().Subscribe(handler);
}

void UpdateRequiredPopup::UnsubscribeClosed(const Pellmark::Callback<>& handler) {
    ClosedEvent().Unsubscribe(handler);
}

void UpdateRequiredPopup::DescribeFields(Engine::FieldTableBuilder<UpdateRequiredPopup>& t) {
    t.Field("animator", &UpdateRequiredPopup::animator);
    t.Field("updateButton", &UpdateRequiredPopup::updateButton);
    t.Field("skipVersionButton", &UpdateRequiredPopup::skipVersionButton);
    t.Field("updateSoftButton", &UpdateRequiredPopup::updateSoftButton);
}

void UpdateRequiredPopup::OnEnable() {
    GriskConfig* config = Grisk::Config();
    _forceUpdate = config != nullptr && config->forceUpdate;
    ShowButton(updateButton, _forceUpdate);
    ShowButton(updateSoftButton, !_forceUpdate);
    ShowButton(skipVersionButton, !_forceUpdate);
    if (Engine::UI::Button* b = updateButton.Get())
        b->onClick.AddListener(this, &UpdateRequiredPopup::OnUpdateClick);
    if (Engine::UI::Button* b = updateSoftButton.Get())
        b->onClick.AddListener(this, &UpdateRequiredPopup::OnUpdateClick);
    if (Engine::UI::Button* b = skipVersionButton.Get()) {
        b->onClick.AddListener(this, &UpdateRequiredPopup::OnSkipVersionButton);
    }
}

void UpdateRequiredPopup::OnDisable() {
    if (Engine::UI::Button* b = updateButton.Get())
        b->onClick.RemoveListener(this, &UpdateRequiredPopup::OnUpdateClick);
    if (Engine::UI::Button* b = updateSoftButton.Get()) {
        b->onClick.RemoveListener(this, &UpdateRequiredPopup::OnUpdateClick);
    }
    if (Engine::UI::Button* b = skipVersionButton.Get()) {
        b->onClick.RemoveListener(this, &UpdateRequiredPopup::OnSkipVersionButton);
    }
}

void UpdateRequiredPopup::OnUpdateClick() {
    GriskConfig* config = Grisk::Config();
    if (config == nullptr || config->playStoreLink.empty()) {
        Grisk::Instance().Logger().Error("The store link is not set; nothing to open.");
        return;
    }
    Engine::Application::OpenURL(config->playStoreLink);
}

void UpdateRequiredPopup::OnSkipVersionButton() {
    // The popup is on its way out: a second tap closes nothing more.
    if (closing_)
        return;
    closing_ = true;
    if (Engine::Animator* a = animator.Get())
        a->SetTrigger(Close());
    StartCoroutine(CloseRoutine());
}

Engine::Routine UpdateRequiredPopup::CloseRoutine() {
    RaiseCloseEvent();
    co_await Engine::WaitForSeconds{kCloseDelaySec};
    Engine::Destroy(&gameObject());
}

void UpdateRequiredPopup::RaiseCloseEvent() {
    ClosedEvent().Raise();
}

}  // namespace CorvaneGames::GriskModule
