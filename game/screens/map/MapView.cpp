/*
 * Lays a run of levels out on a fixed set of pins and animates the step to the next one.
 * Initialize works out which lap over the pins the player is on, fills in the pins and starts
 * AnimateToNextLevel, which lights the trail, highlights the next pin and brings in the buttons.
 * Both use the lap and played level that Initialize stores. The buttons are wired while the map is
 * enabled, and their handlers mostly open popups through the UI manager.
 */
#include "game/screens/map/MapView.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/UIManager.h"
#include "game/flow/services/VibrationManager.h"
#include "game/flow/economy/LootBoxManager.h"
#include "game/flow/services/SceneManagers.h"

namespace Views {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<MapView>(), true);

using CorvaneGames::VibrationModule::VibrationType;
using Models::PlayerData;

// The highlight swings between scale 1.0 and 1.2, half a second each way, so a full pulse takes
// one second.
constexpr float kPulseScale = 1.2f;
constexpr float kPulseHalfSec = 0.5f;

// Takes the one-based level number, as shown on the pin; without a manager no level has a loot
// box.
bool HasLootBox(int level) {
    auto* lootBoxes = Utilities::FindManager<Managers::LootBoxManager>();
    return lootBoxes != nullptr && lootBoxes->HasLootBox(level);
}

void SetButtonActive(Engine::UI::Button* button, bool active) {
    if (button != nullptr) {
        button->gameObject().SetActive(active);
    }
}

}  // namespace

float MapView::Scroll() const {
    const Engine::UI::ScrollRect* scroll = mapScrollRect.Get();
    return scroll != nullptr ? scroll->verticalNormalizedPosition() : 0.0f;
}

void MapView::SetScroll(float value) {
    if (Engine::UI::ScrollRect* scroll = mapScrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(value);
    }
}

void MapView::OnEnable() {
    if (auto* button = continueButton.Get()) {
        // OnContinueClicked disables the button against a second press, so each showing of the map
        // has to enable it again.
        button->SetInteractable(true);
        button->onClick.AddListener(this, &MapView::OnContinueClicked);
    }
    if (auto* button = shopButton.Get()) button->onClick.AddListener(this, &MapView::OnShopClicked);
    if (auto* button = dailyRewardButton.Get()) button->onClick.AddListener(this, &MapView::OnDailyRewardClicked);
    if (auto* button = missionButton.Get()) button->onClick.AddListener(this, &MapView::OnMissionClicked);
    if (auto* button = mapOpenSettingsButton.Get()) button->onClick.AddListener(this, &MapView::OnSettingsClicked);
    mapState = true;
    RefreshMissionBadge();
}

// Removes the same listeners that OnEnable adds, so that showing the map again does not register
// them twice.
void MapView::OnDisable() {
    if (auto* button = continueButton.Get()) button->onClick.RemoveListener(this, &MapView::OnContinueClicked);
    if (auto* button = shopButton.Get()) button->onClick.RemoveListener(this, &MapView::OnShopClicked);
    if (auto* button = dailyRewardButton.Get()) button->onClick.RemoveListener(this, &MapView::OnDailyRewardClicked);
    if (auto* button = missionButton.Get()) button->onClick.RemoveListener(this, &MapView::OnMissionClicked);
    if (auto* button = mapOpenSettingsButton.Get()) button->onClick.RemoveListener(this, &MapView::OnSettingsClicked);
    mapState = false;
}

// Counts the arrow missions whose counter has reached its maximum. With two of the three reached
// the badge shows "2"; with none it is hidden and its text is left alone.
void MapView::RefreshMissionBadge() {
    int ready = 0;
    ready += PlayerData::ArrowHeadShotCount() >= PlayerData::ArrowHeadShotCountMax() ? 1 : 0;
    ready += PlayerData::ArrowDeadCount() >= PlayerData::ArrowDeadMax() ? 1 : 0;
    ready += PlayerData::ArrowExplosionShotCount() >= PlayerData::ArrowExplosionShotMax() ? 1 : 0;
    Engine::GameObject* badge = missionNotificationObje.Get();
    if (badge == nullptr) {
        return;
    }
    badge->SetActive(ready > 0);
    if (ready > 0) {
        if (auto* label = badge->GetComponentInChildren<Engine::UI::Text>(true)) {
            label->SetText(std::to_string(ready));
        }
    }
}

void MapView::OnContinueClicked() {
    if (continueCallback_) {
        // The callback may call Initialize, which replaces continueCallback_; the local copy keeps
        // the running function alive.
        Action callback = continueCallback_;
        callback();
    }
    if (auto* button = continueButton.Get()) {
        button->SetInteractable(false);
    }
    if (auto* ui = Utilities::FindManager<Managers::UIManager>()) {
        if (Engine::GameObject* panel = ui->InGamePanel.Get(); panel != nullptr && !panel->ActiveInHierarchy()) {
            panel->SetActive(true);
        }
    }
}

