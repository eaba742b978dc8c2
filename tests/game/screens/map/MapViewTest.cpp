/*
 * Tests the level map on simulated time, first with a map assembled in code, then with one read
 * from a JSON template. Ten pins show ten levels, and once those are won the same pins show the
 * next ten. Initialize marks the won pins and highlights the last of them; the dots of the next
 * pin then light up in turn, that pin is highlighted, and at last the buttons appear. The template
 * tests cover how pins are numbered and which keys make the whole template fail.
 */
#include "game/screens/map/MapView.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/services/PlayerData.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using ScreenTesting::AddButton;
using ScreenTesting::AddChild;
using ScreenTesting::Child;
using Views::MapView;
using Views::PinTrail;

constexpr int kPins = 10;
constexpr int kDotsPerPin = 4;

class MapViewTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        // Created switched off: the buttons and pins are filled in first, and Show() activates the
        // finished map.
        root_ = Engine::GameObject::Create("Map", nullptr, false);
        map_ = root_->AddComponent<MapView>();
        map_->continueButton = Engine::Handle<Engine::UI::Button>(AddButton(*root_, "Continue"));
        map_->shopButton = Engine::Handle<Engine::UI::Button>(AddButton(*root_, "Shop"));
        for (int k = 0; k < kPins; ++k) {
            map_->trailPoints[k] = MakePin("Pin" + std::to_string(k), kDotsPerPin, 0.1f * static_cast<float>(k));
        }
        // Stands in for the last level of the previous loop, which has no pin of its own once the
        // ten pins have moved on.
        map_->loopBackPinTrail = MakePin("LoopBack", 2, 0.0f);
        Engine::GameObject* badge = Child(*root_, "Badge");
        AddChild<Engine::UI::Text>(*badge, "Count");
        map_->missionNotificationObje = Engine::Handle<Engine::GameObject>(badge);
    }

    PinTrail MakePin(const std::string& name, int dots, float scroll) {
        PinTrail pin;
        Engine::GameObject* object = Child(*root_, name);
        auto* view = object->AddComponent<Views::LevelPinView>();
        view->levelTextView = Engine::Handle<Engine::UI::Text>(AddChild<Engine::UI::Text>(*object, "Label"));
        view->lootBoxIndicator = Engine::Handle<Engine::GameObject>(Child(*object, "LootBox"));
        pin.pinView = Engine::Handle<Views::LevelPinView>(view);
        pin.highlight = Engine::Handle<Engine::GameObject>(Child(*object, "Highlight"));
        pin.scroll = scroll;
        for (int d = 0; d < dots; ++d) {
            // The dots get no image. An OnOffIndicator keeps its state without one, and the state
            // is what the tests read.
            pin.indicators.emplace_back(AddChild<Views::OnOffIndicator>(*object, "Dot" + std::to_string(d)));
        }
        return pin;
    }

    void Show(int level) {
        root_->SetActive(true);
        map_->Initialize(level, [this] { ++continues_; });
    }

    PinTrail& Pin(int k) { return map_->trailPoints[k]; }
    bool Highlighted(PinTrail& pin) { return pin.highlight->ActiveSelf(); }

    Engine::GameObject* root_ = nullptr;
    MapView* map_ = nullptr;
    int continues_ = 0;
};

