/*
 * Drives a player rig through walking, cover stops, aiming, dying and turning, then dresses
 * another rig from shop selections. The first fixture builds a combat rig with a physics body
 * under it, a camera director and one enemy; a waypoint path exists only in tests that call
 * BuildPath, and ManageWaypoint then sets the follower going. The second fixture needs no combat
 * set-up, just the economy and two skins. Timed behaviour moves on only when a test steps frames
 * or seconds, so the checks sit just before and just after the moment a change is due.
 */
#include "game/combat/player/PlayerController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplinePath.h"
#include "game/combat/player/Cover.h"
#include "game/combat/player/WPController.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/ui/Material.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/economy/ArmorItem.h"
#include "game/flow/economy/WeaponItem.h"
#include "tests/game/flow/economy/EconomyFixture.h"
#include "tests/game/combat/player/PlayerCombatFixture.h"

namespace {

// In units per second. With waypoints 5 units apart, one leg takes 5 / 5 = 1 second, and the
// cover-stop test builds its whole timeline on that.
constexpr float kWalkSpeed = 5.0f;

// A path of three waypoints 5 units apart: a pass-through start, a cover stop, a jump.
class PlayerControllerTest : public PlayerCombatTesting::PlayerCombatFixture {
protected:
    void SetUp() override {
        PlayerCombatFixture::SetUp();
        BuildRig();
        // The body is hung under the rig before Activate(), so it is already part of the hierarchy
        // when the rig wakes. The ragdoll test relies on finding it kinematic with no further
        // set-up.
        body_ = Engine::GameObject::Create("Spine", &rigRoot_->transform())->AddComponent<Engine::Rigidbody>();
        Activate();
        BuildDirector();
        StepFrames(1);
        // The only enemy this fixture adds, so the cover-stop test can name its transform as the
        // one expected lookTarget.
        enemy_ = AddEnemy("Soldier", glm::vec3(10.0f, 0.0f, 20.0f));
    }

    // The path object is created inactive and switched on last, so its components wake with the
    // waypoints, covers and template list already filled. SetUp does not call this; a test that
    // wants a path calls it and then ManageWaypoint.
    void BuildPath() {
        Engine::GameObject* pathObject = Engine::GameObject::Create("Path", nullptr, false);
        path_ = pathObject->AddComponent<Engine::SplinePath>();
        // Both arrays are indexed by waypoint: i = 1 is the one stop, and i = 2 is passed with a
        // jump.
        const bool stops[] = {false, true, false};
        const Cover::AnimationType passes[] = {Cover::AnimationType::Walk, Cover::AnimationType::Walk,
                                               Cover::AnimationType::Jump};
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* point = Engine::GameObject::Create("WP" + std::to_string(i), &pathObject->transform());
            point->transform().SetPosition(glm::vec3(0.0f, 0.0f, 5.0f * static_cast<float>(i)));
            Cover* cover = point->AddComponent<Cover>();
            cover->CoverStop = stops[i];
            cover->Speed = kWalkSpeed;
            cover->IntermediateAnimation = passes[i];
            covers_.push_back(cover);
            path_->waypoints.emplace_back(&point->transform());
        }
        waypoints_ = pathObject->AddComponent<WPController>();
        // The covers standing on the waypoints double as the template list, so a test that edits
        // covers_[i] edits the template as well.
        for (Cover* cover : covers_)
            waypoints_->CoverPrefabList.emplace_back(cover);
        pathObject->SetActive(true);
    }

    Engine::AudioSource* Footsteps() const { return rigRoot_->GetComponent<Engine::AudioSource>(); }

    Engine::Rigidbody* body_ = nullptr;
    Engine::GameObject* enemy_ = nullptr;
    // path_, waypoints_ and covers_ stay null or empty until BuildPath runs. The pointers do not
    // own what they point to.
    Engine::SplinePath* path_ = nullptr;
    WPController* waypoints_ = nullptr;
    std::vector<Cover*> covers_;
};

// The animation event is called directly, so no death clip has to play. Both flags must have
// changed by the time the call returns, as no frame is stepped in between.
TEST_F(PlayerControllerTest, TheRagdollIsKinematicWhileAnimatedAndFallsAtTheDeathEvent) {
    EXPECT_TRUE(body_->isKinematic());
    rig_->DeadAnimEvent();
    EXPECT_FALSE(body_->isKinematic());
    EXPECT_TRUE(body_->useGravity());
}

