#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/camera/CameraFollow.h"
#include "modules/consent/DetailedConsentView.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/hits/Hit_Head.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/LevelManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/startmenu/StartMenuViewModel.h"
#include "support/PlayerTouches.h"
#include "support/SandboxFolders.h"

namespace AppTesting {

// The shipped game played from its main scene on the virtual clock, by touches only: the session boots on the
// shipped assets (offline, without the session's bot), the main scene loads the level for the saved index,
// and the helpers below do what a player's finger does.
class MainScenePlay : public ::testing::Test {
protected:
    explicit MainScenePlay(std::string folder = "main-scene-play") : folders_(std::move(folder)) {}

    void TearDown() override { session_.reset(); }

    // Boots a session on the data folder and loads the main scene; true once its first level is there.
    bool EnterMainScene() {
        App::SessionOptions options;
        options.assetsPath = App::DefaultAssetsPath();
        options.dataDir = folders_.Options().dataPath;
        options.offline = true;
        options.bot = false;
        session_ = std::make_unique<App::Session>(options);
        if (!session_->Start() || !Engine::SceneManager::LoadScene("MainGame"))
            return false;
        touches_ = std::make_unique<TestSupport::PlayerTouches>(session_->Runtime());
        // The fixture outlives the session, whose end drops the subscription.
        Managers::LevelManager::LevelCompleted().Subscribe([this](const Managers::LevelFinishedArgs& args) {
            outcomes_.push_back(args.success);
            completedAtSec_ = Engine::Time::UnscaledTime();
        });
        return StepUntil([] { return LevelLoaded(); }, 5.0);
    }

    // Boots a session as on the phone: the loading scene, whose consent prompt the player answers with a tap,
    // leads into the main scene; true once its first level is there.
    bool EnterThroughLoadingScene() {
        App::SessionOptions options;
        options.assetsPath = App::DefaultAssetsPath();
        options.dataDir = folders_.Options().dataPath;
        options.bot = false;
        session_ = std::make_unique<App::Session>(options);
        if (!session_->Start())
            return false;
        touches_ = std::make_unique<TestSupport::PlayerTouches>(session_->Runtime());
        Managers::LevelManager::LevelCompleted().Subscribe([this](const Managers::LevelFinishedArgs& args) {
            outcomes_.push_back(args.success);
            completedAtSec_ = Engine::Time::UnscaledTime();
        });
        CorvaneGames::DataUsageConsent::DetailedConsentView* prompt = nullptr;
        const bool asked = StepUntil(
            [&] {
                prompt = Engine::FindObjectOfType<CorvaneGames::DataUsageConsent::DetailedConsentView>();
                return (prompt != nullptr && prompt->gameObject().ActiveInHierarchy() && prompt->okButton &&
                        prompt->okButton->IsInteractable()) ||
                       LevelLoaded();
            },
            20.0);
        if (asked && !LevelLoaded() && !Finger().Tap(prompt->okButton->gameObject()))
            return false;
        return StepUntil([] { return LevelLoaded(); }, 30.0);
    }

    // Ends the process's session (the data folder stays).
    void EndSession() {
        touches_.reset();
        session_.reset();
    }

    Engine::Runtime& Runtime() { return session_->Runtime(); }
    TestSupport::PlayerTouches& Finger() { return *touches_; }

    // Steps frames until `done` holds; false when `maxSec` of unscaled time pass first.
    bool StepUntil(const std::function<bool()>& done, double maxSec) {
        const double end = Engine::Time::UnscaledTime() + maxSec;
        while (!done()) {
            if (Engine::Time::UnscaledTime() > end)
                return false;
            Runtime().Step();
        }
        return true;
    }

    static bool LevelLoaded() {
        Managers::LevelManager* levels = Managers::LevelManager::ExistingInstance();
        return levels != nullptr && levels->CurrentLevel;
    }
    static std::string LevelName() {
        Managers::LevelManager* levels = Managers::LevelManager::ExistingInstance();
        Behaviours::LevelBehaviour* level = levels != nullptr ? levels->CurrentLevel.Get() : nullptr;
        return level != nullptr ? level->gameObject().Name() : std::string();
    }

    static PlayerController* Rig() { return Engine::FindObjectOfType<PlayerController>(true); }
    static CameraFollow* Director() { return Engine::FindObjectOfType<CameraFollow>(true); }
    static EnemyManager* Enemies() { return Engine::FindObjectOfType<EnemyManager>(true); }