TEST_F(MapViewTest, TheFirstLoopMarksTheWonLevelsAndLightsTheTrailToTheNext) {
    // Level 3 means three won levels: pins 0 to 2 are on, labelled 1 to 3, and the trail runs to
    // pin 3.
    Show(3);
    EXPECT_TRUE(map_->mapState);
    EXPECT_EQ(map_->MinLevel(), 0);
    EXPECT_EQ(map_->MaxLevel(), 10);
    for (int k = 0; k < kPins; ++k) {
        EXPECT_EQ(Pin(k).pinView->PinText(), std::to_string(k + 1));
        EXPECT_EQ(Pin(k).pinView->State(), k < 3) << k;
    }
    EXPECT_TRUE(Highlighted(Pin(2)));
    EXPECT_FALSE(map_->continueButton->gameObject().ActiveSelf());
    EXPECT_FALSE(Pin(3).indicators[0]->State());

    // At 0.55 s the first of the four dots is lit and the last is not, so they light in turn and
    // not together.
    StepSeconds(0.55);
    EXPECT_TRUE(Pin(3).indicators[0]->State());
    EXPECT_FALSE(Pin(3).indicators[3]->State());
    StepSeconds(1.0);
    for (const auto& dot : Pin(3).indicators) {
        EXPECT_TRUE(dot->State());
    }
    EXPECT_TRUE(Highlighted(Pin(3)));
    EXPECT_TRUE(Highlighted(Pin(2)));
    StepSeconds(0.3);
    EXPECT_TRUE(map_->continueButton->gameObject().ActiveSelf());
    EXPECT_TRUE(map_->shopButton->gameObject().ActiveSelf());
}

TEST_F(MapViewTest, TheSecondLoopShowsItsLevelsWithTheLoopBackPinWon) {
    // With MinLevel 10, pin k shows 10 + k + 1, so the labels run from 11 to 20, and none of these
    // levels is won yet.
    Show(10);
    EXPECT_EQ(map_->MinLevel(), 10);
    for (int k = 0; k < kPins; ++k) {
        EXPECT_EQ(Pin(k).pinView->PinText(), std::to_string(k + 11));
        EXPECT_FALSE(Pin(k).pinView->State()) << k;
    }
    EXPECT_EQ(map_->loopBackPinTrail.pinView->PinText(), "10");
    EXPECT_TRUE(map_->loopBackPinTrail.pinView->State());
    EXPECT_TRUE(Highlighted(map_->loopBackPinTrail));
    StepSeconds(2.0);
    EXPECT_TRUE(Highlighted(Pin(0)));
    // The loop back pin loses its highlight when the trail arrives, whereas pin 2 in the first
    // loop keeps it.
    EXPECT_FALSE(Highlighted(map_->loopBackPinTrail));
}

TEST_F(MapViewTest, ContinueRunsTheActionOnceAndLocksItself) {
    Show(3);
    StepSeconds(2.0);
    map_->continueButton->Press();
    // Has no effect, because the first press has already made the button not interactable.
    map_->continueButton->Press();
    EXPECT_EQ(continues_, 1);
    EXPECT_FALSE(map_->continueButton->interactable());
}

TEST_F(MapViewTest, ThePinWithoutDotsIsHighlightedRightAfterTheWait) {
    map_->trailPoints[3].indicators.clear();
    Show(3);
    // By this time a trail with dots has lit its first one; with none to light, the highlight
    // takes that place.
    StepSeconds(0.55);
    EXPECT_TRUE(Highlighted(Pin(3)));
}

TEST_F(MapViewTest, TheMissionBadgeCountsTheMissionsReadyToClaim) {
    Models::PlayerData::SetArrowDeadCount(10);
    Models::PlayerData::SetArrowHeadShotCount(5);
    Show(1);
    EXPECT_TRUE(map_->missionNotificationObje->ActiveSelf());
    EXPECT_EQ(map_->missionNotificationObje->GetComponentInChildren<Engine::UI::Text>()->text(), "2");
    root_->SetActive(false);
    EXPECT_FALSE(map_->mapState);
    Models::PlayerData::SetArrowDeadCount(0);
    Models::PlayerData::SetArrowHeadShotCount(0);
    // No Initialize here: activation alone has to count the missions again, and with none ready
    // the badge goes.
    root_->SetActive(true);
    EXPECT_FALSE(map_->missionNotificationObje->ActiveSelf());
}

TEST_F(MapViewTest, TheShopButtonHidesTheMapButKeepsItsState) {
    Show(3);
    StepSeconds(2.0);
    map_->shopButton->Press();
    EXPECT_FALSE(root_->ActiveSelf());
    // Switching the object off from outside clears mapState, as the badge test shows; leaving
    // through the shop button must not.
    EXPECT_TRUE(map_->mapState);
}

