#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/hits/Hit_Head.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/LevelManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/startmenu/StartMenuViewModel.h"
#include "tests/support/PlayerTouches.h"
#include "tests/support/SandboxFolders.h"

namespace {

// The main list's level with the most enemies: Level_11, seven in five groups (the looped levels have six).
constexpr int kBusiestLevelIndex = 10;

double ThreadCpuUs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// Which stretch of the play a frame belongs to.
enum class Phase { Boot, Load, Play, Victory };

struct FrameSample {
    Phase phase;
    double cpuUs;
};

// The shipped game on the virtual clock, played by touches from its main scene: every frame's thread CPU
// time is recorded with the stretch of the play it belongs to.
class BusyLevelPlay {
public:
    BusyLevelPlay() : folders_("busy-level-bench") {}
    ~BusyLevelPlay() { session_.reset(); }

    // A second session resumed at the busiest level, played to its end with head shots. True when it was won.
    bool Run() {
        phase_ = Phase::Boot;
        if (!EnterMainScene())
            return false;
        Models::PlayerData::SetLastPlayedLevel(kBusiestLevelIndex);
        Step();
        Step();
        session_.reset();
        samples_.clear();

        // The load stretch: the session's start, the main scene, the level load, the start menu and the rig's
        // wake-up and walk to its first stop.
        phase_ = Phase::Load;
        if (!EnterMainScene() || !PassStartMenu() || !WalkToStop())
            return false;

        phase_ = Phase::Play;
        for (int shot = 0; shot < 40 && !Reported(); ++shot) {
            if (!WalkToStop() || Reported())
                break;
            WaitForFire();
            HeadShotKill();
            StepUntil([&] { return Reported() || Rig()->playerState == PlayerState::Walk || Rig()->isGunControl; },
                      8.0);
        }
        StepUntil([&] { return Reported(); }, 10.0);
        // The victory popup opens and the save lands over the next frames.
        phase_ = Phase::Victory;
        StepSeconds(3.0);
        return won_;
    }

    // Samples of one stretch; the victory stretch starts at the frame of the last kill.
    std::vector<double> Samples(Phase phase) const {
        std::vector<double> out;
        for (size_t i = 0; i < samples_.size(); ++i) {
            const bool inVictory = lastKillFrame_ >= 0 && i >= static_cast<size_t>(lastKillFrame_);
            const Phase at = (phase == Phase::Victory || phase == Phase::Play) && inVictory ? Phase::Victory
                                                                                           : samples_[i].phase;
            if (at == phase)
                out.push_back(samples_[i].cpuUs);
        }
        return out;
    }

private:
    void Step() {
        const double before = ThreadCpuUs();
        session_->Runtime().Step();
        samples_.push_back({phase_, ThreadCpuUs() - before});
    }
    void StepSeconds(double sec) {
        const double end = Engine::Time::UnscaledTime() + sec;
        while (Engine::Time::UnscaledTime() < end)
            Step();
    }
    bool StepUntil(const std::function<bool()>& done, double maxSec) {
        const double end = Engine::Time::UnscaledTime() + maxSec;
        while (!done()) {
            if (Engine::Time::UnscaledTime() > end)
                return false;
            Step();
        }
        return true;
    }

    bool Reported() const { return reported_; }

    bool EnterMainScene() {
        App::SessionOptions options;
        options.assetsPath = App::DefaultAssetsPath();
        options.dataDir = folders_.Options().dataPath;
        options.offline = true;
        options.bot = false;
        reported_ = false;
        won_ = false;
        session_ = std::make_unique<App::Session>(options);
        const double before = ThreadCpuUs();
        const bool started = session_->Start() && Engine::SceneManager::LoadScene("MainGame");
        samples_.push_back({phase_, ThreadCpuUs() - before});
        if (!started)
            return false;
        Managers::LevelManager::LevelCompleted().Subscribe([this](const Managers::LevelFinishedArgs& args) {
            reported_ = true;
            won_ = args.success;
        });
        return StepUntil([] { return LevelLoaded(); }, 5.0);
    }

    static bool LevelLoaded() {
        Managers::LevelManager* levels = Managers::LevelManager::ExistingInstance();
        return levels != nullptr && levels->CurrentLevel;
    }
    static PlayerController* Rig() { return Engine::FindObjectOfType<PlayerController>(true); }
    static CameraFollow* Director() { return Engine::FindObjectOfType<CameraFollow>(true); }

    bool PassStartMenu() {
        auto* menu = Velden::Core::UIModule::Get<ViewModels::StartMenuViewModel>();
        if (menu == nullptr || menu->View() == nullptr)
            return false;
        if (!StepUntil([menu] { return menu->View()->IsActive(); }, 15.0))
            return false;
        Engine::UI::Button* play = menu->View()->TapToPlayButton();
        if (play == nullptr)
            return false;
        const bool clicked =
            Engine::UI::EventSystem::Current().Click(play->gameObject()) == Engine::UI::ClickResult::Clicked;
        Step();
        return clicked;
    }

    bool WalkToStop() {
        return StepUntil(
            [] {
                PlayerController* rig = Rig();
                return rig != nullptr && rig->playerState == PlayerState::Idle && rig->isGunControl;
            },
            40.0);
    }

    // At a stop the group wakes and fires; the player lets it, so that the frames measured carry the firing.
    void WaitForFire() {
        StepUntil(
            [] {
                for (auto* enemy : Engine::FindObjectsOfType<EnemyAdvancedContoller>())
                    if (enemy->_enemyState == EnemyStates::OnFire)
                        return true;
                return false;
            },
            4.0);
    }