// Counted from the start of the walk, the rig arrives at about 1.0 s and is checked at 1.05 s. The
// tap at about 1.45 s comes too early and must leave no trace at 1.85 s. By about 2.15 s the
// second has passed and isGunControl is on.
TEST_F(PlayerControllerTest, ACoverStopGivesTheBowOneSecondOfRealTimeAfterArrivalAndATouchThenOpensTheAimView) {
    BuildPath();
    waypoints_->ManageWaypoint();
    EXPECT_EQ(rig_->playerWaypoint.Get(), waypoints_);
    ASSERT_EQ(follower_->events.size(), 3u);
    StepSeconds(1.05);  // 5 units at 5 per second
    EXPECT_EQ(rig_->playerState, PlayerState::Idle);
    EXPECT_TRUE(follower_->IsPaused());
    EXPECT_EQ(animation_->triggerState, "Stop");
    EXPECT_EQ(rig_->lookTarget.Get(), &enemy_->transform());
    EXPECT_FALSE(characterControl_->ActiveSelf());
    EXPECT_FALSE(rig_->isGunControl);

    // A touch during the first second does nothing.
    StepSeconds(0.4);
    TapAndRelease();
    StepSeconds(0.4);
    EXPECT_FALSE(director_->FpsActive());
    EXPECT_FALSE(rig_->isGunControl);

    StepSeconds(0.3);
    EXPECT_TRUE(rig_->isGunControl);
    // This is a press with no release, so the view has to open on the touch itself and not on
    // letting go.
    Engine::Input::PressPointer(glm::vec2(540.0f, 960.0f));
    StepSeconds(0.4);
    EXPECT_TRUE(director_->FpsActive());
    EXPECT_TRUE(characterControl_->ActiveSelf());
    EXPECT_EQ(animation_->triggerState, "Fps");
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(PlayerControllerTest, ATouchOverTheInterfaceNeverOpensTheAimView) {
    // The ready state of a cover stop is set by hand, which spares the walk. The same tap is then
    // made twice with only the interface query changed, so the query alone explains the different
    // results.
    rig_->isGunControl = true;
    rig_->playerState = PlayerState::Idle;
    Engine::Input::SetPointerOverUiQuery([](glm::vec2, int) { return true; });
    TapAndRelease();
    StepSeconds(0.5);
    EXPECT_FALSE(director_->FpsActive());
    // An empty function takes the query away again, so the second tap no longer counts as one over
    // the interface.
    Engine::Input::SetPointerOverUiQuery({});
    TapAndRelease();
    StepSeconds(0.5);
    EXPECT_TRUE(director_->FpsActive());
}

TEST_F(PlayerControllerTest, PassThroughFootstepsFollowTheGait) {
    struct Case {
        const char* animation;
        float speed;
        float pitch;
        float volume;
    };
    Footsteps()->volume = 0.8f;
    rig_->soundVolume = 0.8f;
    // The expected pitch is speed / 5: 4 gives 0.8, 10 gives 2.0 and 5 gives 1.0. Walk and Run
    // sound at half of the 0.8 volume, which is 0.4, while both jumps are silent.
    const Case cases[] = {{"Walk", 4.0f, 0.8f, 0.4f}, {"Run", 10.0f, 2.0f, 0.4f}, {"Jump", 4.0f, 0.8f, 0.0f},
                          {"JumpForward", 5.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        // Set back to true in each round, so every case shows that CoverStopAnim itself clears it.
        rig_->isGunControl = true;
        rig_->CoverStopAnim(0.0f, c.animation, "Walk", c.speed, false, false);
        EXPECT_FALSE(rig_->isGunControl) << c.animation;
        EXPECT_FLOAT_EQ(Footsteps()->pitch, c.pitch) << c.animation;
        EXPECT_FLOAT_EQ(Footsteps()->volume, c.volume) << c.animation;
        EXPECT_FLOAT_EQ(follower_->speed, c.speed) << c.animation;
    }
}

TEST_F(PlayerControllerTest, AfterAClearedGroupTheRigWalksOnOnlyWithArrowsAndEnemiesCounted) {
    struct Case {
        int clip;
        int levelEnemies;
        bool walks;
    };
    auto* road = Engine::GameObject::Create("Road")->AddComponent<Engine::SplinePath>();
    // The road is long enough not to run out: three rounds of 1.8 s would need more than 185 units
    // per second to cover 1000 units, so a rig at rest has not simply reached the end.
    road->points = {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1000.0f)};
    follower_->SetPath(road);
    // The first case has both arrows and enemies; each of the others sets one of the two to zero,
    // which alone must keep the rig standing.
    for (const Case& c : {Case{3, 1, true}, Case{0, 1, false}, Case{3, 0, false}}) {
        // The first case leaves the rig walking with its follow camera on, so movement, cameras
        // and state are put back before each round.
        follower_->Pause();
        director_->CloseVirtualCams();
        rig_->playerState = PlayerState::Idle;
        bow_->Clip = c.clip;
        enemies_->currentLevel_enemyCounter = c.levelEnemies;
        rig_->StartCoroutine(rig_->OpenTps(0.5f));
        // The state change and the hidden control are due at once, before any time is stepped, and
        // also in the cases where the rig then stays put. Movement is read at 0.6 s, just after
        // the 0.5 s delay, and the camera 1.2 s later.
        EXPECT_EQ(rig_->playerState, PlayerState::Walk);
        EXPECT_FALSE(characterControl_->ActiveSelf());
        StepSeconds(0.6);
        EXPECT_EQ(follower_->IsMoving(), c.walks) << c.clip << " " << c.levelEnemies;
        StepSeconds(1.2);
        EXPECT_EQ(director_->TpsActive(), c.walks) << c.clip << " " << c.levelEnemies;
    }
}

TEST_F(PlayerControllerTest, TheDeathSequenceLosesTheLevelWithYouDied) {
    rig_->isGunControl = true;
    rig_->StartCoroutine(rig_->PlayerDying(2.0f));
    // Control is lost and the trigger set as soon as the coroutine starts. The outcome waits for
    // the 2 s: none at 1.9 s, exactly one at 2.1 s, and false stands for a lost level.
    EXPECT_FALSE(rig_->isGunControl);
    EXPECT_EQ(animation_->triggerState, "Dying");
    StepSeconds(1.9);
    EXPECT_TRUE(outcomes_.empty());
    StepSeconds(0.2);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_.front());
    EXPECT_EQ(DefeatText(), "You Died");
}

