#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/SessionOptions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/util/RandomGenerator.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Managers {
struct LevelFinishedArgs;
}

namespace Sdk {
struct JournalEntry;
}

namespace Velden::Core {
template <class TView, class TModel>
class ViewModel;
}

namespace App {

// What the session's player did; printed with the summary.
struct SessionPlayerReport {
    int levelsPlayed = 0;
    int levelsWon = 0;
    std::map<std::string, int> lossesByReason;
    int arrowsShot = 0;
    int hits = 0;
    int headShots = 0;
    int kills = 0;
    int explosions = 0;
    int64_t coinsEarned = 0;
    int64_t coinsSpent = 0;
    int64_t coinBalance = 0;
    int purchases = 0;
    int lootBoxes = 0;
    int dailyRewards = 0;
    int consentAnswers = 0;
    std::map<std::string, int> screensOpened;
    std::map<std::string, int> adsShown;
    std::map<std::string, int> analyticsEvents;

    // Several lines, each beginning "quiver: ".
    std::string ToText() const;
};

// The headless session's player: plays the game only as a person on a phone can. It looks at the screen a few
// times a second (what is open, where enemies, hostages and explosives stand), taps buttons by touching the
// screen where they are (the UI event system turns the touch into the click) and aims by holding a finger on
// the screen and dragging it until the crosshair lies on its chosen target, then lifts it to shoot. Its
// choices come from its own generator seeded with the session seed; with the skill P a shot is aimed well
// with probability P, otherwise off by a seeded error. It never calls game code to cause an outcome.
class SessionPlayer : public Engine::Behaviour {
    ENGINE_COMPONENT(SessionPlayer)

public:
    // Time between two looks at the screen, and a finger's time on a button (real seconds).
    static constexpr double kLookSec = 0.25;
    static constexpr double kTapHoldSec = 0.05;
    // Aiming: how close (degrees) the crosshair must come to the aim point before the finger lifts, how far a
    // drag moves per degree still to go (the aim turns about 1.5 degrees per pixel; less keeps the aim's own
    // smoothing from overshooting), and how far off a poorly aimed shot goes.
    static constexpr float kAimToleranceDeg = 0.3f;
    static constexpr float kPixelsPerDeg = 0.35f;
    static constexpr float kMaxStepPx = 6.0f;
    static constexpr float kMissMinDeg = 1.5f;
    static constexpr float kMissMaxDeg = 6.0f;
    // How far the player turns and tilts from a stop to reach a target, and the blast reach it assumes for an
    // explosive that states none.
    static constexpr float kTurnReachDeg = 100.0f;
    static constexpr float kTiltReachDeg = 60.0f;
    static constexpr float kBlastGuessM = 4.0f;
    static constexpr double kAimGiveUpSec = 6.0;
    static constexpr double kDrawGiveUpSec = 5.0;
    static constexpr double kAfterShotSec = 0.4;
    // What a player learns about the bow: an arrow flies straight for its first 20 m and beyond that drops
    // as a thrown body at about 60 m/s, so a far target is aimed above. A miss is watched to its nearest pass
    // by the target, and the next arrow at that target is aimed off by what the last one missed by (a seeded
    // share of it, as a person corrects by eye), at most kMaxCorrectionDeg either way.
    static constexpr float kStraightFlightM = 20.0f;
    static constexpr float kArrowSpeedMps = 60.0f;
    static constexpr float kMaxCorrectionDeg = 8.0f;
    static constexpr double kWatchArrowSec = 1.5;
    // Losses of one level in a row after which the player always takes the defeat popup's rewarded continue,
    // and after which it goes to the shop for better gear.
    static constexpr int kLossesBeforeHelp = 2;
    static constexpr int kLossesBeforeGear = 3;

    void Configure(const SessionOptions& options);
    const SessionPlayerReport& Report() const { return report_; }
    // Levels that reached an outcome since the session started.
    int FinishedLevels() const { return report_.levelsPlayed; }
    // Called by the session at the end: fills the parts of the report read from the journal and the wallet.
    void Finish();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Target {
        glm::vec3 position{0.0f};
        int kind = 0;  // 0 head, 1 body, 2 explosive
        uint64_t id = 0;
        Engine::Handle<Engine::GameObject> zone;
    };

