#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "framework/inventory/Fendrel.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/arrow/DefeatReasonTexts.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/hits/Hit_Body.h"
#include "game/combat/hits/Hit_Head.h"
#include "game/combat/player/FPSController.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/LevelBehaviour.h"
#include "game/flow/LevelManager.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/models/TopBarModel.h"
#include "game/flow/models/VictoryModel.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "game/screens/victory/VictoryViewModel.h"
#include "support/SandboxFolders.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace CombatTesting {

// The physics layer the enemies' root colliders lie on (one the arrow's sweep passes).
inline constexpr int kDoubleShotLayer = 26;

// One runtime on the virtual clock with the project's physics layers, a loaded level whose outcome reports
// are recorded, the victory, top bar and defeat screens with the defeat reasons' texts, and on request the
// camera director, the aim view, the bow and the rig that combat calls.
class CombatTestFixture : public ::testing::Test {
protected:

    void SetUp() override {
        folders_.emplace("combat-test");
        std::string layers = R"("Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI")";
        for (int i = 6; i < kDoubleShotLayer; ++i) layers += R"(, "")";
        layers += R"(, "DoubleShot")";
        folders_->WriteAsset("Settings/Physics", R"({ "type": "PhysicsSettings", "fields": { "layers": [)" + layers + "] } }");
        capture_ = std::make_unique<Engine::LogCapture>();
        runtime_ = std::make_unique<Engine::Runtime>(folders_->Options());
        Engine::Time::SetFixedDeltaTime(0.02f);

        Engine::GameObject* levels = Engine::GameObject::Create("Levels");
        levelManager_ = levels->AddComponent<Managers::LevelManager>();
        Engine::GameObject* level = Engine::GameObject::Create("Level_1");
        level_ = level->AddComponent<Behaviours::LevelBehaviour>();
        levelManager_->CurrentLevel = Engine::Handle<Behaviours::LevelBehaviour>(level_);
        level_->Completed.Subscribe([this](bool success) { outcomes_.push_back(success); });
        BuildScreens();
        MakeDefeatReasonTexts();
    }

    void TearDown() override {
        runtime_.reset();
        capture_.reset();
        folders_.reset();
    }

    void BuildScreens() {
        victory_ = ScreenTesting::MakeScreen<Views::VictoryView, ViewModels::VictoryViewModel>("Victory");
        topBar_ = ScreenTesting::MakeScreen<Views::TopBarView, ViewModels::TopBarViewModel>("TopBar");
        topBar_.view->bulletIndicator = ScreenTesting::AddChild<Engine::UI::Text>(*topBar_.content, "Bullets");
        defeat_ = ScreenTesting::MakeScreen<Views::DefeatView, ViewModels::DefeatViewModel>("Defeat");
        defeat_.view->defeatInformation = ScreenTesting::AddChild<Engine::UI::RichText>(*defeat_.content, "Info");
        ScreenTesting::MakeModule({victory_.viewModel, topBar_.viewModel, defeat_.viewModel});
        // Every value the damage overlay takes, in order.
        topBar_.viewModel->Model()->DamageEffect.Subscribe([this](bool init, bool on) {
            if (!init) damageEffect_.push_back(on);
        });
    }

    // The camera director with its chase, dead-enemy and cover-stop views, past its first-frame view set-up.
    CameraFollow* MakeDirector() {
        Engine::GameObject* object = Engine::GameObject::Create("Director", nullptr, false);
        director_ = object->AddComponent<CameraFollow>();
        director_->FullFollowCamera = View<Engine::FreeLookCamera>("FullFollow");
        director_->HalfFollowCamera = View<Engine::FreeLookCamera>("HalfFollow");
        director_->EnemyShowDead = View<Engine::VirtualCamera>("Dead");
        director_->CoverStopCamera = View<Engine::VirtualCamera>("CoverStop")->gameObject().AddComponent<Engine::TargetGroup>();
        object->SetActive(true);
        StepFrames(2);
        return director_;
    }