TEST_F(PlayerControllerTest, SmoothLookAtTurnsAboutTheVerticalAxisOnly) {
    // The target lies 5 units above the origin, and that height must be ignored. Looking straight
    // at it would give a forward x of 10 / sqrt(125), about 0.89, instead of the 1.0 expected
    // below.
    rig_->StartCoroutine(rig_->SmoothLookAt(glm::vec3(10.0f, 5.0f, 0.0f), glm::vec3(0.0f), 1.0f));
    StepSeconds(0.5);
    const glm::vec3 halfway = rigRoot_->transform().forward();
    // The loose bounds show that the turn is under way but not finished, without fixing how it is
    // eased.
    EXPECT_GT(halfway.x, 0.1f);
    EXPECT_LT(halfway.x, 0.99f);
    StepSeconds(0.6);
    const glm::vec3 forward = rigRoot_->transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
}

TEST_F(PlayerControllerTest, WhileTheStartMenuIsPendingTheFirstWaypointStopsTheRigFacingForward) {
    auto* game = Engine::GameObject::Create("GameManager")->AddComponent<Managers::GameManager>();
    game->SetEnabled(false);  // its start-up is not part of this test
    game->firstSession = true;
    // Turned to the side first, so that a forward z of 1 later proves the stop turned the rig and
    // is not just its starting pose.
    rigRoot_->transform().SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    BuildPath();
    covers_[0]->Speed = 1.0f;  // the next stop is 5 s away
    waypoints_->ManageWaypoint();
    StepFrames(1);
    EXPECT_FALSE(follower_->IsMoving());
    EXPECT_EQ(animation_->triggerState, "Stop");
    const glm::vec3 forward = rigRoot_->transform().forward();
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);

    // The start menu's orbit is up; its play button: "Walk", the first session over, the walk from the start.
    director_->StartCamEffect();
    EXPECT_TRUE(CameraFollow::IsOn(director_->StartMenuCamera.Get()));
    // Cleared before Restart(), so the new walk begins with the menu no longer pending. The follow
    // camera is then due after firstSessionTime: still off at 1.9 s, on at 2.1 s.
    game->firstSession = false;
    rig_->firstSessionTime = 2.0f;
    animation_->AnyStateAnimControl("Walk", "Walk", false);
    follower_->Restart();
    StepSeconds(1.9);
    EXPECT_FALSE(director_->TpsActive());
    StepSeconds(0.2);
    EXPECT_TRUE(director_->TpsActive());
}