void MapView::OnShopClicked() {
    if (auto* ui = Utilities::FindManager<Managers::UIManager>()) {
        ui->ShowShopPopup({});
    }
    // The map is deactivated before mapState is set, because OnDisable clears the flag.
    gameObject().SetActive(false);
    // Kept while the shop is in front of the map, so closing the shop brings the map back.
    mapState = true;
}

void MapView::OnDailyRewardClicked() {
    if (auto* ui = Utilities::FindManager<Managers::UIManager>()) {
        ui->DailyRewardPopupOpen({});
    }
}

void MapView::OnMissionClicked() {
    if (auto* ui = Utilities::FindManager<Managers::UIManager>()) {
        ui->MissionPopupOpen({});
    }
}

void MapView::OnSettingsClicked() {
    if (auto* ui = Utilities::FindManager<Managers::UIManager>()) {
        ui->MapSettingsPopupOpen({});
    }
}

// Switching on either sets full size at once or grows the highlight and then pulses it without
// end. Switching off shrinks it and deactivates it afterwards; the animated flag has no effect
// there.
void MapView::SetHighlightState(PinTrail& pinTrail, bool highlighted, bool animated) {
    Engine::GameObject* highlight = pinTrail.highlight.Get();
    if (highlight == nullptr) {
        return;
    }
    Engine::Transform& transform = highlight->transform();
    // A change of state first stops what the highlight was doing (a shrink or an endless pulse), so the
    // pin of the level just won stays highlighted and an earlier pin's pulse does not outlive it.
    Engine::Tweens::Kill(&transform);
    if (highlighted) {
        highlight->SetActive(true);
        if (!animated) {
            transform.SetLocalScale(glm::vec3(1.0f));
            return;
        }
        // The pulse starts from the completion callback, so it swings from the full size reached
        // by the first tween. The transform is looked up again through the handle, as it may be
        // gone by then.
        Engine::Handle<Engine::Transform> target(&transform);
        Engine::Tweens::ScaleTo(transform, 1.0f, kHighlightSec)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([target] {
                if (Engine::Transform* pulsing = target.Get()) {
                    Engine::Tweens::ScaleTo(*pulsing, kPulseScale, kPulseHalfSec)
                        .SetLoops(-1, Engine::LoopType::Yoyo)
                        .SetEase(Engine::Ease::InOutSine);
                }
                Managers::VibrationManager::Haptic(VibrationType::Rigid);
            });
        return;
    }
    Engine::Handle<Engine::GameObject> target(highlight);
    Engine::Tweens::ScaleTo(transform, 0.0f, kHighlightSec).SetEase(Engine::Ease::InBack).OnComplete([target] {
        if (Engine::GameObject* hidden = target.Get()) {
            hidden->SetActive(false);
        }
    });
}

// Lays out the lap that contains the next level. With 10 pins and 23 levels played, the lap factor
// is 2, the pins read 21 to 30, the first three are won, the view scrolls to pin 3 and pin 2 is
// highlighted as the last one won. Calling it again restarts the animation with the new values.
void MapView::Initialize(int lastPlayedLevel, Action onContinueClicked) {
    continueCallback_ = std::move(onContinueClicked);
    playedLevel_ = lastPlayedLevel;
    const int count = static_cast<int>(trailPoints.size());
    // Also protects the division and remainder below from a count of zero.
    if (count == 0) {
        Engine::Log::Error("MapView: no level pins; the map shows nothing");
        return;
    }
    levelRangeFactor_ = lastPlayedLevel / count;
    minLevel_ = levelRangeFactor_ * count;
    maxLevel_ = minLevel_ + count;
    const int next = lastPlayedLevel % count;

    for (int i = minLevel_; i < maxLevel_; ++i) {
        // The pins are keyed from zero within a lap, so level index 23 of 10 pins uses key 3; a
        // missing key is skipped.
        auto found = trailPoints.find(i % count);
        if (found == trailPoints.end()) {
            continue;
        }
        PinTrail& pin = found->second;
        // Starts every pin from an unlit highlight; the last won pin is lit again further down.
        SetHighlightState(pin, false, false);
        const bool won = (i % count) < next;
        if (LevelPinView* view = pin.pinView.Get()) {
            view->SetPinText(std::to_string(i + 1));
            view->SetLootBoxLevel(HasLootBox(i + 1), i < lastPlayedLevel);
            view->SetState(won);
        }
        for (const auto& dot : pin.indicators) {
            if (OnOffIndicator* indicator = dot.Get()) {
                indicator->SetState(won);
            }
        }
    }
    if (auto found = trailPoints.find(next); found != trailPoints.end()) {
        SetScroll(found->second.scroll);
    }

    PinTrail* wonPin = nullptr;
    if (levelRangeFactor_ == 0) {
        // With no level played this looks for key -1, finds nothing and leaves no pin highlighted.
        auto found = trailPoints.find(lastPlayedLevel - 1);
        wonPin = found != trailPoints.end() ? &found->second : nullptr;
    } else {
        if (Engine::GameObject* loopBack = loopBackPinTrail.pinView.Get() != nullptr
                                               ? &loopBackPinTrail.pinView->gameObject()
                                               : nullptr) {
            // From the second lap on, the loop-back pin stands for the last level of the lap
            // before: with 10 pins and 23 played it reads "20" and counts as won.
            loopBack->SetActive(true);
        }
        if (LevelPinView* view = loopBackPinTrail.pinView.Get()) {
            view->SetPinText(std::to_string(minLevel_));
            view->SetLootBoxLevel(HasLootBox(minLevel_), minLevel_ < lastPlayedLevel);
            view->SetState(true);
        }
        for (const auto& dot : loopBackPinTrail.indicators) {
            if (OnOffIndicator* indicator = dot.Get()) {
                indicator->gameObject().SetActive(true);
                indicator->SetState(true);
            }
        }
        if (next != 0) {
            auto found = trailPoints.find(next - 1);
            wonPin = found != trailPoints.end() ? &found->second : nullptr;
        } else {
            // A lap that has just begun has no won pin of its own: with 10 pins and 20 played, the
            // last win is level 20 on the loop-back pin.
            wonPin = &loopBackPinTrail;
        }
    }
    if (wonPin != nullptr) {
        SetHighlightState(*wonPin, true, false);
    }

    // Hidden until AnimateToNextLevel grows them in after the trail.
    SetButtonActive(continueButton.Get(), false);
    SetButtonActive(shopButton.Get(), false);
    // Stops a run still in progress, so that two runs do not light dots and show buttons at the
    // same time.
    if (animation_.IsRunning()) {
        StopCoroutine(animation_);
    }
    animation_ = StartCoroutine(AnimateToNextLevel());
}

