/*
 * Checks that opening and closing a view finish inside the call itself, with the registered
 * callbacks run before it returns, and that a missing content root gives an error without blocking
 * the change of state.
 */
#include "game/screens/framework/views/SimpleView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "game/screens/framework/TestScreens.h"

namespace Velden::Views {
namespace {

class SimpleViewTest : public ::testing::Test {
protected:
    // Declared first: members initialise in this order, so the runtime exists before the
    // initialisers below create objects.
    Engine::Runtime runtime;
    Engine::GameObject* root = Engine::GameObject::Create("Bar");
    Testing::TestBarView* view = root->AddComponent<Testing::TestBarView>();
    Engine::GameObject* content = Engine::GameObject::Create("Content", &root->transform());
};

TEST_F(SimpleViewTest, TransitionsEndBeforeTheRequestReturns) {
    view->SetContentRoot(content);
    view->ToggleView(false);
    int opened = 0;
    int closed = 0;
    view->OnOpened([&] { ++opened; });
    view->Open();
    EXPECT_TRUE(view->CanClose());
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(opened, 1);

    view->OnClosed([&] { ++closed; });
    // Registering a callback on an open view must not run it; the count moves only in Close().
    EXPECT_EQ(closed, 0);
    view->Close();
    EXPECT_TRUE(view->CanOpen());
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(SimpleViewTest, WithoutContentItLogsAndStillChangesState) {
    Engine::LogCapture log;
    view->Open();
    EXPECT_TRUE(view->CanClose());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "SimpleView 'Bar' has no contentRoot"));
}

}  // namespace
}  // namespace Velden::Views
