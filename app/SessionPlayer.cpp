#include "app/SessionPlayer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/hits/Hit_Ally.h"
#include "game/combat/hits/Hit_Body.h"
#include "game/combat/hits/Hit_Head.h"
#include "game/combat/player/Gun.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/props/ExplosionObjects.h"
#include "game/flow/EndOfLine.h"
#include "game/flow/LevelFinishedArgs.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayerData.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/screens/framework/core/View.h"
#include "game/screens/map/MapView.h"
#include "game/screens/framework/core/ViewModel.h"
#include "modules/ads/Dravik.h"
#include "modules/consent/DetailedConsentView.h"
#include "sdk/journal/Journal.h"

namespace App {
namespace {

using CorvaneGames::DravikModule::Dravik;
using ScreenModel = Velden::Core::ViewModel<void, void>;

constexpr const char* kJournalSource = "Player";
// Screens in the order a player meets them when several are open: the later ones lie on top.
constexpr const char* kScreenNames[] = {"StartMenu", "Settings", "MapSettings", "Missions", "ShopScreen",
                                        "StoreFeature", "DailyReward", "LootBox", "Victory", "Defeat",
                                        "CrossPromo", "RateUs"};

std::string CountText(const std::map<std::string, int>& counts) {
    if (counts.empty()) {
        return "none";
    }
    std::string text;
    for (const auto& [name, count] : counts) {
        text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
    }
    return text;
}

glm::vec2 ScreenCentre() {
    return {static_cast<float>(Engine::Screen::width()) * 0.5f, static_cast<float>(Engine::Screen::height()) * 0.5f};
}

}  // namespace

std::string SessionPlayerReport::ToText() const {
    int lost = 0;
    for (const auto& [reason, count] : lossesByReason) {
        lost += count;
    }
    std::string text;
    text += "quiver: levels " + std::to_string(levelsPlayed) + " played, " + std::to_string(levelsWon) + " won, " +
            std::to_string(lost) + " lost (" + CountText(lossesByReason) + ")\n";
    text += "quiver: arrows " + std::to_string(arrowsShot) + " shot, " + std::to_string(hits) + " hits, " +
            std::to_string(headShots) + " head shots, " + std::to_string(kills) + " kills, " +
            std::to_string(explosions) + " explosions\n";
    text += "quiver: coins " + std::to_string(coinsEarned) + " earned, " + std::to_string(coinsSpent) +
            " spent, balance " + std::to_string(coinBalance) + "; purchases " + std::to_string(purchases) +
            ", loot boxes " + std::to_string(lootBoxes) + ", daily rewards " + std::to_string(dailyRewards) +
            ", consent answers " + std::to_string(consentAnswers) + "\n";
    text += "quiver: screens opened: " + CountText(screensOpened) + "\n";
    text += "quiver: ads shown: " + CountText(adsShown) + "\n";
    text += "quiver: analytics events: " + CountText(analyticsEvents);
    return text;
}

void SessionPlayer::Configure(const SessionOptions& options) {
    options_ = options;
    random_.InitState(static_cast<uint32_t>(options.seed ^ (options.seed >> 32)) ^ 0x51a7e5u);
}

void SessionPlayer::Start() {
    ScreenModel::Activated().Subscribe({this, &SessionPlayer::OnScreenActivated});
    Managers::LevelManager::LevelCompleted().Subscribe({this, &SessionPlayer::OnLevelCompleted});
    Managers::LevelManager::LevelLoaded().Subscribe({this, &SessionPlayer::OnLevelLoaded});
    Dravik::BannerShown().Subscribe({this, &SessionPlayer::OnBannerShown});
    Dravik::InterstitialShown().Subscribe({this, &SessionPlayer::OnInterstitialShown});
    Dravik::RewardedVideoShown().Subscribe({this, &SessionPlayer::OnRewardedShown});
    Dravik::AppOpenShown().Subscribe({this, &SessionPlayer::OnAppOpenShown});
    subscribed_ = true;
    StartCoroutine(Play());
}

void SessionPlayer::OnDestroy() {
    if (!subscribed_) {
        return;
    }
    ScreenModel::Activated().Unsubscribe({this, &SessionPlayer::OnScreenActivated});
    Managers::LevelManager::LevelCompleted().Unsubscribe({this, &SessionPlayer::OnLevelCompleted});
    Managers::LevelManager::LevelLoaded().Unsubscribe({this, &SessionPlayer::OnLevelLoaded});
    Dravik::BannerShown().Unsubscribe({this, &SessionPlayer::OnBannerShown});
    Dravik::InterstitialShown().Unsubscribe({this, &SessionPlayer::OnInterstitialShown});
    Dravik::RewardedVideoShown().Unsubscribe({this, &SessionPlayer::OnRewardedShown});
    Dravik::AppOpenShown().Unsubscribe({this, &SessionPlayer::OnAppOpenShown});
    subscribed_ = false;
}

void SessionPlayer::RecordStory(const std::string& call, const std::string& key, const std::string& value) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields[key] = value;
    Sdk::Journal::Instance().Record(kJournalSource, call, std::move(fields));
}