// Waits, lights the dots leading to the next pin one by one, highlights that pin and then grows
// the shop and continue buttons. If the next pin is missing, the buttons still appear.
Engine::Routine MapView::AnimateToNextLevel() {
    co_await Engine::WaitForSecondsRealtime{kStartWaitSec};
    const int count = static_cast<int>(trailPoints.size());
    // Checked again after the wait, as the pins may have changed since Initialize.
    if (count == 0) {
        co_return;
    }
    const int next = playedLevel_ % count;
    auto found = trailPoints.find(next);
    // On the first pin of a later lap the step starts from the loop-back pin, so its highlight is
    // switched off as the trail begins.
    if (levelRangeFactor_ > 0 && next == 0) {
        SetHighlightState(loopBackPinTrail, false, false);
    }
    if (found != trailPoints.end()) {
        // Copy the dots: the map may be laid out again while the trail lights.
        const auto dots = found->second.indicators;
        // Spreads kTrailSec evenly, so four dots each wait a quarter of it; an empty trail avoids
        // the division by zero.
        const float delaySec = dots.empty() ? 0.0f : kTrailSec / static_cast<float>(dots.size());
        for (const auto& dot : dots) {
            if (OnOffIndicator* indicator = dot.Get()) {
                indicator->SetState(true);
            }
            Managers::VibrationManager::Haptic(VibrationType::Soft);
            co_await Engine::WaitForSecondsRealtime{delaySec};
        }
        // Looked up again, because a change to trailPoints during the waits could have left the
        // iterator invalid.
        found = trailPoints.find(next);
        if (found != trailPoints.end()) {
            SetHighlightState(found->second, true, true);
        }
    }
    if (auto* button = shopButton.Get()) {
        button->gameObject().SetActive(true);
        button->transform().SetLocalScale(glm::vec3(0.0f));
        Engine::Tweens::ScaleTo(button->transform(), 1.0f, kButtonGrowSec)
            .SetEase(Engine::Ease::OutBack)
            .SetUpdate(true);
    }
    if (auto* button = continueButton.Get()) {
        button->gameObject().SetActive(true);
        button->transform().SetLocalScale(glm::vec3(0.0f));
        Engine::Handle<MapView> self(this);
        // If the tween is killed partway, OnKill sets the button to full size so that it is not
        // left small.
        Engine::Handle<Engine::Transform> grown(&button->transform());
        Engine::Tweens::ScaleTo(button->transform(), 1.0f, kButtonGrowSec)
            .SetEase(Engine::Ease::OutBack)
            .SetUpdate(true)
            .OnComplete([self] {
                if (MapView* map = self.Get()) {
                    map->OnContinueShown();
                }
            })
            .OnKill([grown] {
                if (Engine::Transform* transform = grown.Get()) {
                    transform->SetLocalScale(glm::vec3(1.0f));
                }
            });
    }
}

// Runs when the continue button has fully grown, and offers the daily reward if it was neither
// taken nor shown and the last played level has reached the unlock level, that level included.
void MapView::OnContinueShown() {
    auto* ui = Utilities::FindManager<Managers::UIManager>();
    if (ui == nullptr) {
        return;
    }
    if (!PlayerData::IsTodayRewardTaken() && !PlayerData::IsDailyRewardShowed() &&
        PlayerData::LastPlayedLevel() >= ui->DailyRewardLevelUnlock) {
        ui->DailyRewardPopupOpen({});
    }
}

}  // namespace Views
