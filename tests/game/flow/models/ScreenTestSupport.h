#pragma once

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/framework/animations/ScaleAnimation.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/framework/views/AnimatedView.h"
#include "game/screens/framework/views/SimpleView.h"

// Object trees for the screen tests: a screen is "<name>" holding the view and the view model, with its
// content under "<name>/Content"; widgets are children of the content.
namespace ScreenTesting {

constexpr double kFrameSec = 1.0 / 120.0;

inline Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name) {
    return Engine::GameObject::Create(name, &parent.transform());
}

template <class T>
T* AddChild(Engine::GameObject& parent, const std::string& name) {
    return Child(parent, name)->AddComponent<T>();
}

// A button with an image as its target graphic.
inline Engine::UI::Button* AddButton(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject* object = Child(parent, name);
    object->AddComponent<Engine::UI::Image>();
    auto* button = object->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(object->GetComponent<Engine::UI::Image>());
    return button;
}

template <class TView, class TViewModel>
struct Screen {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* content = nullptr;
    TView* view = nullptr;
    TViewModel* viewModel = nullptr;
};

// An animated popup (scale transitions) or a simple view, with its view model beside the view.
template <class TView, class TViewModel>
Screen<TView, TViewModel> MakeScreen(const std::string& name) {
    Screen<TView, TViewModel> screen;
    Engine::GameObject* root = Engine::GameObject::Create(name);
    screen.root = root;
    screen.content = Child(*root, "Content");
    screen.view = root->AddComponent<TView>();
    screen.view->SetContentRoot(screen.content);
    if constexpr (std::is_base_of_v<Velden::Views::AnimatedView, TView>) {
        auto open = std::make_shared<Velden::Animations::ScaleAnimation>();
        open->open = true;
        auto close = std::make_shared<Velden::Animations::ScaleAnimation>();
        close->open = false;
        screen.view->SetOpenAnimation(open);
        screen.view->SetCloseAnimation(close);
    }
    screen.viewModel = root->AddComponent<TViewModel>();
    screen.viewModel->SetView(screen.view);
    return screen;
}

// The scene's UI module over the given view models, initialised.
inline Velden::Core::UIModule* MakeModule(std::initializer_list<Velden::Core::ViewModel<>*> viewModels) {
    auto* module = Engine::GameObject::Create("UI")->AddComponent<Velden::Core::UIModule>();
    for (Velden::Core::ViewModel<>* viewModel : viewModels) {
        module->viewModels.emplace_back(viewModel);
    }
    module->InitializeModule();
    return module;
}

}  // namespace ScreenTesting
