#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/arrow/CombatHooks.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/hits/Hit_Body.h"
#include "game/combat/hits/Hit_Head.h"
#include "game/flow/LevelBehaviour.h"
#include "game/flow/LevelManager.h"
#include "support/SandboxFolders.h"

namespace CombatTesting {

// The physics layer the enemies' root colliders lie on (one the arrow's sweep passes).
inline constexpr int kDoubleShotLayer = 26;

// One runtime on the virtual clock with the project's physics layers, a loaded level whose outcome reports
// are recorded, and the combat hooks recording what combat asks of the rig, the camera director and the
// screens.
class CombatTestFixture : public ::testing::Test {
protected:
    struct Calls {
        int fpsReset = 0;
        std::vector<float> coverStopCamEffect;
        std::vector<float> playerDying;
        std::vector<float> openTps;
        std::vector<float> openTpsShot;
        std::vector<bool> damageEffect;
        int headMoney = 0;
        int oneShotMoney = 0;
        int totalKill = 0;
        int coins = 0;
        std::vector<std::vector<std::any>> cameraHits;
        std::vector<std::string> bulletIndicator;
        std::vector<std::string> defeatInformation;
    };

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
        InstallHooks();
    }

    void TearDown() override {
        runtime_.reset();
        capture_.reset();
        folders_.reset();
    }

    void InstallHooks() {
        CombatHooks& hooks = CombatHooks::Get();
        hooks.fullFollowCameraActive = [this] { return fullFollow_; };
        hooks.halfFollowCameraActive = [] { return false; };
        hooks.fpsControllerReset = [this] { ++calls_.fpsReset; };
        hooks.coverStopCamEffect = [this](Engine::Behaviour*, float t) { calls_.coverStopCamEffect.push_back(t); };
        hooks.playerDying = [this](Engine::Behaviour*, float t) { calls_.playerDying.push_back(t); };
        hooks.openTps = [this](Engine::Behaviour*, float t) { calls_.openTps.push_back(t); };
        hooks.openTpsShot = [this](Engine::Behaviour*, float t) { calls_.openTpsShot.push_back(t); };
        hooks.setDamageEffect = [this](bool on) { calls_.damageEffect.push_back(on); };
        hooks.addHeadMoney = [this](int m) { calls_.headMoney += m; };
        hooks.addOneShotMoney = [this](int m) { calls_.oneShotMoney += m; };
        hooks.addTotalKill = [this] { ++calls_.totalKill; };
        hooks.addCoin = [this](int c) { calls_.coins += c; };
        hooks.getCoin = [this] { return calls_.coins; };
        hooks.shootHitEventControl = [this](const CombatHooks::CameraEventArgs& args) { calls_.cameraHits.push_back(args); };
        hooks.gunClip = [] { return 5; };
        hooks.setBulletIndicator = [this](const char* text) { calls_.bulletIndicator.emplace_back(text); };
        hooks.setDefeatInformation = [this](const char* text) { calls_.defeatInformation.emplace_back(text); };
    }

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

    void StepSeconds(double sec) { runtime_->StepSeconds(sec); }
    void StepFrames(int frames) { runtime_->StepFrames(frames); }
    Engine::LogCapture& Log() { return *capture_; }

    std::optional<TestSupport::SandboxFolders> folders_;
    std::unique_ptr<Engine::LogCapture> capture_;
    std::unique_ptr<Engine::Runtime> runtime_;
    Managers::LevelManager* levelManager_ = nullptr;
    Behaviours::LevelBehaviour* level_ = nullptr;
    std::vector<bool> outcomes_;
    Calls calls_;
    bool fullFollow_ = false;
};

}  // namespace CombatTesting
