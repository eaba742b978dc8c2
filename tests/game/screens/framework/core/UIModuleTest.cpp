/*
 * Exercises the UI module as registry and start-up step for view models. Screens are appended to
 * its viewModels list, InitializeModule walks that list to register the entries and make their
 * models, and Get then looks a view model up by type through the static module instance. Nothing
 * is found before that call, and a bad entry is logged without stopping the ones after it. The
 * last test builds the same wiring from a scene description instead of code.
 */
#include "game/screens/framework/core/UIModule.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "game/screens/framework/TestScreens.h"

namespace Velden::Core {
namespace {

using Testing::BarViewModel;
using Testing::DerivedPopupViewModel;
using Testing::PopupViewModel;
using Testing::SecondPopupViewModel;

// A screen whose model cannot be made.
struct BrokenModel {
    // The text of this exception reappears in the error log that the failing-screen test compares.
    BrokenModel() { throw std::runtime_error("no layout"); }
};
class BrokenViewModel : public ViewModel<Testing::TestPopupView, BrokenModel> {
    ENGINE_COMPONENT(BrokenViewModel)

protected:
    void Bind() override {}
    void Unbind() override {}
};

class UIModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counters are static and outlive a test, so they go back to zero before each one.
        Testing::TestModel<Testing::PopupTag>::constructed = 0;
        Testing::TestModel<Testing::SecondPopupTag>::constructed = 0;
    }

    // Builds a popup, attaches a T to its root, links the view and appends the view model to the
    // module's list. The list order is the set-up order, so the order of these calls decides which
    // of two duplicates wins.
    template <class T>
    T* AddScreen(const std::string& name) {
        Testing::PopupParts parts = Testing::MakePopup(name);
        auto* viewModel = parts.root->AddComponent<T>();
        viewModel->SetView(parts.view);
        module->viewModels.emplace_back(viewModel);
        return viewModel;
    }

    Engine::Runtime runtime;
    UIModule* module = Engine::GameObject::Create("UI")->AddComponent<UIModule>();
};

TEST_F(UIModuleTest, FindsEveryViewModelByItsExactTypeAfterSetUp) {
    auto* popup = AddScreen<PopupViewModel>("Popup");
    auto* second = AddScreen<SecondPopupViewModel>("Second");
    EXPECT_EQ(UIModule::Get<PopupViewModel>(), nullptr);  // nothing before the set-up

    module->InitializeModule();
    EXPECT_EQ(UIModule::Instance(), module);
    EXPECT_EQ(UIModule::Get<PopupViewModel>(), popup);
    EXPECT_EQ(UIModule::Get<SecondPopupViewModel>(), second);
    EXPECT_EQ(UIModule::Get<BarViewModel>(), nullptr);
    EXPECT_NE(popup->Model(), nullptr);
    EXPECT_NE(second->Model(), nullptr);
    EXPECT_FALSE(popup->View()->ContentRoot()->ActiveSelf());
}

// The lookup matches the exact type, with no fall-back from a base type to an entry of a derived
// one.
TEST_F(UIModuleTest, NeverFindsAViewModelUnderItsBaseType) {
    auto* derived = AddScreen<DerivedPopupViewModel>("Derived");
    module->InitializeModule();
    EXPECT_EQ(UIModule::Get<DerivedPopupViewModel>(), derived);
    EXPECT_EQ(UIModule::Get<PopupViewModel>(), nullptr);
}

TEST_F(UIModuleTest, AModelFindsItsOwnViewModelAndTheEarlierOnesWhileItIsMade) {
    auto* second = AddScreen<SecondPopupViewModel>("Second");
    auto* popup = AddScreen<PopupViewModel>("Popup");
    module->InitializeModule();
    // A model looks up its view model while it is being made, so an entry has to be registered
    // before its model is constructed.
    EXPECT_TRUE(second->Model()->foundOwnViewModel);
    EXPECT_TRUE(popup->Model()->foundOwnViewModel);
}

TEST_F(UIModuleTest, EverySetUpMakesFreshModels) {
    auto* popup = AddScreen<PopupViewModel>("Popup");
    module->InitializeModule();
    const auto* first = popup->Model();
    module->InitializeModule();
    EXPECT_NE(popup->Model(), first);
    EXPECT_EQ(Testing::TestModel<Testing::PopupTag>::constructed, 2);
}

