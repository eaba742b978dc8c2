/*
 * Loses shipped levels through simulated touches or plain waiting, then checks what the player is
 * left with: a false entry in outcomes_, the defeat popup and a retry that brings the same level
 * back. Each test resumes a saved level with PlayLevelAt, brings about its own kind of loss and
 * waits for outcomes_ to fill. DefeatPopupOpen must succeed before DefeatText or
 * ExpectRetryReloadsTheSameLevel run, since those two use the popup's view straight away. The
 * popup's text is compared in every case but the end-of-line one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/hits/Hit_Ally.h"
#include "game/combat/player/Gun.h"
#include "game/flow/services/LocalizationManager.h"
#include "game/screens/defeat/DefeatView.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "tests/app/MainScenePlay.h"

namespace {

using AppTesting::MainScenePlay;

// Each way to lose, on the shipped levels, played by touches: the defeat popup opens with its text, and its
// retry button reloads the same level without moving the saved level index.
class LevelLossTest : public MainScenePlay {
protected:
    LevelLossTest() : MainScenePlay("level-loss") {}

    // A new session resumed at the saved level `index`, past the start menu, the rig at its first stop.
    ::testing::AssertionResult PlayLevelAt(int index) {
        if (!EnterMainScene()) return ::testing::AssertionFailure() << "the main scene did not start";
        // The index counts from zero: 1 resumes Level_2 and 2 resumes Level_3, as the tests below
        // confirm by name.
        Models::PlayerData::SetLastPlayedLevel(index);
        Runtime().StepFrames(2);
        // The saved index is picked up when a session enters the main scene, so the session that
        // stored it ends and a second one resumes from it.
        EndSession();
        if (!EnterMainScene()) return ::testing::AssertionFailure() << "the main scene did not start again";
        if (!PassStartMenu()) return ::testing::AssertionFailure() << "no start menu to pass";
        if (!WalkToStop()) return ::testing::AssertionFailure() << "the rig never reached its first stop";
        return ::testing::AssertionSuccess();
    }

    // Looked up afresh on each call, so no pointer outlives the change of session in PlayLevelAt.
    ViewModels::DefeatViewModel* Defeat() { return Velden::Core::UIModule::Get<ViewModels::DefeatViewModel>(); }

    // Takes the view's CanClose() as the sign that the popup is up. Without a view model it
    // returns false at once and steps no frames.
    bool DefeatPopupOpen(double maxSec) {
        ViewModels::DefeatViewModel* defeat = Defeat();
        return defeat != nullptr && StepUntil([defeat] { return defeat->View()->CanClose(); }, maxSec);
    }

    // A view without a text field gives an empty string, so the comparison fails with a readable
    // message instead of a crash.
    std::string DefeatText() {
        Engine::UI::RichText* text = Defeat()->View()->DefeatInformation();
        return text != nullptr ? text->text() : std::string();
    }

    // Falls back to the key itself when there is no manager or no entry: a missing "You Died" is
    // expected as "You Died".
    static std::string Localized(const char* key) {
        Managers::LocalizationManager* texts = Managers::LocalizationManager::Instance();
        return texts != nullptr ? texts->GetLocalizationString(key).value_or(key) : key;
    }

    // Retry from the defeat popup: the same level comes back and the stored index stays.
    void ExpectRetryReloadsTheSameLevel(int index) {
        // Name and handle are taken before the tap, because both describe the level that the retry
        // replaces.
        const std::string name = LevelName();
        Engine::Handle<Behaviours::LevelBehaviour> lost = Managers::LevelManager::ExistingInstance()->CurrentLevel;
        Engine::UI::Button* retry = Defeat()->View()->RetryButton();
        ASSERT_NE(retry, nullptr);
        ASSERT_TRUE(StepUntil([retry] { return retry->gameObject().ActiveInHierarchy() && retry->IsInteractable(); },
                              10.0));
        ASSERT_TRUE(Finger().Tap(retry->gameObject()));
        // The old level's handle must be empty as well: with LevelLoaded() alone, the wait could
        // end on the lost level.
        ASSERT_TRUE(StepUntil([&] { return !lost && LevelLoaded(); }, 15.0)) << "the level was not reloaded";
        EXPECT_EQ(LevelName(), name);
        EXPECT_EQ(Models::PlayerData::LastPlayedLevel(), index);
    }
};

TEST_F(LevelLossTest, StrikingAHostageLosesWithHostageDied) {
    ASSERT_TRUE(PlayLevelAt(1));
    // rfind at position 0 tests for a prefix, so a longer name that starts with "Level_2" passes
    // too.
    ASSERT_EQ(LevelName().rfind("Level_2", 0), 0u);
    Hit_Ally* hostage = Engine::FindObjectOfType<Hit_Ally>();
    ASSERT_NE(hostage, nullptr);
    // Aims at the middle of the collider's bounds, since an object's own position need not lie
    // inside its body.
    const glm::vec3 body = hostage->gameObject().GetComponent<Engine::Collider>()->bounds().center();
    ASSERT_TRUE(AimAndShoot(body));
    // Seeing the arrow first tells a shot that never left the bow from one that flew and missed.
    ASSERT_TRUE(StepUntil([] { return AsBullet::Instance() != nullptr; }, 1.0)) << "no arrow flew";
    ASSERT_TRUE(StepUntil([this] { return !outcomes_.empty(); }, 5.0)) << "the hostage hit lost nothing";
    EXPECT_FALSE(outcomes_[0]);
    ASSERT_TRUE(DefeatPopupOpen(10.0));
    EXPECT_EQ(DefeatText(), Localized("Hostage Died"));
    ExpectRetryReloadsTheSameLevel(1);
}

TEST_F(LevelLossTest, RunningOutOfArrowsLosesWithOutOfArrow) {
    ASSERT_TRUE(PlayLevelAt(0));
    // A player down to the last two arrows shoots them over the enemies' heads.
    Gun* bow = Gun::gun();
    ASSERT_NE(bow, nullptr);
    // The bow's clip and the rig's own count are lowered together so that both speak of two
    // arrows.
    bow->Clip = 2;
    Rig()->gunClipControl = 2;
    for (int shot = 0; shot < 2 && outcomes_.empty(); ++shot) {
        if (!Rig()->isGunControl) {
            ASSERT_TRUE(WalkToStop(10.0));
        }
        const glm::vec3 high = Rig()->transform().position() + glm::vec3(6.0f, 12.0f, 20.0f);
        ASSERT_TRUE(AimAndShoot(high)) << "shot " << shot;
        // The result is not asserted: a return of control allows the next shot, an outcome ends
        // the loop, and the wait after the loop decides whether the level was lost.
        StepUntil([this] { return !outcomes_.empty() || Rig()->isGunControl; }, 8.0);
    }
    ASSERT_TRUE(StepUntil([this] { return !outcomes_.empty(); }, 10.0)) << "the empty quiver lost nothing";
    EXPECT_FALSE(outcomes_[0]);
    ASSERT_TRUE(DefeatPopupOpen(10.0));
    EXPECT_EQ(DefeatText(), Localized("Out Of Arrow"));
    ExpectRetryReloadsTheSameLevel(0);
}

TEST_F(LevelLossTest, EnemiesFiringForTwentySecondsLoseWithYouDiedTwoSecondsLater) {
    ASSERT_TRUE(PlayLevelAt(0));
    // The player waits at the stop; the enemy wakes by itself and keeps firing.
    EnemyAdvancedContoller* shooter = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (auto* enemy : Engine::FindObjectsOfType<EnemyAdvancedContoller>())
                if (enemy->_enemyState == EnemyStates::OnFire) shooter = enemy;
            return shooter != nullptr;
        },
        40.0))
        << "no enemy started firing";
    // The clock starts when firing is first seen. Twenty seconds of firing and two more before the
    // loss make about 22, so the bound of 20 leaves some slack and still catches an early loss.
    const double firingSince = Engine::Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([this] { return !outcomes_.empty(); }, 40.0)) << "the firing lost nothing";
    EXPECT_FALSE(outcomes_[0]);
    EXPECT_GT(Engine::Time::TimeSinceStart() - firingSince, 20.0);
    ASSERT_TRUE(DefeatPopupOpen(10.0));
    EXPECT_EQ(DefeatText(), Localized("You Died"));
    ExpectRetryReloadsTheSameLevel(0);
}

TEST_F(LevelLossTest, AnEnemyReachingTheEndOfTheLineLosesTheLevel) {
    ASSERT_TRUE(PlayLevelAt(2));
    ASSERT_EQ(LevelName().rfind("Level_3", 0), 0u);
    // The coward of the first group runs for the end of the line while the player waits.
    ASSERT_TRUE(StepUntil([this] { return !outcomes_.empty(); }, 40.0)) << "nothing reached the end of the line";
    EXPECT_FALSE(outcomes_[0]);
    // Looked up after the loss, so its position shows where it stood by then; x above 10 ties the
    // loss to its run.
    EnemyAdvancedContoller* coward = nullptr;
    for (auto* enemy : Engine::FindObjectsOfType<EnemyAdvancedContoller>())
        if (enemy->enemyType == EnemyType::CowardEnemy) coward = enemy;
    ASSERT_NE(coward, nullptr);
    EXPECT_GT(coward->transform().position().x, 10.0f) << "lost before the coward got there";
    ASSERT_TRUE(DefeatPopupOpen(10.0));
    ExpectRetryReloadsTheSameLevel(2);
}

}  // namespace
