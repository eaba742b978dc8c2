/*
 * Shows a short-lived banner for notable hits and keeps the shot score and the distance record.
 * Start publishes the instance in the framework scope, and the static helpers reach it from there,
 * doing nothing when there is none. ShowIcon and ShowBodyIcon share one panel and one text, so
 * each switches off what the other may have left on. The timer coroutine later hides the panel
 * alone, leaving the state of its contents as it was.
 */
#include "game/combat/indicators/DistanceGUIManager.h"

#include <cmath>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/FrameworkScope.h"
#include "game/flow/services/LocalizationManager.h"
#include "game/flow/services/PlayerData.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<DistanceGUIManager>(), true);

struct LastBanner {
    Engine::Handle<DistanceGUIManager> instance;
};

// A missing service or an unknown key gives an empty label instead of an error.
std::string Localized(std::string_view key) {
    Managers::LocalizationManager* texts = Managers::LocalizationManager::Instance();
    return texts != nullptr ? texts->GetLocalizationString(key).value_or("") : std::string();
}

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void DistanceGUIManager::DescribeFields(Engine::FieldTableBuilder<DistanceGUIManager>& t) {
    t.Field("DistancePanel", &DistanceGUIManager::DistancePanel);
    t.Field("showImage", &DistanceGUIManager::showImage);
    t.Field("allBodyImage", &DistanceGUIManager::allBodyImage);
    t.Field("distanceText", &DistanceGUIManager::distanceText);
    t.Field("HeadShotIcon", &DistanceGUIManager::HeadShotIcon);
    t.Field("ArmorIcon", &DistanceGUIManager::ArmorIcon);
    t.Field("ExplosionIcon", &DistanceGUIManager::ExplosionIcon);
    t.Field("OneShotTwoKillIcon", &DistanceGUIManager::OneShotTwoKillIcon);
    t.Field("bodyKillparts", &DistanceGUIManager::bodyKillparts);
}

DistanceGUIManager* DistanceGUIManager::distanceGUI() {
    // Find can return null, unlike the Get in Start, so a call made before any banner has started
    // ends here with none.
    const auto* state = CorvaneGames::Pellmark::FrameworkScope::Find<LastBanner>();
    return state != nullptr ? state->instance.Get() : nullptr;
}

void DistanceGUIManager::ShowIconIfAny(IconState icon, float distance) {
    if (DistanceGUIManager* banner = distanceGUI()) banner->ShowIcon(icon, distance);
}

void DistanceGUIManager::ShowBodyIconIfAny(Engine::BodyPart bodyPart) {
    if (DistanceGUIManager* banner = distanceGUI()) banner->ShowBodyIcon(bodyPart);
}

void DistanceGUIManager::Start() {
    // A banner that starts later takes over this slot, and the static helpers then go to it.
    CorvaneGames::Pellmark::FrameworkScope::Get<LastBanner>().instance = Engine::Handle<DistanceGUIManager>(this);
    Score = 0;
    // Loaded before AddScore compares against it; left at 0, the first shot of any positive
    // distance would overwrite the saved record.
    BestDistance = Models::PlayerData::BestDistance();
    SetActive(DistancePanel, false);
}

void DistanceGUIManager::ShowIcon(IconState icon, float distance) {
    Engine::UI::Text* text = distanceText.Get();
    Engine::UI::Image* image = showImage.Get();
    if (text != nullptr) text->gameObject().SetActive(false);
    if (image != nullptr) image->gameObject().SetActive(false);
    // The body figure may still be on from an earlier ShowBodyIcon.
    SetActive(allBodyImage, false);

    auto show = [&](const std::string& sprite, const std::string& label) {
        if (image != nullptr) {
            image->gameObject().SetActive(true);
            image->SetSprite(sprite);
        }
        if (text != nullptr) text->SetText(label);
    };
    switch (icon) {
        case IconState::HeadShot:
            // Rounded down to whole metres: 42.7 becomes "42 m." with a line break after it.
            show(HeadShotIcon, std::to_string(static_cast<long long>(std::floor(distance))) + " m.\n");
            break;
        case IconState::ArmorShot: show(ArmorIcon, Localized("ARMOR")); break;
        case IconState::Explosion: show(ExplosionIcon, Localized("EXPLOSION")); break;
        case IconState::OneShotTwoKill: show(OneShotTwoKillIcon, Localized("ONE SHOT TWO KILL")); break;
        default: break;
    }
    if (text != nullptr) text->gameObject().SetActive(true);
    SetActive(DistancePanel, true);
    StartTimer();
}

void DistanceGUIManager::ShowBodyIcon(Engine::BodyPart bodyPart) {
    SetActive(DistancePanel, true);
    if (showImage) showImage->gameObject().SetActive(false);
    // Clears the highlight of the previous hit, so that at most one part is lit.
    for (auto& [part, info] : bodyKillparts) SetActive(info.bodypartsObject, false);
    // find is used because operator[] would insert an empty entry for an unlisted part.
    auto it = bodyKillparts.find(bodyPart);
    if (it == bodyKillparts.end()) return;
    if (distanceText) distanceText->gameObject().SetActive(true);
    StartTimer();
    SetActive(allBodyImage, true);
    SetActive(it->second.bodypartsObject, true);
    if (distanceText) distanceText->SetText(Localized(it->second.hitInfo));
}

void DistanceGUIManager::AddScore(int score, float distance, int) {
    scorePlus = score;
    Score += score;
    // The recorded distance is twice the one passed in: 30 is stored as 60 and compared with the
    // record as 60. An equal distance does not count as a new best and is not saved.
    lastestDistance = 2.0f * distance;
    if (lastestDistance > BestDistance) {
        BestDistance = lastestDistance;
        Models::PlayerData::SetBestDistance(BestDistance);
    }
}

void DistanceGUIManager::StartTimer() { timer_ = StartCoroutine(ClosedShowIcon()); }

Engine::Routine DistanceGUIManager::ClosedShowIcon() {
    co_await Engine::WaitForSeconds{kShowSec};
    SetActive(DistancePanel, false);
}
