/*
 * Plays the game through its own screens as a seeded player and gathers the counts for the
 * session's summary. Play wakes at intervals, samples the wallet and the combat, and lets Look
 * choose an action: the consent prompt, then open screens or the map, then the level. An action
 * runs as the Tap or Shoot coroutine and holds tapping_ or aiming_ until it ends, and Play waits
 * for both flags before it looks again. Configure has to come before play, since it seeds random_
 * and sets the skill; Finish has to come before the report is read, since it copies the analytics
 * counts in. Those counts arrive through a journal listener and are guarded by analyticsMutex_.
 */
#include "app/SessionPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/arrow/AsBullet.h"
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
#include "game/flow/services/PlayerData.h"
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

// The player's own journal entries carry this source. It is not among the sources
// AnalyticsEventName accepts, so they do not end up in the analytics counts.
constexpr const char* kJournalSource = "Player";
// Screens in the order a player meets them when several are open: the later ones lie on top.
constexpr const char* kScreenNames[] = {"StartMenu", "Settings", "MapSettings", "Missions", "ShopScreen",
                                        "StoreFeature", "DailyReward", "LootBox", "Victory", "Defeat",
                                        "CrossPromo", "RateUs"};

// The map is sorted by name, so equal counts give equal text from run to run: {Victory: 2, Defeat:
// 1} becomes "Defeat 1, Victory 2".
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

// Yaw and pitch (degrees) of the direction from `from` to `to`.
glm::vec2 AimAngles(glm::vec3 from, glm::vec3 to) {
    // Yaw 0 looks along +z and grows towards +x. From the origin to (1, 1, 0) the yaw is 90 and
    // the pitch 45.
    const glm::vec3 d = to - from;
    return {glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(d.y, glm::length(glm::vec2(d.x, d.z))))};
}

glm::vec2 ScreenCentre() {
    return {static_cast<float>(Engine::Screen::width()) * 0.5f, static_cast<float>(Engine::Screen::height()) * 0.5f};
}

}  // namespace

// The number of lost levels is not stored but summed from the reasons. It matches played minus won
// because OnLevelCompleted adds either a win or one reason for each level.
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
    // The summary counts the analytics calls of the whole session as they come: the journal need not keep them.
    {
        // The lock ends with this block, before the listener is attached: CountAnalytics takes the
        // same mutex, and a std::mutex cannot be locked twice by one thread.
        std::lock_guard<std::mutex> lock(analyticsMutex_);
        analyticsCounts_.clear();
        // Calls recorded before the listener is attached are counted here, under the same names as
        // later ones. Clearing the map first keeps a second Configure from adding them twice.
        for (const Sdk::JournalEntry& entry : Sdk::Journal::Instance().Entries()) {
            if (std::optional<std::string> name = AnalyticsEventName(entry)) {
                ++analyticsCounts_[*name];
            }
        }
    }
    // The listener holds a bare `this`, so it must be detached before the player goes away;
    // OnDestroy does that when listening_ is set.
    Sdk::Journal::Instance().SetListener([this](const Sdk::JournalEntry& entry) { CountAnalytics(entry); });
    listening_ = true;
    // Both halves of the 64-bit seed are folded into 32 bits, so seeds that differ only in the
    // upper half still differ here. Seed 5 has an empty upper half and gives 5 ^ 0x51a7e5 =
    // 0x51a7e0.
    random_.InitState(static_cast<uint32_t>(options.seed ^ (options.seed >> 32)) ^ 0x51a7e5u);
}

// Each subscription here needs its matching Unsubscribe in OnDestroy, or the event would keep
// calling a destroyed player. Subscribing comes before Play starts, so events raised by its first
// action are counted.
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
    // listening_ and subscribed_ are separate because Configure sets one and Start the other: a
    // player that was configured but never started has only the listener to take off.
    if (listening_) {
        if (Sdk::Journal* journal = Engine::Runtime::Current().FindService<Sdk::Journal>()) {
            journal->SetListener({});
        }
        listening_ = false;
    }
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

// The value is written as a JSON string, so LevelStarted carries its level as text, while
// LevelOutcome builds its own fields and carries a number.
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
    // The index is kept from the load, so the outcome is reported for the level that was started,
    // whatever the player data says by then.
    levelIndexAtLoad_ = Models::PlayerData::LastPlayedLevel();
    // A new level's explosives are counted from here; the old level's went with it.
    explodedSeen_.clear();
    // A visit that is due stays due until a handler takes it up. The || also skips the draw while
    // the flag is set, so these flags affect how far the seeded sequence has moved on.
    settingsVisitDue_ = settingsVisitDue_ || random_.Value() < 0.1f;
    shopVisitDue_ = shopVisitDue_ || random_.Value() < 0.25f;
    RecordStory("LevelStarted", "level", std::to_string(levelIndexAtLoad_ + 1));
}