    Engine::Routine Play();
    Engine::Routine Tap(Engine::Handle<Engine::GameObject> button);
    Engine::Routine Shoot();

    // One look at the screen: true when it started an action (a tap or a shot) that `Play` must await.
    bool Look();
    bool HandleConsent();
    bool HandleScreens();
    bool HandleMap();
    // Taps the first promoted game's slot (content object and button under the cross-promotion screen) that
    // is shown; false when none is.
    bool TapCrossPromo(std::initializer_list<std::pair<const char*, const char*>> slots);
    bool HandleLevel();
    void WatchCombat();
    void WatchWallet();

    // The open, settled screen views under the UI root, topmost last.
    std::vector<Engine::GameObject*> OpenScreens() const;
    Engine::GameObject* ButtonIn(Engine::GameObject& screen, const char* path) const;
    bool Tappable(Engine::GameObject* button) const;
    void StartTap(Engine::GameObject* button);

    std::vector<Target> VisibleTargets(const Engine::Transform& from) const;
    static const Engine::Transform* Crosshair();
    // Yaw (x) and pitch (y) in degrees from the forward axis of `aim` to the direction of `worldPoint`.
    static glm::vec2 AimError(const Engine::Transform& aim, glm::vec3 worldPoint);
    // Degrees above the straight line to `worldPoint` at which an arrow loosed from `from` drops onto it.
    static float HoldoverDeg(glm::vec3 from, glm::vec3 worldPoint);
    static glm::vec3 ZoneCentre(const Engine::GameObject& zone);
    static std::set<uint64_t> ArrowsInFlight();
    std::string LossReason() const;

    void OnScreenActivated(Velden::Core::ViewModel<void, void>* viewModel);
    void OnLevelCompleted(Managers::LevelFinishedArgs args);
    void OnLevelLoaded();
    void OnBannerShown();
    void OnInterstitialShown();
    void OnRewardedShown();
    void OnAppOpenShown();
    void RecordStory(const std::string& call, const std::string& key, const std::string& value);
    // "Source call name" of an analytics call the journal holds; nothing for any other entry.
    static std::optional<std::string> AnalyticsEventName(const Sdk::JournalEntry& entry);
    // Called by the journal for every entry, on the recording thread.
    void CountAnalytics(const Sdk::JournalEntry& entry);

    SessionOptions options_;
    Engine::RandomGenerator random_;
    SessionPlayerReport report_;
    bool subscribed_ = false;
    bool listening_ = false;
    std::mutex analyticsMutex_;
    std::map<std::string, int> analyticsCounts_;
    bool busy_ = false;
    std::string pendingTapScreen_;
    Engine::Handle<Engine::GameObject> tapTarget_;
    bool tapping_ = false;
    bool aiming_ = false;

    // Per level.
    int shotsThisLevel_ = 0;
    int levelIndexAtLoad_ = 0;
    bool continueTakenThisLevel_ = false;
    int hostagesAlive_ = 0;
    bool hostageLost_ = false;
    std::set<uint64_t> deadSeen_;
    std::set<uint64_t> explodedSeen_;
    int pendingHitShots_ = 0;
    double lastShotAt_ = -1.0;
    uint64_t lastTargetId_ = 0;
    int lastTargetKind_ = -1;
    // Aim correction by target (id and kind), learned from the last miss at it.
    std::map<std::pair<uint64_t, int>, glm::vec2> correctionDeg_;

    int lossesInARow_ = 0;
    int lastLostLevel_ = -1;

    // Between levels.
    std::map<std::string, int> visitsByScreen_;
    std::optional<int64_t> lastCoins_;
    int lastHeadShotCounter_ = -1;
    bool settingsVisitDue_ = true;
    bool shopVisitDue_ = true;
    bool missionsVisitDue_ = true;
};

}  // namespace App
