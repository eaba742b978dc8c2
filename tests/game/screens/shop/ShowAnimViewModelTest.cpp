/*
 * Checks that opening and closing the popup each clear overrideSorting on the feature canvas, and
 * that the close button is active after opening.
 */
#include "game/screens/shop/ShowAnimViewModel.h"

#include <gtest/gtest.h>

#include "game/screens/shop/ShopScreenFixture.h"

namespace {

class ShowAnimViewModelTest : public EconomyTesting::ShopScreenFixture {};

TEST_F(ShowAnimViewModelTest, OpeningAndClosingPutTheFeatureCanvasBackInItsOrder) {
    StartGame();
    auto popup = ScreenTesting::MakeScreen<Views::ShowAnimView, ViewModels::ShowAnimViewModel>("StoreFeature");
    popup.view->closeButton = Engine::Handle<Engine::UI::Button>(ScreenTesting::AddButton(*popup.content, "Close"));
    // Hidden first, so the active check after Open has a change to detect.
    popup.view->closeButton->gameObject().SetActive(false);
    popup.viewModel->Initialize();
    Engine::UI::Canvas* canvas = Screen().FeatureCanvas();
    ASSERT_NE(canvas, nullptr);

    canvas->overrideSorting = true;
    popup.viewModel->Open();
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_TRUE(popup.view->CloseButton()->gameObject().ActiveSelf());
    StepSeconds(0.5);

    // Set again because Open has already cleared it; otherwise the last check would pass without
    // Close doing anything.
    canvas->overrideSorting = true;
    popup.viewModel->Close();
    StepSeconds(0.5);
    EXPECT_FALSE(canvas->overrideSorting);
}

}  // namespace