void SessionPlayer::OnScreenActivated(ScreenModel* viewModel) {
    if (viewModel == nullptr) {
        return;
    }
    const std::string name = viewModel->gameObject().Name();
    ++report_.screensOpened[name];
    RecordStory("ScreenOpened", "screen", name);
}

void SessionPlayer::OnLevelLoaded() {
    shotsThisLevel_ = 0;
    continueTakenThisLevel_ = false;
    hostageLost_ = false;
    levelIndexAtLoad_ = Models::PlayerData::LastPlayedLevel();
    // A new level's explosives are counted from here; the old level's went with it.
    explodedSeen_.clear();
    settingsVisitDue_ = settingsVisitDue_ || random_.Value() < 0.1f;
    shopVisitDue_ = shopVisitDue_ || random_.Value() < 0.25f;
    RecordStory("LevelStarted", "level", std::to_string(levelIndexAtLoad_ + 1));
}

void SessionPlayer::OnLevelCompleted(Managers::LevelFinishedArgs args) {
    ++report_.levelsPlayed;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields["level"] = levelIndexAtLoad_ + 1;
    if (args.success) {
        ++report_.levelsWon;
        fields["outcome"] = "won";
    } else {
        const std::string reason = LossReason();
        ++report_.lossesByReason[reason];
        fields["outcome"] = "lost";
        fields["reason"] = reason;
    }
    fields["arrows"] = shotsThisLevel_;
    Sdk::Journal::Instance().Record(kJournalSource, "LevelOutcome", std::move(fields));
}

void SessionPlayer::OnBannerShown() { ++report_.adsShown["banner"]; }
void SessionPlayer::OnInterstitialShown() { ++report_.adsShown["interstitial"]; }
void SessionPlayer::OnRewardedShown() { ++report_.adsShown["rewarded"]; }
void SessionPlayer::OnAppOpenShown() { ++report_.adsShown["app-open"]; }

std::string SessionPlayer::LossReason() const {
    // What a player saw when the level was lost.
    if (hostageLost_) {
        return "hostage hit";
    }
    if (shotsThisLevel_ >= Models::PlayerData::GunAmmo()) {
        return "out of arrows";
    }
    for (const Controller::EndOfLine* line : Engine::FindObjectsOfType<Controller::EndOfLine>()) {
        const glm::vec3 end = line->transform().position();
        for (const DamageManager* enemy : Engine::FindObjectsOfType<DamageManager>()) {
            if (!enemy->IsPlayer && !enemy->IsDead() && std::fabs(enemy->transform().position().z - end.z) < 3.0f) {
                return "enemy reached the end";
            }
        }
    }
    return "enemy fire";
}

void SessionPlayer::Finish() {
    WatchWallet();
    report_.analyticsEvents.clear();
    for (const Sdk::JournalEntry& entry : Sdk::Journal::Instance().Entries()) {
        if (entry.source == kJournalSource) {
            continue;
        }
        const bool analytics = entry.source == "Firebase" || entry.source == "Adjust" ||
                               entry.source == "EngineAnalytics" || entry.source == "FirebaseAnalytics";
        if (!analytics) {
            continue;
        }
        std::string name = entry.call;
        for (const char* key : {"name", "eventName", "eventToken", "levelName"}) {
            if (entry.fields.contains(key) && entry.fields[key].is_string()) {
                name = entry.call + " " + entry.fields[key].get<std::string>();
                break;
            }
        }
        ++report_.analyticsEvents[entry.source + " " + name];
    }
}