void SessionPlayer::OnLevelCompleted(Managers::LevelFinishedArgs args) {
    ++report_.levelsPlayed;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields["level"] = levelIndexAtLoad_ + 1;
    if (args.success) {
        lossesInARow_ = 0;
        ++report_.levelsWon;
        fields["outcome"] = "won";
    } else {
        // A player stuck on a level takes the extra arrows an ad offers and looks for better gear.
        lossesInARow_ = levelIndexAtLoad_ == lastLostLevel_ ? lossesInARow_ + 1 : 1;
        // Set after the comparison above, which needs the previous loss. Losing one level twice
        // gives 1, then 2; a loss on another level starts again at 1, and a win sets the row to 0.
        lastLostLevel_ = levelIndexAtLoad_;
        shopVisitDue_ = shopVisitDue_ || lossesInARow_ >= kLossesBeforeGear;
        // LossReason reads the enemies and lines still in the scene, so it is asked now and not
        // when the summary is made.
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

// Works by elimination, and the first match wins: a hostage hit with the last arrow counts as
// "hostage hit", not "out of arrows". "enemy fire" is what remains when nothing else fits; no shot
// at the player is looked for.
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
            // Only the distance along z counts, whatever the sideways offset: an enemy at z 41 has
            // reached a line at z 43.5, since 2.5 is below 3.
            if (!enemy->IsPlayer && !enemy->IsDead() && std::fabs(enemy->transform().position().z - end.z) < 3.0f) {
                return "enemy reached the end";
            }
        }
    }
    return "enemy fire";
}

// Takes a last wallet sample so that a change since the last look is not lost. It can be called
// again: an unchanged balance adds nothing, and the analytics counts are assigned, not added.
void SessionPlayer::Finish() {
    WatchWallet();
    std::lock_guard<std::mutex> lock(analyticsMutex_);
    report_.analyticsEvents = analyticsCounts_;
}

std::optional<std::string> SessionPlayer::AnalyticsEventName(const Sdk::JournalEntry& entry) {
    const bool analytics = entry.source == "Firebase" || entry.source == "Adjust" ||
                           entry.source == "EngineAnalytics" || entry.source == "FirebaseAnalytics";
    if (!analytics) {
        return std::nullopt;
    }
    std::string name = entry.call;
    // The first of these keys that holds a string names the event: a call "LogEvent" with the name
    // "level_up" ends in "LogEvent level_up", and without such a key the call stands alone.
    // contains() must come first, because indexing a const JSON object with a missing key is
    // undefined.
    for (const char* key : {"name", "eventName", "eventToken", "levelName"}) {
        if (entry.fields.contains(key) && entry.fields[key].is_string()) {
            name = entry.call + " " + entry.fields[key].get<std::string>();
            break;
        }
    }
    return entry.source + " " + name;
}

void SessionPlayer::CountAnalytics(const Sdk::JournalEntry& entry) {
    // The name is built before the lock is taken, so the mutex is held just for the map update.
    if (std::optional<std::string> name = AnalyticsEventName(entry)) {
        std::lock_guard<std::mutex> lock(analyticsMutex_);
        ++analyticsCounts_[*name];
    }
}

// ---- Looking at the screen ----

Engine::Routine SessionPlayer::Play() {
    for (;;) {
        co_await Engine::WaitForSecondsRealtime{kLookSec};
        // Both watchers work on differences between looks and do not run while a tap or shot is in
        // progress. What an arrow did is therefore counted at the first look after Shoot has
        // ended.
        WatchWallet();
        WatchCombat();
        if (!Look()) {
            continue;
        }
        // Look returned true, so Tap or Shoot was started; looking again before it ends could put
        // a second hand on the one pointer.
        auto idle = [this] { return !tapping_ && !aiming_; };
        co_await Engine::WaitUntil{idle};
    }
}

bool SessionPlayer::Look() {
    // The order is the priority, and || stops at the first handler that acts. A handler that is
    // still waiting before its first tap returns false and so passes the turn on.
    return HandleConsent() || HandleScreens() || HandleLevel();
}

// An object without a Button component counts as tappable as long as it is active; null is
// accepted, so callers can pass a failed lookup straight in.
bool SessionPlayer::Tappable(Engine::GameObject* button) const {
    if (button == nullptr || !button->ActiveInHierarchy()) {
        return false;
    }
    const Engine::UI::Button* control = button->GetComponent<Engine::UI::Button>();
    return control == nullptr || control->interactable();
}