    template <class T>
    T* View(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    // The director's close chase view on or off.
    void SetFullFollow(bool on) { director_->FullFollowCamera->gameObject().SetActive(on); }
    bool CoverStopShown() const { return director_->CoverStopActive(); }

    // The aim view, turned away from its rest pose.
    FPSController* MakeAim() {
        aim_ = Engine::GameObject::Create("Aim")->AddComponent<FPSController>();
        aim_->rotationX = 30.0f;
        return aim_;
    }
    // The aim view is back at its rest pose.
    bool AimReset() const { return aim_->rotationX == 0.0f; }

    // The current bow with `clip` arrows.
    Gun* MakeBow(int clip) {
        Gun* bow = Engine::GameObject::Create("Bow")->AddComponent<Gun>();
        StepFrames(1);
        bow->Clip = clip;
        return bow;
    }

    // The inventory with the game's coin item, started as the loading scene starts it, and its manager.
    Managers::InventoryManager* MakeInventory() {
        folders_->WriteAsset("Items/PlayerCoin", R"({"type": "Item", "fields": {"id": "vq-Player-Coin",
            "title": "Coin", "consumable": true, "maxQuantity": 0}})");
        folders_->WriteAsset("Config/FendrelConfig", R"({"type": "FendrelConfig", "fields": {"Enabled": true,
            "LogFlags": "Error", "AutoSave": true, "itemDatabase": [{"key": "vq-Player-Coin", "value": "Items/PlayerCoin"}]}})");
        CorvaneGames::Pellmark::GlobalEventsManager::Inject();
        CorvaneGames::Pellmark::Fendrel::Instance().Initialize();
        StepFrames(1);
        return Engine::GameObject::Create("Inventory")->AddComponent<Managers::InventoryManager>();
    }

    // The player rig at a cover stop, its third-person character away from its rest pose and switched off.
    PlayerController* MakeRig() {
        Engine::GameObject* object = Engine::GameObject::Create("Rig", nullptr, false);
        object->SetTag("Player");
        rig_ = object->AddComponent<PlayerController>();
        Engine::GameObject* character = Engine::GameObject::Create("Character", &object->transform(), false);
        character->transform().SetLocalPosition({1, 0, 0});
        rig_->tpsCharacter = character;
        object->SetActive(true);
        rig_->isGunControl = true;
        return rig_;
    }
    // The rig's walk-on routine ran its immediate part, and (`reset`) its delayed character reset.
    bool RigWalksOn() const { return rig_->playerState == PlayerState::Walk; }
    bool CharacterReset() const { return rig_->tpsCharacter->transform().localPosition() == glm::vec3(0.0f); }
    bool CharacterShown() const { return rig_->tpsCharacter->ActiveSelf(); }

    Models::VictoryModel& Victory() { return *victory_.viewModel->Model(); }
    std::string BulletText() const { return topBar_.view->BulletIndicator()->text(); }
    std::string DefeatText() const { return defeat_.view->DefeatInformation()->text(); }

    // An enemy at `position`: a root (tagged "EnemyRoot", on the double-shot layer, with its damage holder and
    // controller) and two ragdoll parts, a head and a body, each a kinematic body with its zone.
    struct Enemy {
        Engine::GameObject* root = nullptr;
        DamageManager* damage = nullptr;
        EnemyAdvancedContoller* controller = nullptr;
        Hit_Head* head = nullptr;
        Hit_Body* body = nullptr;
    };

    Enemy MakeEnemy(glm::vec3 position, int hp = 100, EnemyType type = EnemyType::RifleEnemy) {
        Enemy enemy;
        enemy.root = Engine::GameObject::Create("Enemy", nullptr, false);
        enemy.root->SetTag("EnemyRoot");
        enemy.root->SetLayer(kDoubleShotLayer);
        enemy.root->transform().SetPosition(position);
        auto* rootCollider = enemy.root->AddComponent<Engine::BoxCollider>();
        rootCollider->SetSize(glm::vec3(0.2f, 2.0f, 0.2f));
        rootCollider->SetCenter(glm::vec3(0, 1.0f, 0));
        enemy.controller = enemy.root->AddComponent<EnemyAdvancedContoller>();
        enemy.controller->enemyType = type;
        enemy.damage = enemy.root->AddComponent<DamageManager>();
        enemy.damage->hp = hp;

        Engine::GameObject* head = Engine::GameObject::Create("Head", &enemy.root->transform());
        head->SetTag("Human");
        head->transform().SetPosition(position + glm::vec3(0, 1.5f, 0));
        head->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        head->AddComponent<Engine::Rigidbody>();
        enemy.head = head->AddComponent<Hit_Head>();

        Engine::GameObject* body = Engine::GameObject::Create("Body", &enemy.root->transform());
        body->SetTag("Human");
        body->transform().SetPosition(position + glm::vec3(0, 0.5f, 0));
        body->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(0.8f, 1.0f, 0.5f));
        body->AddComponent<Engine::Rigidbody>();
        enemy.body = body->AddComponent<Hit_Body>();

        enemy.root->SetActive(true);
        return enemy;
    }

    // An arrow without gravity at `position` flying along +z (or `direction`).
    AsBullet* MakeArrow(glm::vec3 position, int damage, float speed = 100.0f, glm::vec3 direction = {0, 0, 1},
                        ArrowType type = ArrowType::DefaultArrow) {
        Engine::GameObject* object = Engine::GameObject::Create("Arrow", nullptr, false);
        object->SetTag("As_Arrow");
        object->transform().SetPosition(position);
        object->transform().LookAt(position + direction);
        auto* body = object->AddComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        AsBullet* arrow = object->AddComponent<AsBullet>();
        arrow->Damage = damage;
        arrow->MuzzleVelocity = speed;
        arrow->arrowType = type;
        object->SetActive(true);
        return arrow;
    }

    // A hit record on the zone's first collider at its position.
    static Engine::RaycastHit HitOn(Engine::Component& zone) {
        Engine::RaycastHit hit;
        hit.collider = zone.gameObject().GetComponent<Engine::Collider>();
        hit.point = zone.transform().position();
        hit.normal = {0, 0, -1};
        return hit;
    }

    // An arrow that has launched (its first frame ran) far from everything.
    AsBullet* LaunchedArrow(int damage = 10, ArrowType type = ArrowType::DefaultArrow) {
        AsBullet* arrow = MakeArrow({100, 100, 0}, damage, 1.0f, {0, 0, 1}, type);
        StepFrames(1);
        return arrow;
    }

    void StepSeconds(double sec) { runtime_->StepSeconds(sec); }
    void StepFrames(int frames) { runtime_->StepFrames(frames); }
    Engine::LogCapture& Log() { return *capture_; }

    std::optional<TestSupport::SandboxFolders> folders_;
    std::unique_ptr<Engine::LogCapture> capture_;
    std::unique_ptr<Engine::Runtime> runtime_;
    Managers::LevelManager* levelManager_ = nullptr;
    Behaviours::LevelBehaviour* level_ = nullptr;
    std::vector<bool> outcomes_;
    ScreenTesting::Screen<Views::VictoryView, ViewModels::VictoryViewModel> victory_;
    ScreenTesting::Screen<Views::TopBarView, ViewModels::TopBarViewModel> topBar_;
    ScreenTesting::Screen<Views::DefeatView, ViewModels::DefeatViewModel> defeat_;
    std::vector<bool> damageEffect_;
    CameraFollow* director_ = nullptr;
    FPSController* aim_ = nullptr;
    PlayerController* rig_ = nullptr;
};

}  // namespace CombatTesting
