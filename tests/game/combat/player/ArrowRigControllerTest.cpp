/*
 * Checks the arrow rig on the shared player rig: which model stands for an arrow kind, how the
 * draw events place that model and change the shot state, and how a chin draw runs over many
 * frames. SetUp wakes the rig first and then gives it one object as both draw and aim target, so
 * the string position and the aim are the same point. The chin-draw event is static, which is why
 * its subscriber count is read from the class.
 */
#include "game/combat/player/ArrowRigController.h"

#include <gtest/gtest.h>

#include "tests/game/combat/player/PlayerCombatFixture.h"

namespace {

class ArrowRigControllerTest : public PlayerCombatTesting::PlayerCombatFixture {
protected:
    void SetUp() override {
        PlayerCombatFixture::SetUp();
        BuildRig();
        Activate();
        drawPoint_ = Engine::GameObject::Create("DrawPoint", &characterControl_->transform());
        arrowRig_->DrawTarget = &drawPoint_->transform();
        arrowRig_->AimTarget = &drawPoint_->transform();
    }

    // The kind is spliced into the JSON as text, so it has to be spelled like the ArrowType name
    // and must not contain quotes.
    std::shared_ptr<Engine::ObjectTemplate> ArrowOfKind(const char* kind) {
        const auto document = nlohmann::json::parse(std::string(R"({ "type": "ObjectTemplate", "root": {
            "name": "Arrow", "components": [ { "type": "AsBullet", "fields": { "arrowType": ")") +
                                                    kind + R"(" } } ] } })");
        return Engine::ObjectTemplate::FromDocument(document, "Arrow.json", nullptr);
    }

    Engine::GameObject* drawPoint_ = nullptr;
};

TEST_F(ArrowRigControllerTest, TheModelFollowsTheArrowKindAndFallsBackToTheDummy) {
    Engine::GameObject* fire = Engine::GameObject::Create("FireModel");
    fire->transform().SetLocalScale(glm::vec3(2.0f));
    // Fire is the one kind registered here, so the explosive template below has no model of its
    // own and takes the fallback path.
    arrowRig_->currentArrow[ArrowType::FireArrow] = fire;

    bow_->Bullets = ArrowOfKind("FireArrow");
    EXPECT_EQ(arrowRig_->CurrentArrowCheck(), fire);
    EXPECT_EQ(arrowRig_->_arrowScale, glm::vec3(2.0f));

    bow_->Bullets = ArrowOfKind("ExplosiveArrow");
    EXPECT_EQ(arrowRig_->CurrentArrowCheck(), dummyArrow_);
    EXPECT_EQ(arrowRig_->_arrowScale, glm::vec3(2.0f));  // the dummy keeps the last model's scale
}

TEST_F(ArrowRigControllerTest, TheDrawEventsSetTheModelOnTheStringAndTheShotBit) {
    dummyArrow_->SetActive(false);
    arrowRig_->DrawArrow();
    EXPECT_TRUE(dummyArrow_->ActiveSelf());
    EXPECT_EQ(dummyArrow_->transform().parent(), &drawPoint_->transform());
    EXPECT_EQ(dummyArrow_->transform().localPosition(), glm::vec3(0.0f));

    // Starts with the camera part of the state in place, so the event has to add the missing part
    // to reach ShotisReady.
    rig_->shotState = ShotState::FpsisReady;
    arrowRig_->ShotAnimIsDone();
    EXPECT_EQ(rig_->shotState, ShotState::ShotisReady);
    arrowRig_->ShotIsNotReady();
    EXPECT_EQ(rig_->shotState, ShotState::ShotisNotReady);
}

TEST_F(ArrowRigControllerTest, AChinDrawPullsTheArrowBelowItsParentAndUnsubscribesOnArrival) {
    arrowRig_->DrawArrow();
    arrowRig_->ChinDrawArrow();
    EXPECT_EQ(ArrowRigController::ChinDraw().SubscriberCount(), 1u);
    // Every step restarts the smoothing from rest, so the pull takes a few seconds.
    StepSeconds(0.5);
    // After half a second both the flag and the running routine must still show a pull in
    // progress; the later checks then prove that arrival ends it.
    EXPECT_FALSE(arrowRig_->chinDone);
    EXPECT_GT(arrowRig_->RunningRoutineCount(), 0);
    StepSeconds(10.0);
    EXPECT_TRUE(arrowRig_->chinDone);
    EXPECT_EQ(ArrowRigController::ChinDraw().SubscriberCount(), 0u);
    EXPECT_NEAR(dummyArrow_->transform().localPosition().y, -0.4f, 0.02f);
    EXPECT_EQ(arrowRig_->RunningRoutineCount(), 0);
}

TEST_F(ArrowRigControllerTest, TwoChinDrawsSubscribeTheStepTwice) {
    arrowRig_->DrawArrow();
    arrowRig_->ChinDrawArrow();
    arrowRig_->ChinDrawArrow();
    // Subscriptions are not merged, yet arrival has to remove both, or the static event would keep
    // a step alive.
    EXPECT_EQ(ArrowRigController::ChinDraw().SubscriberCount(), 2u);
    StepSeconds(10.0);
    EXPECT_EQ(ArrowRigController::ChinDraw().SubscriberCount(), 0u);
}

TEST_F(ArrowRigControllerTest, TheAnimationEventsReachTheRigByName) {
    rig_->shotState = ShotState::FpsisReady;
    Engine::AnimationEvent event;
    event.functionName = "ShotAnimIsDone";
    EXPECT_TRUE(arrowRig_->ReceiveAnimationEvent(event));
    EXPECT_EQ(rig_->shotState, ShotState::ShotisReady);
}

}  // namespace