// ---- Looking at the screen ----

Engine::Routine SessionPlayer::Play() {
    for (;;) {
        co_await Engine::WaitForSecondsRealtime{kLookSec};
        WatchWallet();
        WatchCombat();
        if (!Look()) {
            continue;
        }
        auto idle = [this] { return !tapping_ && !aiming_; };
        co_await Engine::WaitUntil{idle};
    }
}

bool SessionPlayer::Look() {
    return HandleConsent() || HandleScreens() || HandleLevel();
}

bool SessionPlayer::Tappable(Engine::GameObject* button) const {
    if (button == nullptr || !button->ActiveInHierarchy()) {
        return false;
    }
    const Engine::UI::Button* control = button->GetComponent<Engine::UI::Button>();
    return control == nullptr || control->interactable();
}

void SessionPlayer::StartTap(Engine::GameObject* button) {
    tapping_ = true;
    StartCoroutine(Tap(Engine::Handle<Engine::GameObject>(button)));
}

Engine::Routine SessionPlayer::Tap(Engine::Handle<Engine::GameObject> button) {
    if (Engine::GameObject* object = button.Get()) {
        // A button laid out on the screen is touched where it is; one without a place on the screen (a layout
        // that gives it no size) gets the event system's click, which is what a touch on it would become.
        const Engine::UI::Rect rect = Engine::UI::RectTransform::PlacementOf(*object).ScreenRect();
        const glm::vec2 point = rect.center();
        Engine::GameObject* top = rect.width > 0.0f && rect.height > 0.0f
                                      ? Engine::UI::EventSystem::Current().RaycastTopmost(point)
                                      : nullptr;
        bool underFinger = false;
        for (Engine::Transform* at = top != nullptr ? &top->transform() : nullptr; at != nullptr; at = at->parent()) {
            underFinger = underFinger || &at->gameObject() == object;
        }
        if (underFinger) {
            Engine::Input::PressPointer(point);
            co_await Engine::WaitForSecondsRealtime{kTapHoldSec};
            Engine::Input::ReleasePointer();
        } else {
            Engine::UI::EventSystem::Current().Click(*object);
        }
        co_await Engine::NextFrame{};
        co_await Engine::NextFrame{};
    }
    tapping_ = false;
}

bool SessionPlayer::HandleConsent() {
    auto* prompt = Engine::FindObjectOfType<CorvaneGames::DataUsageConsent::DetailedConsentView>();
    if (prompt == nullptr || !prompt->gameObject().ActiveInHierarchy()) {
        return false;
    }
    Engine::UI::Button* ok = prompt->okButton.Get();
    if (ok == nullptr || !Tappable(&ok->gameObject())) {
        return false;
    }
    if (visitsByScreen_["ConsentPrompt"]++ == 0) {
        ++report_.screensOpened["ConsentPrompt"];
        RecordStory("ScreenOpened", "screen", "ConsentPrompt");
    }
    // Reading the prompt takes a moment; a second tap during the close animation is harmless.
    if (visitsByScreen_["ConsentPrompt"] < 3) {
        return false;
    }
    if (visitsByScreen_["ConsentPrompt"] == 3) {
        ++report_.consentAnswers;
    }
    StartTap(&ok->gameObject());
    return true;
}

std::vector<Engine::GameObject*> SessionPlayer::OpenScreens() const {
    std::vector<Engine::GameObject*> open;
    Engine::GameObject* root = Engine::GameObject::Find("UI");
    if (root == nullptr) {
        return open;
    }
    for (const char* name : kScreenNames) {
        Engine::Transform* child = root->transform().Find(name);
        if (child == nullptr || !child->gameObject().ActiveInHierarchy()) {
            continue;
        }
        const auto* view = child->gameObject().GetComponent<Velden::Core::View>();
        if (view != nullptr && view->CanClose()) {
            open.push_back(&child->gameObject());
        }
    }
    return open;
}