    // The start menu of a first session: the player taps its play button.
    bool PassStartMenu() {
        auto* menu = Velden::Core::UIModule::Get<ViewModels::StartMenuViewModel>();
        if (menu == nullptr || menu->View() == nullptr)
            return false;
        if (!StepUntil([menu] { return menu->View()->IsActive(); }, 15.0))
            return false;
        Engine::UI::Button* play = menu->View()->TapToPlayButton();
        return play != nullptr && Finger().Tap(play->gameObject());
    }

    // The rig walks on to its next stop and may use the bow.
    bool WalkToStop(double maxSec = 30.0) {
        return StepUntil(
            [] {
                PlayerController* rig = Rig();
                return rig != nullptr && rig->playerState == PlayerState::Idle && rig->isGunControl;
            },
            maxSec);
    }

    // The first live enemy of the current group, once the group is out.
    static Engine::GameObject* FirstEnemy() {
        EnemyManager* enemies = Enemies();
        if (enemies == nullptr)
            return nullptr;
        for (const auto& enemy : enemies->enemyList) {
            if (enemy && !enemy->GetComponentInChildren<DamageManager>(true)->IsDead())
                return enemy.Get();
        }
        return nullptr;
    }

    // The centre of the enemy's head zone.
    static bool HeadOf(Engine::GameObject& enemy, glm::vec3& point) {
        auto* head = enemy.GetComponentInChildren<Hit_Head>(true);
        auto* collider = head != nullptr ? head->gameObject().GetComponent<Engine::Collider>() : nullptr;
        if (collider == nullptr)
            return false;
        point = collider->bounds().center();
        return true;
    }

    // At a ready stop: touch, wait for the aim view and the drawn bow, drag onto `point`, release.
    bool AimAndShoot(glm::vec3 point) {
        Finger().TouchDown();
        const bool ready = StepUntil(
            [] {
                PlayerController* rig = Rig();
                return Director()->FpsActive() && rig->shotState == ShotState::ShotisReady;
            },
            5.0);
        if (!ready) {
            Finger().Release();
            return false;
        }
        Gun* bow = Gun::gun();
        const bool aimed = bow != nullptr && bow->shotPoint && Finger().DragToAim(bow->shotPoint->transform(), point);
        Finger().Release();
        return aimed;
    }


    // One shot at the head of the current group's first live enemy, from a ready stop; true when it died.
    // `lowestTimeScale` is the lowest time scale seen until then.
    bool HeadShotKill(float* lowestTimeScale = nullptr) {
        Engine::GameObject* enemy = FirstEnemy();
        if (enemy == nullptr)
            return false;
        auto* damage = enemy->GetComponentInChildren<DamageManager>(true);
        glm::vec3 head{0.0f};
        if (damage == nullptr || !HeadOf(*enemy, head) || !AimAndShoot(head))
            return false;
        float lowest = 1.0f;
        const bool died = StepUntil(
            [&] {
                lowest = std::min(lowest, Engine::Time::TimeScale());
                return damage->IsDead();
            },
            5.0);
        if (lowestTimeScale != nullptr)
            *lowestTimeScale = lowest;
        return died;
    }

    // Plays the loaded level to its end with head shots, stop after stop; true when it was won.
    bool WinLevel() {
        const size_t before = outcomes_.size();
        auto reportedFn = [this, before] { return outcomes_.size() > before; };
        for (int shot = 0; shot < 30 && !reportedFn(); ++shot) {
            if (!WalkToStop(40.0) || reportedFn())
                break;
            // A shot that did not kill (armour, a miss) is followed by another once the bow is ready again.
            HeadShotKill();
            StepUntil([&] { return reportedFn() || Rig()->playerState == PlayerState::Walk || Rig()->isGunControl; },
                      8.0);
        }
        StepUntil(reportedFn, 10.0);
        return reportedFn() && outcomes_[before];
    }

    TestSupport::SandboxFolders folders_;
    std::vector<bool> outcomes_;     // every outcome the level manager reported, in order
    double completedAtSec_ = -1.0;  // unscaled time of the latest report
    std::unique_ptr<App::Session> session_;
    std::unique_ptr<TestSupport::PlayerTouches> touches_;
};

}  // namespace AppTesting
