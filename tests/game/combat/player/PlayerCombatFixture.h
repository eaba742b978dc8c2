/*
 * Builds the scene that the player combat tests share and offers helpers to drive and read it.
 * SetUp creates the screens, the level and the enemy manager; a test then calls BuildRig, sets
 * fields, and calls Activate, with BuildDirector added when cameras matter. MakeReady and
 * TapAndRelease produce a shot, and the read helpers return arrows, texts and counters. The two
 * free functions supply a bow state machine and an arrow template built from inline JSON, so no
 * asset files are needed.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/FieldReadContext.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/RenderCamera.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/combat/camera/CameraBlendRelay.h"
#include "game/combat/camera/CameraBlendWatcher.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/player/AnimationController.h"
#include "game/combat/player/ArrowRigController.h"
#include "game/combat/player/FPSController.h"
#include "game/combat/player/FPSInputController.h"
#include "game/combat/player/GunAnimator.h"
#include "game/combat/player/GunHanddle.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/LevelBehaviour.h"
#include "game/flow/LevelManager.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "tests/game/combat/arrow/DefeatReasonTexts.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace PlayerCombatTesting {

// The bow's state machine: triggers Shoot, Bolt and Reload, a one-second reload state.
inline std::shared_ptr<Engine::AnimatorController> BowController() {
    // Each trigger works from any state. Reload may not re-enter itself, so a repeated trigger
    // cannot restart its second; Shoot and Bolt may restart. All three return to Idle when their
    // clip has played through, 0.2 s for a shot.
    constexpr const char* kBow = R"({ "type": "AnimatorController", "fields": {
      "parameters": [ { "name": "Shoot", "type": "Trigger" }, { "name": "Bolt", "type": "Trigger" },
                      { "name": "Reload", "type": "Trigger" } ],
      "layers": [ { "name": "Base Layer", "defaultState": "Idle",
        "states": [ { "name": "Idle", "length": 1, "loop": true }, { "name": "Shoot", "length": 0.2 },
                    { "name": "Bolt", "length": 0.2 }, { "name": "Reload", "length": 1 } ],
        "transitions": [
          { "from": "AnyState", "to": "Reload", "conditions": [ { "parameter": "Reload" } ],
            "canTransitionToSelf": false },
          { "from": "AnyState", "to": "Shoot", "conditions": [ { "parameter": "Shoot" } ] },
          { "from": "AnyState", "to": "Bolt", "conditions": [ { "parameter": "Bolt" } ] },
          { "from": "Shoot", "to": "Idle", "hasExitTime": true, "exitTime": 1 },
          { "from": "Bolt", "to": "Idle", "hasExitTime": true, "exitTime": 1 },
          { "from": "Reload", "to": "Idle", "hasExitTime": true, "exitTime": 1 } ] } ] } })";
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::FieldReadContext context("Bow.json");
    // EXPECT fits here because ASSERT needs a function that returns void; a bad document is
    // reported, and the controller is returned all the same.
    EXPECT_TRUE(controller->ReadDocument(nlohmann::json::parse(kBow), context));
    return controller;
}

// An arrow template: a plain object tagged "As_Arrow" (its flight is not part of these tests).
inline std::shared_ptr<Engine::ObjectTemplate> ArrowTemplate() {
    // The tag is what ArrowCount searches for, so changing it here without changing it there would
    // make every count 0.
    const auto document =
        nlohmann::json::parse(R"({ "type": "ObjectTemplate", "root": { "name": "Arrow", "tag": "As_Arrow" } })");
    return Engine::ObjectTemplate::FromDocument(document, "Arrow.json", nullptr);
}

// The player's side of a level on the virtual clock: the rig with its first-person rig, bow, holder and arrow
// rig; the top bar and defeat screens; the level with its outcome; the camera director with its views and the
// brain's blend relay; the enemy manager; the texts of the defeat reasons.
class PlayerCombatFixture : public GameFlowTesting::GameFlowTestFixture {
protected:
    // The rig and the director are left out, so derived fixtures can choose when the rig wakes;
    // they have to call this first.
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        BuildScreens();
        BuildLevel();
        enemies_ = Engine::GameObject::Create("Enemies")->AddComponent<EnemyManager>();
    }

    // The views get their text widgets by hand, placed under each screen's content. BulletText and
    // DefeatText read these widgets, so they depend on this step.
    void BuildScreens() {
        topBar_ = ScreenTesting::MakeScreen<Views::TopBarView, ViewModels::TopBarViewModel>("TopBar");
        Engine::GameObject& content = *topBar_.content;
        topBar_.view->bulletIndicator = ScreenTesting::AddChild<Engine::UI::Text>(content, "Bullets");
        topBar_.view->buletView = ScreenTesting::Child(content, "BulletView");
        defeat_ = ScreenTesting::MakeScreen<Views::DefeatView, ViewModels::DefeatViewModel>("Defeat");
        defeat_.view->defeatInformation = ScreenTesting::AddChild<Engine::UI::RichText>(*defeat_.content, "Info");
        ScreenTesting::MakeModule({topBar_.viewModel, defeat_.viewModel});
        // Supplies the texts behind messages such as "Out Of Arrow", which DefeatText returns
        // after a loss.
        CombatTesting::MakeDefeatReasonTexts();
    }

    void BuildLevel() {
        Engine::GameObject* managers = Engine::GameObject::Create("LevelManager", nullptr, false);
        levels_ = managers->AddComponent<Managers::LevelManager>();
        // Woken once the manager component is on it; the current level is then assigned by hand,
        // since no level is loaded here.
        managers->SetActive(true);
        level_ = Engine::GameObject::Create("Level")->AddComponent<Behaviours::LevelBehaviour>();
        levels_->CurrentLevel = level_;
        // Results are collected in order, true for a win and false for a loss, so a level that
        // ended twice would show two entries. The callback captures this fixture, which therefore
        // has to outlive the level's notifications.
        level_->Completed.Subscribe([this](bool success) { outcomes_.push_back(success); });
    }

    // The rig, inactive until Activate(): fields can be set before the components wake.
    void BuildRig() {
        // Aim, holder, input, bow and arrow rig all sit on or below CharacterControl, so hiding
        // that object pauses them together. The PlayerController, path follower and third-person
        // character are outside it and stay active.
        rigRoot_ = Engine::GameObject::Create("Player", nullptr, false);
        rigRoot_->SetTag("Player");
        follower_ = rigRoot_->AddComponent<Engine::SplineFollower>();
        rigRoot_->AddComponent<Engine::AudioSource>()->playOnAwake = false;
        animation_ = rigRoot_->AddComponent<AnimationController>();
        tpsCharacter_ = Engine::GameObject::Create("Character", &rigRoot_->transform());

        characterControl_ = Engine::GameObject::Create("CharacterControl", &rigRoot_->transform());
        aimPivot_ = Engine::GameObject::Create("AimPivot", &characterControl_->transform());
        // The camera hangs below the pivot and turns with it; the bow is a sibling of the pivot,
        // so aiming does not rotate the bow.
        fpsCamera_ = Engine::GameObject::Create("FPSCamera", &aimPivot_->transform())
                         ->AddComponent<Engine::RenderCamera>();
        aim_ = characterControl_->AddComponent<FPSController>();
        aim_->FPSmain = aimPivot_;
        holder_ = characterControl_->AddComponent<GunHanddle>();
        holder_->FPScamera = fpsCamera_;
        input_ = characterControl_->AddComponent<FPSInputController>();

        Engine::GameObject* bowObject = Engine::GameObject::Create("Bow", &characterControl_->transform());
        bowAnimator_ = bowObject->AddComponent<Engine::Animator>();
        bowAnimator_->SetController(BowController());
        bowObject->AddComponent<Engine::AudioSource>()->playOnAwake = false;
        bow_ = bowObject->AddComponent<GunAnimator>();
        // Created without an offset, so the shot point coincides with the bow at the origin, which
        // makes distances to targets easy to predict.
        bow_->shotPoint = Engine::GameObject::Create("ShotPoint", &bowObject->transform());
        bow_->Bullets = ArrowTemplate();

        Engine::GameObject* arrowRigObject = Engine::GameObject::Create("ArrowRig", &characterControl_->transform());
        arrowRig_ = arrowRigObject->AddComponent<ArrowRigController>();
        dummyArrow_ = Engine::GameObject::Create("DummyArrow", &arrowRigObject->transform());
        arrowRig_->dummyArrow = dummyArrow_;
        // Here characterControl is the bow component, while the field of the same name on the
        // PlayerController below is the CharacterControl object.
        arrowRig_->characterControl = bow_;

        rig_ = rigRoot_->AddComponent<PlayerController>();
        rig_->characterControl = characterControl_;
        rig_->tpsCharacter = tpsCharacter_;
    }

    // Wakes the whole hierarchy at once, then runs two frames so that start-up work is done before
    // a test reads any state. Fields needed at waking must be set before this call.
    void Activate() {
        rigRoot_->SetActive(true);
        StepFrames(2);
    }

    // The camera director with its views, on a main camera that carries the brain, the blend watcher and
    // the relay. Blends take the brain's default 2 s.
    void BuildDirector() {
        Engine::GameObject* main = Engine::GameObject::Create("Main Camera", nullptr, false);
        main->SetTag("MainCamera");
        mainCamera_ = main->AddComponent<Engine::RenderCamera>();
        brain_ = main->AddComponent<Engine::CameraBrain>();
        main->AddComponent<CameraBlendWatcher>();
        main->AddComponent<CameraBlendRelay>();
        // The main camera is awake, with its brain and relay in place, before the director that
        // refers to it is built.
        main->SetActive(true);

        // Stays inactive until all seven views are assigned, so the director does not wake with
        // empty camera fields.
        Engine::GameObject* director = Engine::GameObject::Create("Director", nullptr, false);
        director_ = director->AddComponent<CameraFollow>();
        director_->PlayerMainCamera = mainCamera_;
        director_->TPSFollowCamera = View<Engine::VirtualCamera>("TPS");
        director_->FPSCamera = View<Engine::VirtualCamera>("FPS");
        director_->EnemyShowDead = View<Engine::VirtualCamera>("Dead");
        director_->StartMenuCamera = View<Engine::FreeLookCamera>("StartMenu");
        director_->FullFollowCamera = View<Engine::FreeLookCamera>("FullFollow");
        director_->HalfFollowCamera = View<Engine::FreeLookCamera>("HalfFollow");
        Engine::VirtualCamera* coverView = View<Engine::VirtualCamera>("CoverStop");
        coverGroup_ = coverView->gameObject().AddComponent<Engine::TargetGroup>();
        // The cover view looks at its own transform, so it has a look-at target from the start
        // without depending on another object.
        coverView->lookAt = &coverView->transform();
        // This field takes the target group and not a camera; the group sits on the same object as
        // the cover view's virtual camera.
        director_->CoverStopCamera = coverGroup_;
        director->SetActive(true);
    }

    template <class T>
    T* View(const std::string& name) {
        // Every view gets its own active object, so it is awake as soon as it is created, before
        // the director wakes.
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    // A live enemy of the current group, walking its own path follower.
    Engine::GameObject* AddEnemy(const std::string& name, glm::vec3 position) {
        Engine::GameObject* enemy = Engine::GameObject::Create(name);
        enemy->SetTag("Human");
        enemy->transform().SetPosition(position);
        enemy->AddComponent<Engine::SplineFollower>();
        enemies_->enemyList.emplace_back(enemy);
        // Raised by hand together with the list, because both must agree: two calls add two
        // entries and raise the counter by 2. The manager's enemyCounter is not touched.
        enemies_->currentLevel_enemyCounter += 1;
        return enemy;
    }

    // A static box tagged `tag` straight ahead of the bow (the aim ray meets it).
    Engine::GameObject* AddTarget(const std::string& tag, float distance) {
        Engine::GameObject* target = Engine::GameObject::Create("Target_" + tag);
        target->SetTag(tag);
        // The distance runs to the centre of the box. Its near face is one unit closer, so a value
        // of 1 or less would put the bow inside the box.
        target->transform().SetPosition(glm::vec3(0.0f, 0.0f, distance));
        target->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(2.0f));
        return target;
    }

    // The rig at a ready stop: bow control and both shot bits.
    void MakeReady() {
        // Sets the end result directly instead of playing the draw and the camera blend. It
        // neither nocks an arrow nor ends the fire interval, so the bow can still refuse a release
        // that follows.
        rig_->isGunControl = true;
        rig_->shotState = ShotState::ShotisReady;
        characterControl_->SetActive(true);
        dummyArrow_->SetActive(true);
    }

    // A touch pressed and released at the screen's centre (one frame down, one up).
    void TapAndRelease() {
        Engine::Input::PressPointer(glm::vec2(540.0f, 960.0f));
        // Without this frame, press and release would fall into the same update and the finger
        // would not be seen as held.
        StepFrames(1);
        Engine::Input::ReleasePointer();
        StepFrames(1);
    }

    // Counts the arrows in the scene now, not the shots fired: one that has been removed no longer
    // counts.
    size_t ArrowCount() const { return Engine::GameObject::FindGameObjectsWithTag("As_Arrow").size(); }
    std::string BulletText() const { return topBar_.view->BulletIndicator()->text(); }
    // The model's value, which can differ from the shown text: after one shot and the next nocking
    // the text is "x7" and this is still 8.
    int BulletSubject() const { return topBar_.viewModel->Model()->Bullet.Value(); }
    std::string DefeatText() const { return defeat_.view->DefeatInformation()->text(); }

    ScreenTesting::Screen<Views::TopBarView, ViewModels::TopBarViewModel> topBar_;
    ScreenTesting::Screen<Views::DefeatView, ViewModels::DefeatViewModel> defeat_;
    Managers::LevelManager* levels_ = nullptr;
    Behaviours::LevelBehaviour* level_ = nullptr;
    // Empty as long as the level has not ended, so tests check for that before reading the first
    // entry.
    std::vector<bool> outcomes_;
    EnemyManager* enemies_ = nullptr;

    // Pointers into the scene, which owns the objects. They are null until BuildRig runs, and
    // destroying an object does not reset them.
    Engine::GameObject* rigRoot_ = nullptr;
    Engine::SplineFollower* follower_ = nullptr;
    AnimationController* animation_ = nullptr;
    Engine::GameObject* tpsCharacter_ = nullptr;
    Engine::GameObject* characterControl_ = nullptr;
    Engine::GameObject* aimPivot_ = nullptr;
    Engine::RenderCamera* fpsCamera_ = nullptr;
    FPSController* aim_ = nullptr;
    GunHanddle* holder_ = nullptr;
    FPSInputController* input_ = nullptr;
    Engine::Animator* bowAnimator_ = nullptr;
    GunAnimator* bow_ = nullptr;
    ArrowRigController* arrowRig_ = nullptr;
    Engine::GameObject* dummyArrow_ = nullptr;
    PlayerController* rig_ = nullptr;

    // Set by BuildDirector and null in tests that do not call it.
    Engine::RenderCamera* mainCamera_ = nullptr;
    Engine::CameraBrain* brain_ = nullptr;
    CameraFollow* director_ = nullptr;
    Engine::TargetGroup* coverGroup_ = nullptr;
};

}  // namespace PlayerCombatTesting