Engine::GameObject* SessionPlayer::ButtonIn(Engine::GameObject& screen, const char* path) const {
    Engine::Transform* found = screen.transform().Find(std::string("Content/") + path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

bool SessionPlayer::HandleMap() {
    const Views::MapView* map = Engine::FindObjectOfType<Views::MapView>();
    if (map == nullptr || !map->gameObject().ActiveInHierarchy()) {
        return false;
    }
    const int visit = ++visitsByScreen_["Map"];
    if (visit == 1) {
        ++report_.screensOpened["Map"];
        RecordStory("ScreenOpened", "screen", "Map");
    }
    if (visit < 4) {
        return false;
    }
    auto tap = [this](const Engine::Handle<Engine::UI::Button>& button) {
        Engine::UI::Button* control = button.Get();
        if (control == nullptr || !Tappable(&control->gameObject())) {
            return false;
        }
        StartTap(&control->gameObject());
        return true;
    };
    bool tapped = false;
    if (missionsVisitDue_) {
        missionsVisitDue_ = false;
        tapped = tap(map->missionButton);
    } else if (settingsVisitDue_) {
        settingsVisitDue_ = false;
        tapped = tap(map->mapOpenSettingsButton);
    } else if (random_.Value() < 0.2f) {
        tapped = tap(random_.Value() < 0.5f ? map->dailyRewardButton : map->shopButton);
    }
    if (!tapped) {
        tapped = tap(map->continueButton);
        if (tapped) {
            visitsByScreen_["Map"] = 0;
            missionsVisitDue_ = random_.Value() < 0.3f;
            settingsVisitDue_ = random_.Value() < 0.2f;
        }
    }
    return tapped;
}

bool SessionPlayer::HandleScreens() {
    const std::vector<Engine::GameObject*> open = OpenScreens();
    if (open.empty()) {
        return HandleMap();
    }
    Engine::GameObject& screen = *open.back();
    const std::string name = screen.Name();
    const int visit = ++visitsByScreen_[name];

    // A player looks at a new screen for a moment before touching it.
    if (visit < 3) {
        return false;
    }
    auto tapFirst = [this, &screen](std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            Engine::GameObject* button = ButtonIn(screen, path);
            if (Tappable(button)) {
                pendingTapScreen_ = path;
                StartTap(button);
                return true;
            }
        }
        return false;
    };
    auto chance = [this](float p) { return random_.Value() < p; };
    bool tapped = false;
    if (name == "StartMenu") {
        tapped = tapFirst({"TapToPlayButton"});
    } else if (name == "Settings") {
        if (visit < 6) {
            tapped = tapFirst({visit == 3 ? "AudioToggle" : visit == 4 ? "VibrationToggle" : "MusicToggle"});
        }
        tapped = tapped || tapFirst({"BottomCloseButton"});
        if (tapped && visit >= 6) {
            visitsByScreen_[name] = 0;
        }
    } else if (name == "MapSettings") {
        if (visit < 5) {
            tapped = tapFirst({visit == 3 ? "AudioToggle" : "VibrationToggle"});
        }
        tapped = tapped || tapFirst({"CloseButton"});
        if (tapped && visit >= 5) {
            visitsByScreen_[name] = 0;
        }
    } else if (name == "Missions") {
        tapped = tapFirst({"DeadButton", "HeadShotButton", "ExplosionButton"});
        if (!tapped && chance(0.3f)) {
            tapped = tapFirst({"AdDeadButton", "AdHeadShotButton", "AdExplosionButton"});
        }
        tapped = tapped || tapFirst({"CloseButton"});
    } else if (name == "ShopScreen") {
        // Each category in turn: buy what is affordable (buying equips), then leave.
        static constexpr const char* kTabs[] = {"BowTab", "ArrowTab", "ArmorTab"};
        const int step = visit - 3;
        if (step < 9) {
            const int phase = step % 3;
            if (phase == 0) {
                tapped = tapFirst({kTabs[step / 3]});
            } else if (phase == 1) {
                tapped = tapFirst({"Scroller/Next"});
            } else {
                tapped = tapFirst({"Buy"});
            }
        }
        if (!tapped && step >= 9) {
            tapped = tapFirst({"Close"});
            if (tapped) {
                visitsByScreen_[name] = 0;
            }
        }
        if (!tapped && step < 9) {
            return false;
        }
    } else if (name == "StoreFeature") {
        tapped = tapFirst({"Close"});
    } else if (name == "DailyReward") {
        tapped = tapFirst({"TakeRewardButton"});
        if (tapped) {
            ++report_.dailyRewards;
        }
        tapped = tapped || tapFirst({"CloseButton"});
    } else if (name == "LootBox") {
        const bool withAd = chance(0.3f);
        tapped = withAd ? tapFirst({"ClaimWithAdButton", "SimpleClaimButton"}) : tapFirst({"SimpleClaimButton"});
        if (tapped) {
            ++report_.lootBoxes;
        }
        tapped = tapped || tapFirst({"ContinueButton"});
    } else if (name == "Victory") {
        if (chance(0.3f)) {
            tapped = tapFirst({"MultiplyRewardAdButton"});
        }
        if (!tapped && chance(0.25f)) {
            tapped = tapFirst({"MapButton"});
        }
        tapped = tapped || tapFirst({"ContinueButton", "CrossPromoLargeCloseButton"});
    } else if (name == "Defeat") {
        if (!continueTakenThisLevel_ && chance(0.4f)) {
            continueTakenThisLevel_ = true;
            tapped = tapFirst({"ContinueAdButton"});
        }
        if (!tapped && shopVisitDue_ && chance(0.2f)) {
            shopVisitDue_ = false;
            tapped = tapFirst({"ShopButton"});
        }
        tapped = tapped || tapFirst({"RetryButton"});
    } else if (name == "CrossPromo") {
        tapped = chance(0.2f) ? tapFirst({"PromoSmallWinButton", "PromoLargeWinButton", "PromoSmallMapButton"})
                              : false;
        tapped = tapped || tapFirst({"PromoLargeWinCloseButton"});
    } else if (name == "RateUs") {
        tapped = chance(0.5f) ? tapFirst({"Star5"}) : false;
        tapped = tapped || tapFirst({"CloseButton"});
    }
    if (tapped && name != "ShopScreen" && name != "Settings" && name != "MapSettings") {
        visitsByScreen_[name] = 0;
    }
    return tapped;
}

void SessionPlayer::WatchWallet() {
    const auto* inventory = Engine::FindObjectOfType<Managers::InventoryManager>();
    if (inventory == nullptr) {
        return;
    }
    const int64_t coins = inventory->GetCoin();
    if (lastCoins_) {
        if (coins > *lastCoins_) {
            report_.coinsEarned += coins - *lastCoins_;
        } else if (coins < *lastCoins_) {
            // Coins only go in the shop.
            report_.coinsSpent += *lastCoins_ - coins;
            ++report_.purchases;
        }
    }
    lastCoins_ = coins;
    report_.coinBalance = coins;
}

// ---- Playing a level ----

const Engine::Transform* SessionPlayer::Crosshair() {
    // Where the drawn bow points: the crosshair the player sees in the first-person view.
    Gun* bow = Gun::gun();
    Engine::GameObject* shotPoint = bow != nullptr ? bow->shotPoint.Get() : nullptr;
    return shotPoint != nullptr ? &shotPoint->transform() : nullptr;
}

glm::vec2 SessionPlayer::AimError(const Engine::Transform& aim, glm::vec3 worldPoint) {
    const glm::vec3 forward = aim.forward();
    const glm::vec3 wanted = glm::normalize(worldPoint - aim.position());
    float yaw = glm::degrees(std::atan2(wanted.x, wanted.z) - std::atan2(forward.x, forward.z));
    while (yaw > 180.0f) {
        yaw -= 360.0f;
    }
    while (yaw < -180.0f) {
        yaw += 360.0f;
    }
    const float pitch =
        glm::degrees(std::asin(std::clamp(wanted.y, -1.0f, 1.0f)) - std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    return {yaw, pitch};
}

std::vector<SessionPlayer::Target> SessionPlayer::VisibleTargets(const Engine::Transform& from) const {
    std::vector<Target> targets;
    auto centreOf = [](const Engine::Component& zone) {
        const auto* collider = zone.gameObject().GetComponent<Engine::Collider>();
        return collider != nullptr ? collider->bounds().center() : zone.transform().position();
    };
    auto inView = [&from](glm::vec3 point) {
        const glm::vec3 towards = point - from.position();
        if (glm::length(towards) < 0.5f) {
            return false;
        }
        const glm::vec2 error = AimError(from, point);
        return std::fabs(error.x) < kTurnReachDeg && std::fabs(error.y) < kTiltReachDeg;
    };
    auto alive = [](const Engine::Handle<DamageManager>& holder) {
        return holder.Get() != nullptr && !holder->IsDead() && !holder->IsPlayer;
    };
    for (const Hit_Head* head : Engine::FindObjectsOfType<Hit_Head>()) {
        if (alive(head->damageManage) && inView(centreOf(*head))) {
            targets.push_back({centreOf(*head), 0, head->damageManage->InstanceId()});
        }
    }
    for (const Hit_Body* body : Engine::FindObjectsOfType<Hit_Body>()) {
        if (alive(body->damageManage) && inView(centreOf(*body))) {
            targets.push_back({centreOf(*body), 1, body->damageManage->InstanceId()});
        }
    }
    // An explosive is worth an arrow when an enemy stands within its blast.
    std::vector<glm::vec3> enemies;
    for (const DamageManager* holder : Engine::FindObjectsOfType<DamageManager>()) {
        if (!holder->IsPlayer && !holder->IsDead() && holder->gameObject().GetComponentInChildren<Hit_Ally>(true) == nullptr) {
            enemies.push_back(holder->transform().position());
        }
    }
    for (const ExplosionObjects* explosive : Engine::FindObjectsOfType<ExplosionObjects>()) {
        const glm::vec3 centre = centreOf(*explosive);
        const float reach = std::max({explosive->radius, explosive->radiusexp, kBlastGuessM});
        const bool worth = std::any_of(enemies.begin(), enemies.end(),
                                       [&](glm::vec3 enemy) { return glm::distance(enemy, centre) <= reach; });
        if (worth && inView(centre)) {
            targets.push_back({centre, 2, explosive->InstanceId()});
        }
    }
    return targets;
}

void SessionPlayer::WatchCombat() {
    for (const DamageManager* holder : Engine::FindObjectsOfType<DamageManager>()) {
        if (holder->IsPlayer || !holder->IsDead()) {
            continue;
        }
        if (deadSeen_.insert(holder->InstanceId()).second) {
            if (holder->gameObject().GetComponentInChildren<Hit_Ally>(true) != nullptr) {
                hostageLost_ = true;
            } else {
                ++report_.kills;
            }
            if (pendingHitShots_ > 0) {
                ++report_.hits;
                --pendingHitShots_;
            }
        }
    }
    std::set<uint64_t> present;
    for (const ExplosionObjects* explosive : Engine::FindObjectsOfType<ExplosionObjects>()) {
        present.insert(explosive->InstanceId());
    }
    for (uint64_t id : explodedSeen_) {
        if (!present.count(id)) {
            ++report_.explosions;
        }
    }
    explodedSeen_ = std::move(present);
    const int headShots = Models::PlayerData::ArrowHeadShotCount();
    if (lastHeadShotCounter_ >= 0 && headShots > lastHeadShotCounter_) {
        report_.headShots += headShots - lastHeadShotCounter_;
    }
    lastHeadShotCounter_ = headShots;
    if (lastShotAt_ >= 0.0 && Engine::Time::RealtimeSinceStartup() - lastShotAt_ > 3.0) {
        pendingHitShots_ = 0;
    }
}

bool SessionPlayer::HandleLevel() {
    PlayerController* rig = Engine::FindObjectOfType<PlayerController>();
    if (rig == nullptr || !rig->isGunControl || rig->playerState != PlayerState::Idle) {
        return false;
    }
    bool enemiesLeft = false;
    for (const DamageManager* holder : Engine::FindObjectsOfType<DamageManager>()) {
        enemiesLeft = enemiesLeft || (!holder->IsPlayer && !holder->IsDead() &&
                                      holder->gameObject().GetComponentInChildren<Hit_Ally>(true) == nullptr);
    }
    if (!enemiesLeft) {
        return false;
    }
    if (settingsVisitDue_ && shotsThisLevel_ == 0) {
        // Now and then the player opens the settings from the top bar before the first shot.
        settingsVisitDue_ = false;
        if (Engine::GameObject* ui = Engine::GameObject::Find("UI")) {
            Engine::Transform* button = ui->transform().Find("TopBar/Content/SettingsButton");
            if (button != nullptr && Tappable(&button->gameObject())) {
                StartTap(&button->gameObject());
                return true;
            }
        }
    }
    aiming_ = true;
    StartCoroutine(Shoot());
    return true;
}

Engine::Routine SessionPlayer::Shoot() {
    glm::vec2 finger = ScreenCentre();
    Engine::Input::PressPointer(finger);
    // The view goes first-person and the bow is drawn while the finger rests.
    const double pressedAt = Engine::Time::RealtimeSinceStartup();
    auto drawn = [pressedAt] {
        const CameraFollow* director = Engine::FindObjectOfType<CameraFollow>();
        const PlayerController* rig = Engine::FindObjectOfType<PlayerController>();
        const bool ready = director != nullptr && director->FpsActive() && rig != nullptr &&
                           rig->shotState == ShotState::ShotisReady && Crosshair() != nullptr;
        return ready || Engine::Time::RealtimeSinceStartup() - pressedAt > kDrawGiveUpSec;
    };
    co_await Engine::WaitUntil{drawn};

    const Engine::Transform* crosshair = Crosshair();
    std::vector<Target> targets = crosshair != nullptr ? VisibleTargets(*crosshair) : std::vector<Target>{};
    if (targets.empty()) {
        // Nothing to shoot at from here: the finger slides off without a shot.
        Engine::Input::CancelPointer();
        co_await Engine::WaitForSecondsRealtime{1.0};
        aiming_ = false;
        co_return;
    }
    // Heads, bodies or explosives by a seeded choice among what is in view.
    const float roll = random_.Value();
    const int wantedKind = roll < 0.7f ? 0 : roll < 0.9f ? 1 : 2;
    std::vector<Target> wanted;
    for (const Target& target : targets) {
        if (target.kind == wantedKind) {
            wanted.push_back(target);
        }
    }
    if (wanted.empty()) {
        wanted = targets;
    }
    Target target = wanted[static_cast<size_t>(random_.Range(0, static_cast<int>(wanted.size())))];
    // A target missed before is tried again, aimed a little higher each time: the arrow drops on its way.
    for (const Target& candidate : targets) {
        if (candidate.id == lastTargetId_ && candidate.kind == lastTargetKind_) {
            target = candidate;
        }
    }
    const bool aimedWell = random_.Value() < static_cast<float>(options_.skill);
    glm::vec2 offsetDeg{0.0f};
    if (!aimedWell) {
        const float angle = random_.Range(0.0f, 6.2831853f);
        const float distance = random_.Range(kMissMinDeg, kMissMaxDeg);
        offsetDeg = {std::cos(angle) * distance, std::sin(angle) * distance};
    }
    const float holdover = target.id == lastTargetId_ && target.kind == lastTargetKind_ ? holdoverDeg_ : 0.0f;
    offsetDeg.y += holdover;
    lastTargetId_ = target.id;
    lastTargetKind_ = target.kind;
    holdoverDeg_ = holdover + kHoldoverStepDeg;

    // Drag until the crosshair rests on the aim point: a drag to the right turns the bow to the right.
    const double aimStart = Engine::Time::RealtimeSinceStartup();
    const float edge = 0.2f * static_cast<float>(Engine::Screen::width());
    const glm::vec2 low{edge, edge};
    const glm::vec2 high{static_cast<float>(Engine::Screen::width()) - edge,
                         static_cast<float>(Engine::Screen::height()) - edge};
    while (Engine::Time::RealtimeSinceStartup() - aimStart < kAimGiveUpSec) {
        crosshair = Crosshair();
        if (crosshair == nullptr) {
            break;
        }
        const glm::vec2 error = AimError(*crosshair, target.position) + offsetDeg;
        if (std::fabs(error.x) <= kAimToleranceDeg && std::fabs(error.y) <= kAimToleranceDeg) {
            break;
        }
        const glm::vec2 step = glm::clamp(error * kPixelsPerDeg, glm::vec2(-kMaxStepPx), glm::vec2(kMaxStepPx));
        finger = glm::clamp(finger + step, low, high);
        Engine::Input::MovePointer(finger);
        co_await Engine::NextFrame{};
    }
    Engine::Input::ReleasePointer();
    ++report_.arrowsShot;
    ++shotsThisLevel_;
    ++pendingHitShots_;
    lastShotAt_ = Engine::Time::RealtimeSinceStartup();
    co_await Engine::WaitForSecondsRealtime{kAfterShotSec};
    aiming_ = false;
}

}  // namespace App