TEST_F(UIModuleTest, ADuplicateTypeIsLoggedAndTheFirstKeptWhileLaterScreensStillGetTheirModels) {
    auto* first = AddScreen<PopupViewModel>("First");
    auto* duplicate = AddScreen<PopupViewModel>("Duplicate");
    auto* later = AddScreen<SecondPopupViewModel>("Later");
    Engine::LogCapture log;
    module->InitializeModule();

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "UIModule: view model type PopupViewModel is listed more than once (entry 1 on "
                             "'Duplicate'); the first entry is kept and this one is skipped"));
    EXPECT_EQ(UIModule::Get<PopupViewModel>(), first);
    EXPECT_NE(first->Model(), nullptr);
    EXPECT_EQ(duplicate->Model(), nullptr);
    // One construction for two popups: the skipped duplicate gets no model at all.
    EXPECT_EQ(Testing::TestModel<Testing::PopupTag>::constructed, 1);
    EXPECT_EQ(UIModule::Get<SecondPopupViewModel>(), later);
    EXPECT_NE(later->Model(), nullptr);
}

TEST_F(UIModuleTest, EmptyEntriesAndFailingScreensDoNotStopTheSetUp) {
    module->viewModels.emplace_back();
    AddScreen<BrokenViewModel>("Broken");
    auto* later = AddScreen<SecondPopupViewModel>("Later");
    Engine::LogCapture log;
    module->InitializeModule();
    // The whole list is compared, so exactly these two errors may appear, in list order: entry 0
    // is empty, entry 1 throws, entry 2 is set up normally.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"UIModule: view model entry 0 is empty; skipped",
                                        "UIModule: BrokenViewModel.Initialize failed: no layout"}));
    EXPECT_NE(later->Model(), nullptr);
}

TEST_F(UIModuleTest, WithoutAModuleNothingIsFound) {
    Engine::DestroyImmediate(&module->gameObject());
    EXPECT_EQ(UIModule::Instance(), nullptr);
    EXPECT_EQ(UIModule::Get<PopupViewModel>(), nullptr);
}

TEST_F(UIModuleTest, TheFirstModuleIsKeptAndAfterItIsGoneNoneIsLookedUp) {
    UIModule* next = Engine::GameObject::Create("NextUI")->AddComponent<UIModule>();
    EXPECT_EQ(UIModule::Instance(), module);
    Engine::DestroyImmediate(&module->gameObject());
    EXPECT_EQ(UIModule::Instance(), nullptr);  // the scene singleton does not look again
    EXPECT_NE(next, nullptr);
}

TEST(UIModuleSceneTest, ASceneListsItsViewModelsByReference) {
    // This test stays outside the fixture, whose own module would already be the instance.
    Engine::Runtime runtime;
    // The component types must be registered before the objects are built, because the scene text
    // names them as strings.
    Engine::ComponentRegistry::Register<Testing::TestPopupView>();
    Engine::ComponentRegistry::Register<PopupViewModel>();
    // Paths run from the root object, and the module refers to UI/Popup although that child is
    // described further down, so references have to be resolved once the objects exist.
    const auto roots = Testing::BuildObjects(R"([
      { "name": "UI", "components": [ { "type": "UIModule", "fields": { "viewModels": [ "UI/Popup" ] } } ],
        "children": [
          { "name": "Popup", "components": [
              { "type": "TestPopupView", "fields": {
                  "contentRoot": "UI/Popup/Content",
                  "openAnimation": { "open": true },
                  "closeAnimation": { "type": "ScaleAnimation", "open": false } } },
              { "type": "PopupViewModel", "fields": { "view": "UI/Popup" } } ],
            "children": [ { "name": "Content" } ] } ] } ])");
    ASSERT_EQ(roots.size(), 1u);
    UIModule* loaded = UIModule::Instance();
    ASSERT_NE(loaded, nullptr);
    loaded->InitializeModule();
    auto* popup = UIModule::Get<PopupViewModel>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->View(), nullptr);
    EXPECT_NE(popup->Model(), nullptr);
    popup->Open();
    runtime.StepSeconds(0.2);
    EXPECT_TRUE(popup->View()->CanClose());
}

}  // namespace
}  // namespace Velden::Core
