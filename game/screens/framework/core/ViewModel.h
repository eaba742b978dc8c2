#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "framework/core/Callback.h"
#include "framework/core/Event.h"
#include "game/screens/framework/core/View.h"

namespace Velden::Core {

// A screen's view model: owns one view and one model, opens and closes the view, connects the view to the
// model while the screen is open (Bind) and disconnects it when it closes (Unbind), and announces every
// opening and closing through the class-wide Activated and Deactivated events.
//
// ViewModel<> is the untyped base (what UIModule lists and what the events carry); each screen derives from
// ViewModel<TheView, TheModel>.
template <class TView = void, class TModel = void>
class ViewModel;

template <>
class ViewModel<void, void> : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    using Listener = CorvaneGames::Pellmark::Callback<ViewModel*>;
    using ClassEvent = CorvaneGames::Pellmark::Event<ViewModel*>;

    // Heard for every screen of the session, in subscription order: Activated as a screen starts to open
    // (still closed), Deactivated once it has closed.
    static ClassEvent& Activated();
    static ClassEvent& Deactivated();

    virtual void Initialize() = 0;
    // `callback` may be empty; it runs once the view has opened (or closed). A request that does not fit the
    // view's state is ignored and its callback dropped.
    virtual void Open(Action callback = {}) = 0;
    virtual void Close(Action callback = {}) = 0;

protected:
    ViewModel() = default;

    virtual void Bind() = 0;
    virtual void Unbind() = 0;

    void RaiseActivated();
    void RaiseDeactivated();
};

template <class TView, class TModel>
class ViewModel : public ViewModel<> {
    static_assert(std::is_base_of_v<Core::View, TView>, "TView must be a view");
    static_assert(std::is_default_constructible_v<TModel>, "TModel needs a constructor without arguments");

public:
    // "view" (a component reference), as the editor sets it.
    static void DescribeFields(Engine::FieldTableBuilder<ViewModel>& t) {
        t.Field("view", &ViewModel::view_);
    }

    TView* View() const { return view_.Get(); }
    void SetView(TView* view) { view_ = Engine::Handle<TView>(view); }
    // Made by Initialize; none before.
    TModel* Model() const { return model_.get(); }

    // A new model (its constructor may look this view model up through UIModule), then the view hidden.
    void Initialize() override {
        TView* view = View();
        if (view == nullptr) {
            Engine::Log::Error(std::string(TypeName()) + " on '" + gameObject().Name() +
                               "' has no view; the screen cannot open");
        }
        model_ = std::make_unique<TModel>();
        if (view != nullptr) {
            view->ToggleView(false);
        }
    }

    // Activated, then the open transition starts and the screen binds while it animates; `callback` runs
    // when the view has opened.
    void Open(Action callback = {}) override {
        TView* view = View();
        if (view == nullptr || !view->CanOpen()) {
            return;
        }
        RaiseActivated();
        view->OnOpened(std::move(callback));
        view->Open();
        Bind();
    }

    // The close transition starts; once it has ended: Unbind, Deactivated, then `callback`.
    void Close(Action callback = {}) override {
        TView* view = View();
        if (view == nullptr || !view->CanClose()) {
            return;
        }
        view->OnClosed([self = Engine::Handle<ViewModel>(this), callback = std::move(callback)] {
            ViewModel* viewModel = self.Get();
            if (viewModel == nullptr) {
                return;
            }
            viewModel->Unbind();
            viewModel->RaiseDeactivated();
            if (callback) {
                callback();
            }
        });
        view->Close();
    }

    // Open at once, without transition or callback.
    void OpenImmediate() {
        TView* view = View();
        if (view == nullptr || !view->CanOpen()) {
            return;
        }
        Bind();
        RaiseActivated();
        view->ToggleView(true);
    }

    // Closed at once, without transition or callback.
    void CloseImmediate() {
        TView* view = View();
        if (view == nullptr || !view->CanClose()) {
            return;
        }
        Unbind();
        view->ToggleView(false);
        RaiseDeactivated();
    }

protected:
    ViewModel() = default;

private:
    Engine::Handle<TView> view_;
    std::unique_ptr<TModel> model_;
};

}  // namespace Velden::Core
