#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/screens/framework/animations/ScaleAnimation.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/framework/core/ViewModel.h"
#include "game/screens/framework/views/AnimatedView.h"
#include "game/screens/framework/views/SimpleView.h"

// Small screens for the framework's tests: a popup with blockers and scale animations, a simple view, and
// view models that write what happens into a shared journal.
namespace Velden::Testing {

constexpr double kFrameSec = 1.0 / 120.0;

class TestPopupView : public Views::AnimatedView {
    ENGINE_COMPONENT(TestPopupView)
};

class TestBarView : public Views::SimpleView {
    ENGINE_COMPONENT(TestBarView)
};

// What the view models and listeners did, in order.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

template <class Tag>
struct TestModel {
    static inline int constructed = 0;
    // What the UI module held for this screen while the model was being made.
    bool foundOwnViewModel = false;
    TestModel();
};

struct PopupTag {};
struct SecondPopupTag {};
struct BarTag {};

template <class TView, class Tag>
class JournalViewModel : public Core::ViewModel<TView, TestModel<Tag>> {
public:
    int binds = 0;
    int unbinds = 0;
    bool Bound() const { return binds > unbinds; }
    std::string name;

protected:
    void Bind() override {
        ++binds;
        Journal().push_back(name + " bind");
    }
    void Unbind() override {
        ++unbinds;
        Journal().push_back(name + " unbind");
    }
};

class PopupViewModel : public JournalViewModel<TestPopupView, PopupTag> {
    ENGINE_COMPONENT(PopupViewModel)
};

class SecondPopupViewModel : public JournalViewModel<TestPopupView, SecondPopupTag> {
    ENGINE_COMPONENT(SecondPopupViewModel)
};

class BarViewModel : public JournalViewModel<TestBarView, BarTag> {
    ENGINE_COMPONENT(BarViewModel)
};

// Derives from a screen's view model: the UI module must never find it under its base type.
class DerivedPopupViewModel : public PopupViewModel {
    ENGINE_COMPONENT(DerivedPopupViewModel)
};

template <class Tag>
struct ViewModelOf;
template <>
struct ViewModelOf<PopupTag> {
    using Type = PopupViewModel;
};
template <>
struct ViewModelOf<SecondPopupTag> {
    using Type = SecondPopupViewModel;
};
template <>
struct ViewModelOf<BarTag> {
    using Type = BarViewModel;
};

template <class Tag>
TestModel<Tag>::TestModel() {
    ++constructed;
    foundOwnViewModel = Core::UIModule::Get<typename ViewModelOf<Tag>::Type>() != nullptr;
}

inline std::shared_ptr<Animations::ScaleAnimation> MakeScale(bool open) {
    auto animation = std::make_shared<Animations::ScaleAnimation>();
    animation->open = open;
    return animation;
}

// A popup object tree: "<name>" with the view and "<name>/Content", optional blockers beside the content.
struct PopupParts {
    Engine::GameObject* root = nullptr;
    TestPopupView* view = nullptr;
    Engine::GameObject* content = nullptr;
    Engine::GameObject* background = nullptr;
    Engine::GameObject* screenBlocker = nullptr;
};

inline PopupParts MakePopup(const std::string& name, bool withBlockers = true) {
    PopupParts parts;
    parts.root = Engine::GameObject::Create(name);
    parts.view = parts.root->AddComponent<TestPopupView>();
    parts.content = Engine::GameObject::Create("Content", &parts.root->transform());
    parts.view->SetContentRoot(parts.content);
    parts.view->SetOpenAnimation(MakeScale(true));
    parts.view->SetCloseAnimation(MakeScale(false));
    if (withBlockers) {
        parts.background = Engine::GameObject::Create("Background", &parts.root->transform());
        parts.screenBlocker = Engine::GameObject::Create("ScreenBlocker", &parts.root->transform());
        parts.view->SetBackgroundBlocker(parts.background);
        parts.view->SetScreenBlocker(parts.screenBlocker);
    }
    return parts;
}

template <class TViewModel, class TView>
TViewModel* AddViewModel(Engine::GameObject& object, TView* view, std::string name) {
    auto* viewModel = object.AddComponent<TViewModel>();
    viewModel->SetView(view);
    viewModel->name = std::move(name);
    return viewModel;
}

// Builds object trees from template JSON (the roots of a scene-like document), keeping the names as written.
inline std::vector<Engine::GameObject*> BuildObjects(const std::string& rootsJson) {
    const auto document = nlohmann::json::parse(R"({ "type": "ObjectTemplate", "roots": )" + rootsJson + "}");
    auto source = Engine::ObjectTemplate::FromDocument(document, "screen-test", nullptr);
    EXPECT_NE(source, nullptr);
    if (source == nullptr) {
        return {};
    }
    Engine::InstantiateOptions options;
    options.cloneSuffix = false;
    return Engine::InstantiateRoots(*source, options);
}

}  // namespace Velden::Testing