TEST_F(MapViewTest, AMapWithoutPinsIsLoggedAndShowsNothing) {
    map_->trailPoints.clear();
    Show(3);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, "MapView: no level pins; the map shows nothing"));
}

// The map as a template declares it: the pins of the trail keyed by their numbers.
class MapTemplateTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    // The trail text is pasted into the document as it stands, so it must itself be a JSON object.
    // Its entries refer to the children by their ids. A trail that breaks a numbering rule gives a
    // null template.
    std::shared_ptr<Engine::ObjectTemplate> MapTemplate(const std::string& trail) {
        const auto document = nlohmann::json::parse(R"({"type": "ObjectTemplate", "root": {"name": "Map",
            "components": [{"type": "MapView", "fields": {"trailPoints": )" + trail + R"(}}],
            "children": [{"name": "Pin0", "id": "pin0", "components": [{"type": "LevelPinView"}]},
                         {"name": "Pin1", "id": "pin1", "components": [{"type": "LevelPinView"}]},
                         {"name": "Dot", "id": "dot", "components": [{"type": "OnOffIndicator"}]}]}})");
        return Engine::ObjectTemplate::FromDocument(document, "Map.json", nullptr);
    }
};

TEST_F(MapTemplateTest, TheTrailsPinsAreReadByTheirNumbers) {
    // Pin 1 is written first, so the order in the text cannot be what puts pin 0 at index 0.
    const auto prefab = MapTemplate(R"({"1": {"scroll": 0.5, "pinView": "pin1"},
                                       "0": {"scroll": 0.25, "pinView": "pin0", "indicators": ["dot"]}})");
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* object = Engine::Instantiate(prefab);
    ASSERT_NE(object, nullptr);
    MapView* map = object->GetComponent<MapView>();
    ASSERT_EQ(map->trailPoints.size(), 2u);
    EXPECT_FLOAT_EQ(map->trailPoints[0].scroll, 0.25f);
    EXPECT_EQ(map->trailPoints[0].pinView->gameObject().Name(), "Pin0");
    ASSERT_EQ(map->trailPoints[0].indicators.size(), 1u);
    EXPECT_EQ(map->trailPoints[0].indicators[0]->gameObject().Name(), "Dot");
    EXPECT_EQ(map->trailPoints[1].pinView->gameObject().Name(), "Pin1");
}

TEST_F(MapTemplateTest, AKeyThatIsNoPinNumberOrAGapFailsTheTemplateWithTheRule) {
    struct Case {
        const char* trail;
        const char* rule;
    };
    // A key must be written the plain way, so 01 is refused although it would read as 1. The gap
    // rule takes its range from the number of pins: keys 0 and 2 are two pins, so 0 to 1 is
    // expected and 1 is missing, while a lone key 1 expects 0 to 0.
    const Case cases[] = {
        {R"({"0": {}, "first": {}})", "a pin's key must be its number in decimal"},
        {R"({"0": {}, "-1": {}})", "a pin's key must be its number in decimal"},
        {R"({"0": {}, "01": {}})", "a pin's key must be its number in decimal"},
        {R"({"0": {}, "2": {}})", "the pins must be numbered 0 to 1 without gaps; 1 is missing"},
        {R"({"1": {}})", "the pins must be numbered 0 to 0 without gaps; 0 is missing"},
    };
    for (const Case& c : cases) {
        // Drops the messages of the case before, which may carry the same rule and would let this
        // one pass wrongly.
        Log().Clear();
        EXPECT_EQ(MapTemplate(c.trail), nullptr) << c.trail;
        bool named = false;
        // The file name and the rule must stand in the same message; spread over two messages they
        // do not count.
        for (const std::string& text : Log().Texts())
            named = named || (text.find("Map.json") != std::string::npos && text.find(c.rule) != std::string::npos);
        EXPECT_TRUE(named) << c.trail;
    }
}

}  // namespace