// The rig dressed from the selected shop items of a small catalogue.
class PlayerDressingTest : public EconomyTesting::EconomyFixture {
protected:
    // The root stays inactive until both skin fields are set, so the controller never wakes
    // without them. The economy is started first because the rig reads its selection from it.
    void SetUp() override {
        EconomyFixture::SetUp();
        StartEconomy();
        Engine::GameObject* root = Engine::GameObject::Create("Player", nullptr, false);
        bowSkin_ = Skin(*root, "BowSkin");
        armorSkin_ = Skin(*root, "ArmorSkin");
        rig_ = root->AddComponent<PlayerController>();
        rig_->playerWeaponSkin = &bowSkin_->gameObject();
        rig_->playerArmorSkin = &armorSkin_->gameObject();
        root->SetActive(true);
        StepFrames(1);
    }

    static Engine::SkinnedMeshRenderer* Skin(Engine::GameObject& root, const char* name) {
        auto* skin = Engine::GameObject::Create(name, &root.transform())->AddComponent<Engine::SkinnedMeshRenderer>();
        // Each skin gets its own material, so a texture set on the bow cannot show up on the
        // armour. "OldMesh" marks a mesh that dressing has not touched.
        skin->sharedMaterial = std::make_shared<Engine::Material>();
        skin->sharedMesh = "OldMesh";
        return skin;
    }

    Engine::SkinnedMeshRenderer* bowSkin_ = nullptr;
    Engine::SkinnedMeshRenderer* armorSkin_ = nullptr;
    PlayerController* rig_ = nullptr;
};

TEST_F(PlayerDressingTest, TheSelectedBowAndArmourDressTheirSkins) {
    rig_->InitializePlayer();
    EXPECT_EQ(bowSkin_->sharedMesh, "BowDefaultMesh");
    EXPECT_EQ(bowSkin_->sharedMaterial->GetTexture("_MainTex"), "BowDefaultTex");
    EXPECT_EQ(bowSkin_->sharedMaterial->GetTexture("_BumpMap"), "BowDefaultNrm");
    EXPECT_EQ(armorSkin_->sharedMaterial->GetTexture("_MainTex"), "ArmorDefaultTex");
    EXPECT_EQ(armorSkin_->sharedMaterial->GetTexture("_BumpMap"), "ArmorDefaultNrm");
}

TEST_F(PlayerDressingTest, ABowWithoutADefaultLookLeavesTheBowMeshAlone) {
    Shop().UnlockItem("bow-a");
    Shop().SetSelected(Models::ShopItemCategory::Bow, "bow-a");
    // Checking the returned bow first rules out a fall-back to the default as the reason for the
    // untouched mesh.
    std::shared_ptr<Models::WeaponItem> bow = rig_->GetSelectedBow();
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->Id(), "bow-a");
    rig_->InitializePlayer();
    EXPECT_EQ(bowSkin_->sharedMesh, "OldMesh");
    EXPECT_EQ(armorSkin_->sharedMaterial->GetTexture("_MainTex"), "ArmorDefaultTex");
}

TEST_F(PlayerDressingTest, ABlankUnknownOrWrongPageSelectionIsRepairedToTheDefault) {
    struct Case {
        const char* name;
        const char* stored;
    };
    for (const Case& c : {Case{"blank", ""}, Case{"unknown", "bow-zzz"}, Case{"an armour id", "armor-a"}}) {
        Models::PlayerData::SetSelectedGun(c.stored);
        std::shared_ptr<Models::WeaponItem> bow = rig_->GetSelectedBow();
        // GetSelectedBow both returns the default and writes its id back to the player data, so
        // the stored value is read after the call.
        EXPECT_EQ(Models::PlayerData::SelectedGun(), "vq-Weapon-Default") << c.name;
        ASSERT_NE(bow, nullptr) << c.name;
        EXPECT_EQ(bow->Id(), "vq-Weapon-Default") << c.name;
    }
    // The same mix-up the other way round: a weapon id stored as the armour selection.
    Models::PlayerData::SetSelectedArmor("vq-Weapon-Default");
    std::shared_ptr<Models::ArmorItem> armor = rig_->GetSelectedArmor();
    ASSERT_NE(armor, nullptr);
    EXPECT_EQ(Models::PlayerData::SelectedArmor(), "vq-Armor-Default");
}

}  // namespace