    static Engine::GameObject* FirstEnemy() {
        EnemyManager* enemies = Engine::FindObjectOfType<EnemyManager>(true);
        if (enemies == nullptr)
            return nullptr;
        for (const auto& enemy : enemies->enemyList)
            if (enemy && !enemy->GetComponentInChildren<DamageManager>(true)->IsDead())
                return enemy.Get();
        return nullptr;
    }

    // The finger lands, waits for the drawn bow, drags onto the head and lifts, as a player's does.
    bool AimAndShoot(glm::vec3 point) {
        glm::vec2 pointer = TestSupport::PlayerTouches::Centre();
        Engine::Input::PressPointer(pointer);
        Step();
        const bool ready = StepUntil(
            [] { return Director()->FpsActive() && Rig()->shotState == ShotState::ShotisReady; }, 5.0);
        Gun* bow = Gun::gun();
        bool aimed = false;
        if (ready && bow != nullptr && bow->shotPoint) {
            const Engine::Transform& aim = bow->shotPoint->transform();
            for (int i = 0; i < 720 && !aimed; ++i) {
                const glm::vec2 error = TestSupport::PlayerTouches::AimError(aim, point);
                if (std::fabs(error.x) <= 0.3f && std::fabs(error.y) <= 0.3f) {
                    aimed = true;
                    break;
                }
                pointer += glm::vec2{std::clamp(error.x * 0.35f, -6.0f, 6.0f), std::clamp(error.y * 0.35f, -6.0f, 6.0f)};
                Engine::Input::MovePointer(pointer);
                Step();
            }
        }
        Engine::Input::ReleasePointer();
        Step();
        return aimed;
    }

    void HeadShotKill() {
        Engine::GameObject* enemy = FirstEnemy();
        if (enemy == nullptr)
            return;
        auto* damage = enemy->GetComponentInChildren<DamageManager>(true);
        auto* head = enemy->GetComponentInChildren<Hit_Head>(true);
        auto* collider = head != nullptr ? head->gameObject().GetComponent<Engine::Collider>() : nullptr;
        if (damage == nullptr || collider == nullptr || !AimAndShoot(collider->bounds().center()))
            return;
        // The kill lands on the frame where the enemy is seen dead; the last one starts the victory stretch.
        StepUntil([&] { return damage->IsDead(); }, 5.0);
        if (damage->IsDead() && FirstEnemy() == nullptr)
            lastKillFrame_ = static_cast<long>(samples_.size()) - 1;
    }

    TestSupport::SandboxFolders folders_;
    std::unique_ptr<App::Session> session_;
    std::vector<FrameSample> samples_;
    Phase phase_ = Phase::Boot;
    bool reported_ = false;
    bool won_ = false;
    long lastKillFrame_ = -1;
};

double Mean(const std::vector<double>& v) {
    return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}
double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t at = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1);
    return v[at];
}
double Max(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }
double MaxAt(const std::vector<double>& v) {
    return v.empty() ? -1.0 : static_cast<double>(std::max_element(v.begin(), v.end()) - v.begin());
}

// Plays the busiest level once per iteration; `report` turns the recorded frames into counters.
void PlayBusiestLevel(benchmark::State& state, const std::function<void(benchmark::State&, const BusyLevelPlay&)>& report) {
    for (auto _ : state) {
        BusyLevelPlay play;
        const bool won = play.Run();
        if (!won) {
            state.SkipWithError("the busiest level was not won by head shots");
            return;
        }
        report(state, play);
    }
}

// Frames of the busiest level from the rig's first stop to the last kill: groups awake and firing, arrows
// in flight, kills with ragdolls and chase cameras, the top bar live. Thread CPU per frame.
void BM_BusiestLevelFrame(benchmark::State& state) {
    PlayBusiestLevel(state, [](benchmark::State& s, const BusyLevelPlay& play) {
        const std::vector<double> frames = play.Samples(Phase::Play);
        s.counters["frames"] = static_cast<double>(frames.size());
        s.counters["mean_us"] = Mean(frames);
        s.counters["p50_us"] = Percentile(frames, 0.50);
        s.counters["p99_us"] = Percentile(frames, 0.99);
        s.counters["max_us"] = Max(frames);
    });
}

// From the session's start to the rig at its first stop: the first frame (boot and main scene) apart, and the
// worst of the rest, which holds the level load and the rig's wake-up.
void BM_BusiestLevelLoadFrames(benchmark::State& state) {
    PlayBusiestLevel(state, [](benchmark::State& s, const BusyLevelPlay& play) {
        std::vector<double> frames = play.Samples(Phase::Load);
        s.counters["first_us"] = frames.empty() ? 0.0 : frames.front();
        if (!frames.empty())
            frames.erase(frames.begin());
        s.counters["frames"] = static_cast<double>(frames.size());
        s.counters["worst_after_first_us"] = Max(frames);
        s.counters["worst_at_frame"] = MaxAt(frames) + 1;
        s.counters["mean_us"] = Mean(frames);
    });
}

// From the frame of the last kill through the victory flow, its save and the popup's opening (3 s).
void BM_BusiestLevelVictoryFrames(benchmark::State& state) {
    PlayBusiestLevel(state, [](benchmark::State& s, const BusyLevelPlay& play) {
        const std::vector<double> frames = play.Samples(Phase::Victory);
        s.counters["frames"] = static_cast<double>(frames.size());
        s.counters["worst_us"] = Max(frames);
        s.counters["worst_at_frame"] = MaxAt(frames);
        s.counters["mean_us"] = Mean(frames);
    });
}

BENCHMARK(BM_BusiestLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_BusiestLevelLoadFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_BusiestLevelVictoryFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
