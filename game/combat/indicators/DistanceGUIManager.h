#pragma once

#include <map>
#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ragdoll/BodyPart.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/indicators/BodyPartsInformation.h"
#include "game/combat/indicators/IconState.h"

// The kill banner: after a notable hit it shows an icon with a short text, or the body figure with the
// struck part lit, for 2 s of game time; it also keeps the player's best shot distance.
class DistanceGUIManager : public Engine::Behaviour {
    ENGINE_COMPONENT(DistanceGUIManager)

public:
    static constexpr float kShowSec = 2.0f;

    IconState ShowState = IconState::Default;
    int Score = 0;
    float BestDistance = 0.0f;
    float lastestDistance = 0.0f;
    float timeTemp = 0.0f;
    int scorePlus = 0;
    Engine::Handle<Engine::GameObject> DistancePanel;
    Engine::Handle<Engine::UI::Image> showImage;
    Engine::Handle<Engine::GameObject> allBodyImage;
    Engine::Handle<Engine::UI::Text> distanceText;
    std::string HeadShotIcon;
    std::string ArmorIcon;
    std::string ExplosionIcon;
    std::string OneShotTwoKillIcon;
    std::map<Engine::BodyPart, BodyPartsInformation> bodyKillparts;

    static void DescribeFields(Engine::FieldTableBuilder<DistanceGUIManager>& t);

    // The instance that started last (none when gone).
    static DistanceGUIManager* distanceGUI();
    // The banner through the current instance; nothing without one.
    static void ShowIconIfAny(IconState icon, float distance);
    static void ShowBodyIconIfAny(Engine::BodyPart bodyPart);

    void ShowIcon(IconState icon, float distance);
    void ShowBodyIcon(Engine::BodyPart bodyPart);
    void AddScore(int score, float distance, int suffix);
    Engine::Routine ClosedShowIcon();

protected:
    void Start() override;

private:
    void StartTimer();
    Engine::RoutineHandle timer_;
};
