/*
 * Writes values to the top bar's model and checks what the view shows, which exercises the
 * bindings between the two. SetUp wires the widgets by hand, opens the screen and keeps the model
 * pointer that the tests write through. The arrow, overlay and level checks follow their writes
 * with no frame stepped, so those bindings must react during the assignment, while the money label
 * is given time to settle. Closing the screen ends the bindings tested here, and later writes must
 * leave the view as it was.
 */
#include "game/screens/topbar/TopBarViewModel.h"

#include <gtest/gtest.h>

#include "engine/localization/LocalesProvider.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/Text.h"
#include "game/flow/services/LocalizationManager.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using ScreenTesting::AddButton;
using ScreenTesting::AddChild;
using ScreenTesting::Child;

class TopBarViewModelTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        screen_ = ScreenTesting::MakeScreen<Views::TopBarView, ViewModels::TopBarViewModel>("TopBar");
        Views::TopBarView& view = *screen_.view;
        Engine::GameObject& content = *screen_.content;
        view.moneyIndicator = Engine::Handle<Engine::UI::Text>(AddChild<Engine::UI::Text>(content, "Money"));
        // The coin button is a child of this panel. The pointer is kept because the settings test
        // expects the whole panel to switch off, not just the button.
        coinPanel_ = Child(content, "CoinPanel");
        view.moneyIndicatorShopButton = Engine::Handle<Engine::UI::Button>(AddButton(*coinPanel_, "CoinButton"));
        view.levelIndicator = Engine::Handle<Engine::UI::Text>(AddChild<Engine::UI::Text>(content, "Level"));
        view.bulletIndicator = Engine::Handle<Engine::UI::Text>(AddChild<Engine::UI::Text>(content, "Bullets"));
        view.settingsButton = Engine::Handle<Engine::UI::Button>(AddButton(content, "Settings"));
        view.rightTouchLine = Engine::Handle<Engine::GameObject>(Child(content, "Right"));
        view.leftTouchLine = Engine::Handle<Engine::GameObject>(Child(content, "Left"));
        view.damageEffect = Engine::Handle<Engine::GameObject>(Child(content, "Damage"));
        ScreenTesting::MakeModule({screen_.viewModel});
        screen_.viewModel->Open();
        model_ = screen_.viewModel->Model();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use model_ without checking it.
        ASSERT_NE(model_, nullptr);
    }

    Views::TopBarView& View() { return *screen_.view; }

    ScreenTesting::Screen<Views::TopBarView, ViewModels::TopBarViewModel> screen_;
    Engine::GameObject* coinPanel_ = nullptr;
    Models::TopBarModel* model_ = nullptr;
};

TEST_F(TopBarViewModelTest, ArrowCountAboveTwoIsGreenElseRed) {
    struct Case {
        int bullets;
        Engine::Color color;
    };
    // The limit lies between 2 and 3: counts 3 and 8 give green {0, 1, 0, 1}, counts 2 and 0 give
    // red {1, 0, 0, 1}. The order 3, 2, 0, 8 also makes the colour change in both directions.
    const Case cases[] = {{3, {0, 1, 0, 1}}, {2, {1, 0, 0, 1}}, {0, {1, 0, 0, 1}}, {8, {0, 1, 0, 1}}};
    for (const Case& c : cases) {
        model_->Bullet = c.bullets;
        EXPECT_EQ(View().BulletIndicator()->color(), c.color) << c.bullets;
    }
}

TEST_F(TopBarViewModelTest, SettingsButtonStateHidesSettingsAndCoinPanelAndFoldsTheMoney) {
    model_->SettingsButtonState = false;
    EXPECT_FALSE(View().SettingsButton()->gameObject().ActiveSelf());
    EXPECT_FALSE(coinPanel_->ActiveSelf());
    // ShowMoney is a separate model value that the test never writes; it has to follow
    // SettingsButtonState both ways.
    EXPECT_FALSE(model_->ShowMoney.Value());

    model_->SettingsButtonState = true;
    EXPECT_TRUE(View().SettingsButton()->gameObject().ActiveSelf());
    EXPECT_TRUE(coinPanel_->ActiveSelf());
    EXPECT_TRUE(model_->ShowMoney.Value());
}

TEST_F(TopBarViewModelTest, TwoCoinChangesInQuickSuccessionEndOnTheSecond) {
    model_->Money = 1000;
    StepSeconds(0.5);
    // Written half a second after the first value. Whatever the label was doing for 1000 must not
    // write last, so two seconds later it reads 2,500.
    model_->Money = 2500;
    StepSeconds(2.0);
    EXPECT_EQ(View().MoneyIndicator()->text(), "2,500");
}

TEST_F(TopBarViewModelTest, CoinButtonFoldsThePanelAndASecondPressRestoresIt) {
    // The button toggles, so the first press folds the panel only if the money starts out shown.
    ASSERT_TRUE(model_->ShowMoney.Value());
    View().MoneyIndicatorShopButton()->Press();
    EXPECT_FALSE(model_->ShowMoney.Value());
    View().MoneyIndicatorShopButton()->Press();
    EXPECT_TRUE(model_->ShowMoney.Value());
}

TEST_F(TopBarViewModelTest, OverlaysFollowTheirValues) {
    EXPECT_FALSE(View().DamageEffect()->ActiveSelf());
    EXPECT_FALSE(View().RightTouchLine()->ActiveSelf());
    model_->DamageEffect = true;
    model_->RightTouchLine = true;
    EXPECT_TRUE(View().DamageEffect()->ActiveSelf());
    EXPECT_TRUE(View().RightTouchLine()->ActiveSelf());
    // LeftTouchLine was never written, so a binding that mixes up the two sides fails here.
    EXPECT_FALSE(View().LeftTouchLine()->ActiveSelf());
    model_->LevelIndicatorVisible = true;
    EXPECT_TRUE(View().LevelIndicator()->gameObject().ActiveSelf());
}

TEST_F(TopBarViewModelTest, ClosedTopBarNoLongerFollowsTheModel) {
    screen_.viewModel->Close();
    model_->Bullet = 1;
    model_->DamageEffect = true;
    // The model can still be written after Close. A count of 0 shows that the subscriptions are
    // gone, not merely that the view looks unchanged.
    EXPECT_EQ(model_->Bullet.SubscriberCount(), 0u);
    EXPECT_EQ(model_->DamageEffect.SubscriberCount(), 0u);
    EXPECT_FALSE(View().DamageEffect()->ActiveSelf());
}

TEST_F(TopBarViewModelTest, TheLevelLabelIsTheLocalizedWordInUpperCaseAndTheNumber) {
    Engine::LocalizationSettings& settings = Engine::LocalizationSettings::Instance();
    settings.SetAvailableLocales(std::make_shared<Engine::LocalesProvider>(
        std::vector<Engine::Locale>{Engine::Locale::FromCode("en")}));
    // The stored word is padded with spaces and in mixed case, yet the expected label is "LEVEL
    // 12", so the padding must be dropped as well as the case changed.
    ASSERT_TRUE(settings.StringDatabase().LoadCollectionJson(
        R"({ "type": "StringTableCollection", "name": "GameTexts", "locales": ["en"],
             "entries": [ { "key": "Level", "texts": { "en": " Level " } } ] })",
        "GameTexts"));
    // The manager and its table must be in place before Level is written, because the label is
    // read straight after that write.
    Engine::GameObject::Create("Texts")->AddComponent<Managers::LocalizationManager>()->mtable = "GameTexts";
    model_->Level = 12;
    EXPECT_EQ(View().LevelIndicator()->text(), "LEVEL 12");
}

}  // namespace