void SessionPlayer::StartTap(Engine::GameObject* button) {
    // The flag goes up before the coroutine starts. If Tap ran to its end at once, setting the
    // flag afterwards would leave Play waiting for good.
    tapping_ = true;
    // A handle is passed instead of the pointer, because the button can be destroyed before the
    // coroutine gets to it.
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
        // The topmost hit is often a label or icon inside the button, so its parents are climbed
        // to see whether the button is among them. If something else covers the button the climb
        // does not find it, and the tap goes through Click below.
        for (Engine::Transform* at = top != nullptr ? &top->transform() : nullptr; at != nullptr; at = at->parent()) {
            underFinger = underFinger || &at->gameObject() == object;
        }
        if (underFinger) {
            // The wait between press and release makes this a held touch instead of both falling
            // at the same moment. The button's pointer is not used after the wait, since the
            // screen may have changed by then.
            Engine::Input::PressPointer(point);
            co_await Engine::WaitForSecondsRealtime{kTapHoldSec};
            Engine::Input::ReleasePointer();
        } else {
            Engine::UI::EventSystem::Current().Click(*object);
        }
        // Two frames give the game time to react before the next look.
        co_await Engine::NextFrame{};
        co_await Engine::NextFrame{};
    }
    // Reached with an empty handle too; Play depends on this flag being cleared on each path.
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
    // The entry counts looks at the prompt and is never set back, so the prompt is reported once
    // per session. Looks 1 and 2 wait, look 3 counts the answer and taps, and from look 4 on it
    // taps again without counting.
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

// The result follows the order of kScreenNames, so its last element is the screen on top, which
// HandleScreens relies on. A screen is left out while its view cannot be closed.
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

// Returns null for a path the screen does not have, which Tappable then refuses.
Engine::GameObject* SessionPlayer::ButtonIn(Engine::GameObject& screen, const char* path) const {
    Engine::Transform* found = screen.transform().Find(std::string("Content/") + path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

bool SessionPlayer::TapCrossPromo(std::initializer_list<std::pair<const char*, const char*>> slots) {
    // The promoted games' slots lie on the victory popup and the level map when they are shown; a tap on one
    // opens the promoted game's store page.
    Engine::GameObject* root = Engine::GameObject::Find("UI");
    Engine::Transform* promo = root != nullptr ? root->transform().Find("CrossPromo") : nullptr;
    if (promo == nullptr) {
        return false;
    }
    // Slots are tried in the order given, and the first that is active with a tappable button is
    // used; the screen is counted only when a tap really starts.
    for (const auto& [content, button] : slots) {
        Engine::Transform* slot = promo->Find(content);
        Engine::Transform* control = slot != nullptr ? slot->Find(button) : nullptr;
        if (slot == nullptr || control == nullptr || !slot->gameObject().ActiveInHierarchy() ||
            !Tappable(&control->gameObject())) {
            continue;
        }
        ++report_.screensOpened["CrossPromo"];
        RecordStory("ScreenOpened", "screen", "CrossPromo");
        StartTap(&control->gameObject());
        return true;
    }
    return false;
}

bool SessionPlayer::HandleMap() {
    const Views::MapView* map = Engine::FindObjectOfType<Views::MapView>();
    if (map == nullptr || !map->gameObject().ActiveInHierarchy()) {
        return false;
    }
    // The map is reached only when no other screen is open. The count rises with each look: the
    // first reports the map, and taps begin at the fourth.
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
    if (random_.Value() < 0.3f) {
        tapped = TapCrossPromo({{"ContentSmallMap", "PromoSmallMapButton"}});
    }
    // At most one due visit is taken per look, missions before shop before settings; the others
    // stay due. The flag is cleared even if the button cannot be tapped, so a missing button does
    // not hold the player on the map: `tapped` stays false and the continue button is tried below.
    if (!tapped && missionsVisitDue_) {
        missionsVisitDue_ = false;
        tapped = tap(map->missionButton);
    } else if (!tapped && shopVisitDue_) {
        shopVisitDue_ = false;
        tapped = tap(map->shopButton);
    } else if (!tapped && settingsVisitDue_) {
        settingsVisitDue_ = false;
        tapped = tap(map->mapOpenSettingsButton);
    } else if (!tapped && random_.Value() < 0.2f) {
        tapped = tap(random_.Value() < 0.5f ? map->dailyRewardButton : map->shopButton);
    }
    if (!tapped) {
        tapped = tap(map->continueButton);
        if (tapped) {
            // Leaving through the continue button ends this stay, so the next one is reported as a
            // new opening. A tap on the shop or missions keeps the count, and the player acts at
            // once on coming back.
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
    // The count of looks at this screen is also the step number for the screens below that work
    // through a sequence.
    const int visit = ++visitsByScreen_[name];

    // A player looks at a new screen for a moment before touching it.
    if (visit < 3) {
        return false;
    }
    // Tries the paths in order of preference and taps the first that can be tapped; false means
    // none could.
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
        // Looks 3, 4 and 5 each press one toggle; look 6 closes the panel and sets the count back
        // to 0.
        if (visit < 6) {
            tapped = tapFirst({visit == 3 ? "AudioToggle" : visit == 4 ? "VibrationToggle" : "MusicToggle"});
        }
        tapped = tapped || tapFirst({"BottomCloseButton"});
        if (tapped && visit >= 6) {
            visitsByScreen_[name] = 0;
        }
    } else if (name == "MapSettings") {
        // The same sequence with two toggles: looks 3 and 4 press them, look 5 closes.
        if (visit < 5) {
            tapped = tapFirst({visit == 3 ? "AudioToggle" : "VibrationToggle"});
        }
        tapped = tapped || tapFirst({"CloseButton"});
        if (tapped && visit >= 5) {
            visitsByScreen_[name] = 0;
        }
    } else if (name == "Missions") {
        // Since a tap here sets the count back to 0, each further button follows three looks
        // later, and the screen is closed once none of the chosen buttons can be tapped.
        tapped = tapFirst({"DeadButton", "HeadShotButton", "ExplosionButton"});
        if (!tapped && chance(0.3f)) {
            tapped = tapFirst({"AdDeadButton", "AdHeadShotButton", "AdExplosionButton"});
        }
        tapped = tapped || tapFirst({"CloseButton"});
    } else if (name == "ShopScreen") {
        // Each category in turn: buy what is affordable (buying equips), then leave.
        static constexpr const char* kTabs[] = {"BowTab", "ArrowTab", "ArmorTab"};
        // Nine steps, three for each tab: open it, scroll on, buy. Look 7 is step 4, so 4 / 3 = 1
        // and 4 % 3 = 1: the scroll step of the second tab. The step follows the looks and not the
        // taps, so a button that cannot be pressed is passed over. From look 12, step 9, the shop
        // is closed.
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
        // With the ad chosen, the plain claim button is still the second choice, so a missing ad
        // button does not lose the box.
        const bool withAd = chance(0.3f);
        tapped = withAd ? tapFirst({"ClaimWithAdButton", "SimpleClaimButton"}) : tapFirst({"SimpleClaimButton"});
        if (tapped) {
            ++report_.lootBoxes;
        }
        tapped = tapped || tapFirst({"ContinueButton"});
    } else if (name == "Victory") {
        if (chance(0.3f)) {
            tapped = TapCrossPromo({{"ContentSmallWin", "PromoSmallWinButton"}, {"ContentLargeWin", "PromoLargeWinButton"}});
        }
        if (chance(0.3f)) {
            tapped = tapFirst({"MultiplyRewardAdButton"});
        }
        // The shop is visited from the level map, between levels: the victory popup's map button leads there.
        if (!tapped && (shopVisitDue_ || chance(0.25f))) {
            tapped = tapFirst({"MapButton"});
        }
        tapped = tapped || tapFirst({"ContinueButton", "CrossPromoLargeCloseButton"});
    } else if (name == "Defeat") {
        if (!continueTakenThisLevel_ && (lossesInARow_ >= kLossesBeforeHelp || chance(0.4f))) {
            // Set before the tap, so the ad's continue is tried at most once per loaded level,
            // even if its button cannot be tapped. OnLevelLoaded clears it.
            continueTakenThisLevel_ = true;
            tapped = tapFirst({"ContinueAdButton"});
        }
        tapped = tapped || tapFirst({"RetryButton"});
    } else if (name == "RateUs") {
        tapped = chance(0.5f) ? tapFirst({"Star5"}) : false;
        tapped = tapped || tapFirst({"CloseButton"});
    }
    // Starting the count again makes the player pause for two looks before touching the screen
    // once more. The three named screens use the count as their step number, so they set it back
    // themselves when they close.
    if (tapped && name != "ShopScreen" && name != "Settings" && name != "MapSettings") {
        visitsByScreen_[name] = 0;
    }
    return tapped;
}

// Only the net change between two samples is seen. With balances of 100, 150 and 120, the first
// sets the starting point, the second adds 50 earned, and the third adds 30 spent and one
// purchase.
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
    // Null means there is no bow or no shot point; Shoot reads that as not drawn.
    return shotPoint != nullptr ? &shotPoint->transform() : nullptr;
}

// The turn still needed from the aim to the point, in degrees: positive yaw is to the right,
// positive pitch is up. The point must not lie on the aim's own position, where normalize has no
// direction to return.
glm::vec2 SessionPlayer::AimError(const Engine::Transform& aim, glm::vec3 worldPoint) {
    const glm::vec3 forward = aim.forward();
    const glm::vec3 wanted = glm::normalize(worldPoint - aim.position());
    float yaw = glm::degrees(std::atan2(wanted.x, wanted.z) - std::atan2(forward.x, forward.z));
    // The difference of two angles can exceed half a turn: a target at 170 seen from -170 gives
    // 340, which becomes -20, the short way round.
    while (yaw > 180.0f) {
        yaw -= 360.0f;
    }
    while (yaw < -180.0f) {
        yaw += 360.0f;
    }
    // Rounding can push a component of a unit vector just past 1, where asin returns NaN; the
    // clamps prevent that.
    const float pitch =
        glm::degrees(std::asin(std::clamp(wanted.y, -1.0f, 1.0f)) - std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    return {yaw, pitch};
}

// The collider's centre is preferred, because an object's own position may lie at a joint or at
// its foot instead of the middle of the zone.
glm::vec3 SessionPlayer::ZoneCentre(const Engine::GameObject& zone) {
    const auto* collider = zone.GetComponent<Engine::Collider>();
    return collider != nullptr ? collider->bounds().center() : zone.transform().position();
}

float SessionPlayer::HoldoverDeg(glm::vec3 from, glm::vec3 worldPoint) {
    const glm::vec3 towards = worldPoint - from;
    if (glm::length(towards) <= kStraightFlightM) {
        return 0.0f;
    }
    // The low arc through the point: tan(a) = (v^2 - sqrt(v^4 - g (g x^2 + 2 y v^2))) / (g x).
    const float g = std::max(0.1f, -Engine::Physics::Gravity().y);
    const float x = std::max(0.1f, glm::length(glm::vec2(towards.x, towards.z)));
    const float y = towards.y;
    const float v2 = kArrowSpeedMps * kArrowSpeedMps;
    const float root = v2 * v2 - g * (g * x * x + 2.0f * y * v2);
    const float straight = std::atan2(y, x);
    // With speed 50, g 10, x 100 and y 0, the root is 6250000 - 1000000 = 5250000, and (2500 -
    // 2291) / 1000 gives an arc of about 11.8 degrees. A negative root means no arc reaches the
    // point, and 45 degrees is used.
    const float arc = root >= 0.0f ? std::atan((v2 - std::sqrt(root)) / (g * x)) : glm::radians(45.0f);
    // The straight angle is taken off because AimError already measures up to the target itself;
    // this is only the extra height to add.
    return glm::degrees(arc - straight);
}

std::set<uint64_t> SessionPlayer::ArrowsInFlight() {
    std::set<uint64_t> ids;
    for (const AsBullet* arrow : Engine::FindObjectsOfType<AsBullet>()) {
        ids.insert(arrow->InstanceId());
    }
    return ids;
}

// Lists what can be aimed at from here: kind 0 is a head, 1 a body, 2 an explosive. A head and a
// body carry their character's id and an explosive its own, so a mark is identified by id and kind
// together. The view test goes by angle alone; what stands in between is not checked.
std::vector<SessionPlayer::Target> SessionPlayer::VisibleTargets(const Engine::Transform& from) const {
    std::vector<Target> targets;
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
    auto add = [&targets](const Engine::Component& zone, int kind, uint64_t id) {
        targets.push_back({ZoneCentre(zone.gameObject()), kind, id,
                           Engine::Handle<Engine::GameObject>(&zone.gameObject())});
    };
    for (const Hit_Head* head : Engine::FindObjectsOfType<Hit_Head>()) {
        if (alive(head->damageManage) && inView(ZoneCentre(head->gameObject()))) {
            add(*head, 0, head->damageManage->InstanceId());
        }
    }
    // Of a character's body zones the broadest (the trunk, not a limb) is the mark.
    std::map<uint64_t, std::pair<float, const Hit_Body*>> trunks;
    for (const Hit_Body* body : Engine::FindObjectsOfType<Hit_Body>()) {
        if (!alive(body->damageManage) || !inView(ZoneCentre(body->gameObject()))) {
            continue;
        }
        const auto* collider = body->gameObject().GetComponent<Engine::Collider>();
        const glm::vec3 size = collider != nullptr ? collider->bounds().size() : glm::vec3(0.0f);
        // The smallest side is compared, so length does not help a limb: an arm of 0.2 x 0.8 x 0.2
        // scores 0.2, and a trunk of 0.5 x 0.7 x 0.3 scores 0.3 and wins.
        const float broadness = std::min({size.x, size.y, size.z});
        // A new entry starts with a null body, so the first zone is taken even at broadness 0.
        // That is why the loop below can use best.second without a check.
        auto& best = trunks[body->damageManage->InstanceId()];
        if (best.second == nullptr || broadness > best.first) {
            best = {broadness, body};
        }
    }
    for (const auto& [id, best] : trunks) {
        add(*best.second, 1, id);
    }
    // An explosive is worth an arrow when an enemy stands within its blast.
    std::vector<glm::vec3> enemies;
    for (const DamageManager* holder : Engine::FindObjectsOfType<DamageManager>()) {
        // A character with a Hit_Ally below it is a hostage and does not make an explosive worth
        // an arrow.
        if (!holder->IsPlayer && !holder->IsDead() && holder->gameObject().GetComponentInChildren<Hit_Ally>(true) == nullptr) {
            enemies.push_back(holder->transform().position());
        }
    }
    for (const ExplosionObjects* explosive : Engine::FindObjectsOfType<ExplosionObjects>()) {
        const glm::vec3 centre = ZoneCentre(explosive->gameObject());
        // The largest of the three values counts, so the reach is at least kBlastGuessM even when
        // both radii are zero.
        const float reach = std::max({explosive->radius, explosive->radiusexp, kBlastGuessM});
        const bool worth = std::any_of(enemies.begin(), enemies.end(),
                                       [&](glm::vec3 enemy) { return glm::distance(enemy, centre) <= reach; });
        if (worth && inView(centre)) {
            add(*explosive, 2, explosive->InstanceId());
        }
    }
    return targets;
}

void SessionPlayer::WatchCombat() {
    for (const DamageManager* holder : Engine::FindObjectsOfType<DamageManager>()) {
        if (holder->IsPlayer || !holder->IsDead()) {
            continue;
        }
        // A dead character can stay in the scene for many looks; insert reports true only the
        // first time, so each death is counted once.
        if (deadSeen_.insert(holder->InstanceId()).second) {
            if (holder->gameObject().GetComponentInChildren<Hit_Ally>(true) != nullptr) {
                hostageLost_ = true;
            } else {
                ++report_.kills;
            }
            // Hits are inferred from deaths, and each new death uses up at most one arrow still
            // pending. One arrow whose blast kills two enemies gives two kills and one hit.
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
    // explodedSeen_ holds the explosives that were present at the last look, and one that has gone
    // since is counted as exploded: {1, 2} then {2} adds one. OnLevelLoaded empties the set so
    // that a change of level does not look like a row of blasts.
    for (uint64_t id : explodedSeen_) {
        if (!present.count(id)) {
            ++report_.explosions;
        }
    }
    explodedSeen_ = std::move(present);
    const int headShots = Models::PlayerData::ArrowHeadShotCount();
    // A negative value means no sample yet, so the first look only sets the starting point. A
    // counter that falls adds nothing and becomes the new starting point.
    if (lastHeadShotCounter_ >= 0 && headShots > lastHeadShotCounter_) {
        report_.headShots += headShots - lastHeadShotCounter_;
    }
    lastHeadShotCounter_ = headShots;
    // Once three seconds have passed since the last shot, pending arrows lapse, so a later death
    // is not credited to them.
    if (lastShotAt_ >= 0.0 && Engine::Time::RealtimeSinceStartup() - lastShotAt_ > 3.0) {
        pendingHitShots_ = 0;
    }
}

// Shoots only while the player has control of the gun, stands idle and has an enemy left alive;
// hostages do not count as enemies.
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
    // Raised before the coroutine starts, for the same reason as tapping_ in StartTap.
    aiming_ = true;
    StartCoroutine(Shoot());
    return true;
}

// One full shot: press, wait for the bow, choose a mark, drag onto it, release, then follow the
// arrow and learn from a miss. Each way out must release or cancel the pointer and clear aiming_,
// or Play would wait forever.
Engine::Routine SessionPlayer::Shoot() {
    glm::vec2 finger = ScreenCentre();
    Engine::Input::PressPointer(finger);
    // The view goes first-person and the bow is drawn while the finger rests.
    const double pressedAt = Engine::Time::RealtimeSinceStartup();
    // Looks the objects up afresh on each call, because they can disappear while the coroutine
    // waits.
    auto isDrawn = [] {
        const CameraFollow* director = Engine::FindObjectOfType<CameraFollow>();
        const PlayerController* rig = Engine::FindObjectOfType<PlayerController>();
        return director != nullptr && director->FpsActive() && rig != nullptr &&
               rig->shotState == ShotState::ShotisReady && Crosshair() != nullptr;
    };
    auto drawnOrGivenUp = [pressedAt, isDrawn] {
        return isDrawn() || Engine::Time::RealtimeSinceStartup() - pressedAt > kDrawGiveUpSec;
    };
    co_await Engine::WaitUntil{drawnOrGivenUp};

    const Engine::Transform* crosshair = Crosshair();
    // The wait above also ends when the time runs out, so the bow's state is asked again here.
    std::vector<Target> targets =
        isDrawn() && crosshair != nullptr ? VisibleTargets(*crosshair) : std::vector<Target>{};
    if (targets.empty()) {
        // The bow was not drawn, or nothing to shoot at from here: the finger slides off without a shot.
        Engine::Input::CancelPointer();
        co_await Engine::WaitForSecondsRealtime{1.0};
        aiming_ = false;
        co_return;
    }
    const glm::vec3 from = crosshair->position();
    // Heads (one arrow kills), bodies or explosives by a seeded choice among what is in view. Beyond the straight flight a body
    // is a poor mark: the raised aim would cross the head, so the head is taken instead.
    const float roll = random_.Value();
    // Rolls below 0.8 want a head, from 0.8 to 0.9 a body, and above that an explosive.
    const int wantedKind = roll < 0.8f ? 0 : roll < 0.9f ? 1 : 2;
    std::vector<Target> wanted;
    for (const Target& target : targets) {
        const bool far = glm::distance(from, target.position) > kStraightFlightM;
        if (target.kind == wantedKind && !(far && target.kind == 1)) {
            wanted.push_back(target);
        }
    }
    // If nothing of the wanted kind is in view, any target will do, even a distant body. targets
    // is not empty here, so the pick below has something to choose from.
    if (wanted.empty()) {
        wanted = targets;
    }
    Target target = wanted[static_cast<size_t>(random_.Range(0, static_cast<int>(wanted.size())))];
    // A target missed before is tried again, aimed off by what the last arrow missed it by.
    for (const Target& candidate : targets) {
        // The mark of the previous shot replaces the random pick while it is still in view, which
        // lets its learned correction be used.
        if (candidate.id == lastTargetId_ && candidate.kind == lastTargetKind_) {
            target = candidate;
        }
    }
    const bool aimedWell = random_.Value() < static_cast<float>(options_.skill);
    glm::vec2 offsetDeg{0.0f};
    if (!aimedWell) {
        // A slipped shot goes off in a random direction by a random amount between the two limits:
        // angle 0 and distance 4 put the aim 4 degrees to the right.
        const float angle = random_.Range(0.0f, 6.2831853f);
        const float distance = random_.Range(kMissMinDeg, kMissMaxDeg);
        offsetDeg = {std::cos(angle) * distance, std::sin(angle) * distance};
    }
    const std::pair<uint64_t, int> key{target.id, target.kind};
    const auto learned = correctionDeg_.find(key);
    const glm::vec2 correction = learned != correctionDeg_.end() ? learned->second : glm::vec2(0.0f);
    const float holdover = HoldoverDeg(from, target.position);
    // The drag stops where the crosshair points this far (yaw right, pitch up) off the target.
    const glm::vec2 aimOffset = offsetDeg + correction + glm::vec2(0.0f, holdover);
    lastTargetId_ = target.id;
    lastTargetKind_ = target.kind;

    // Drag until the crosshair rests on the aim point: a drag to the right turns the bow to the right.
    const double aimStart = Engine::Time::RealtimeSinceStartup();
    // The finger stays a fifth of the screen's width away from all four borders. On 1000 x 2000
    // pixels, x runs from 200 to 800 and y from 200 to 1800.
    const float edge = 0.2f * static_cast<float>(Engine::Screen::width());
    const glm::vec2 low{edge, edge};
    const glm::vec2 high{static_cast<float>(Engine::Screen::width()) - edge,
                         static_cast<float>(Engine::Screen::height()) - edge};
    // When the time is up the arrow is released wherever the bow points by then.
    while (Engine::Time::RealtimeSinceStartup() - aimStart < kAimGiveUpSec) {
        crosshair = Crosshair();
        if (crosshair == nullptr) {
            break;
        }
        // The mark may be moving, so its centre is read again each frame; if it is gone, its last
        // position is kept.
        if (Engine::GameObject* zone = target.zone.Get()) {
            target.position = ZoneCentre(*zone);
        }
        // Adding the offset moves the point of rest. With a holdover of 5, a crosshair 5 degrees
        // above the target has error -5 + 5 = 0 and the drag stops.
        const glm::vec2 error = AimError(*crosshair, target.position) + aimOffset;
        if (std::fabs(error.x) <= kAimToleranceDeg && std::fabs(error.y) <= kAimToleranceDeg) {
            break;
        }
        // The step shrinks with the error and is capped per frame, so the drag slows down as it
        // closes in.
        const glm::vec2 step = glm::clamp(error * kPixelsPerDeg, glm::vec2(-kMaxStepPx), glm::vec2(kMaxStepPx));
        finger = glm::clamp(finger + step, low, high);
        Engine::Input::MovePointer(finger);
        co_await Engine::NextFrame{};
    }
    const glm::vec3 shotFrom = crosshair != nullptr ? crosshair->position() : from;
    // Must be read before the release: comparing ids afterwards is how the new arrow is told from
    // those already in the scene.
    const std::set<uint64_t> arrowsBefore = ArrowsInFlight();
    Engine::Input::ReleasePointer();
    co_await Engine::NextFrame{};

    // Only an arrow that left the bow is a shot; it is watched to where it passes the target closest.
    Engine::Handle<Engine::GameObject> arrow;
    for (AsBullet* candidate : Engine::FindObjectsOfType<AsBullet>()) {
        if (!arrowsBefore.count(candidate->InstanceId())) {
            arrow = Engine::Handle<Engine::GameObject>(&candidate->gameObject());
        }
    }
    // Empty when the release sent off no arrow; then nothing is counted or learned.
    if (arrow) {
        ++report_.arrowsShot;
        ++shotsThisLevel_;
        ++pendingHitShots_;
        lastShotAt_ = Engine::Time::RealtimeSinceStartup();
        float nearestM = std::numeric_limits<float>::max();
        glm::vec3 nearestPoint = target.position;
        glm::vec3 targetAtNearest = target.position;
        bool struck = false;
        constexpr float kStuckNearM = 0.6f;
        const double loosedAt = Engine::Time::RealtimeSinceStartup();
        Engine::Handle<DamageManager> owner;
        // An explosive may have no DamageManager above it. The owner is then empty, which is why
        // it is tested before each use below.
        if (Engine::GameObject* zone = target.zone.Get()) {
            owner = Engine::Handle<DamageManager>(zone->GetComponentInParent<DamageManager>());
        }
        while (Engine::Time::RealtimeSinceStartup() - loosedAt < kWatchArrowSec) {
            Engine::GameObject* flying = arrow.Get();
            Engine::GameObject* zone = target.zone.Get();
            // The mark went up or fell: the arrow did its work (or another did), nothing to learn.
            if (zone == nullptr || !zone->ActiveInHierarchy() || (owner && owner->IsDead())) {
                struck = true;
                break;
            }
            // An arrow that vanishes leaves struck false, so its closest approach still counts as
            // a miss to learn from.
            if (flying == nullptr || !flying->ActiveInHierarchy()) {
                break;
            }
            const glm::vec3 at = flying->transform().position();
            const glm::vec3 goal = ZoneCentre(*zone);
            // The target's position is stored together with the arrow's, so that both angles
            // compared later belong to the same moment even if the mark moves.
            if (glm::distance(at, goal) < nearestM) {
                nearestM = glm::distance(at, goal);
                nearestPoint = at;
                targetAtNearest = goal;
            }
            const auto* body = flying->GetComponent<Engine::Rigidbody>();
            if (flying->GetComponent<AsBullet>() == nullptr || (body != nullptr && body->isKinematic())) {
                // Stopped: in the mark (stuck in it, or taken by its armour) or in something else.
                const auto* holder = flying->GetComponentInParent<DamageManager>();
                // Three signs of a hit: the arrow has lost its AsBullet, it hangs below the
                // target's own character, or it came within 0.6 of the centre. One stopped by a
                // wall 2 short of the mark meets none of them through its distance or parent, and
                // is a miss if AsBullet is still there.
                struck = flying->GetComponent<AsBullet>() == nullptr || (owner && holder == owner.Get()) ||
                         nearestM < kStuckNearM;
                break;
            }
            co_await Engine::NextFrame{};
        }
        if (aimedWell && !struck && nearestM < std::numeric_limits<float>::max()) {
            // What a well aimed arrow missed by, seen from the shot point, is what the bow does at that range
            // (a slipped shot teaches nothing): the next arrow aims off by a seeded share of it.
            glm::vec2 missed = AimAngles(shotFrom, targetAtNearest) - AimAngles(shotFrom, nearestPoint);
            // Brings the difference of two yaws back to the short way round: 350 becomes -10.
            missed.x = std::remainder(missed.x, 360.0f);
            const float share = random_.Range(0.7f, 1.0f);
            // The lesson is added to the correction this shot already used, so repeated misses
            // close in on the mark. An arrow passing 2 degrees low with a share of 0.8 raises the
            // next aim by 1.6. The clamp keeps one wild flight from throwing later shots far off.
            correctionDeg_[key] = glm::clamp(correction + missed * share, glm::vec2(-kMaxCorrectionDeg),
                                             glm::vec2(kMaxCorrectionDeg));
        }
    }
    co_await Engine::WaitForSecondsRealtime{kAfterShotSec};
    // Cleared last, after the pause, so the next look finds the outcome of the shot settled.
    aiming_ = false;
}

}  // namespace App
