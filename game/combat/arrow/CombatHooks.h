#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace Engine {
class ObjectTemplate;
class Behaviour;
class GameObject;
}  // namespace Engine
class AsBullet;
class AsBulletHiter;

// The calls combat makes into the player rig, the bow, the aim view and the camera director, and into the
// screen models. The executable (or those owners) fills them in at start-up; an empty entry is skipped and
// reads as false / none, so combat runs on its own in tools and tests.
struct CombatHooks {
    using CameraEventArgs = std::vector<std::any>;

    // Camera director: whether its full-follow / half-follow chase camera object is active now.
    std::function<bool()> fullFollowCameraActive;
    std::function<bool()> halfFollowCameraActive;
    // Camera director: clears the full-follow camera's follow and look-at targets.
    std::function<void()> clearFullFollowTargets;
    // Camera director: the cover-stop view routine, hosted by `host`.
    std::function<void(Engine::Behaviour* host, float timeSec)> coverStopCamEffect;
    // Camera director: slow motion starts (true) / its recovering flag.
    std::function<void(bool)> doSlowMotion;
    std::function<void(bool)> setSlowMotionFlag;
    // Camera director: the chased arrow has landed.
    std::function<void(bool)> setFollowEnd;
    // Camera director: the impact handler subscribed to the hit zones' camera event.
    std::function<void(const CameraEventArgs&)> shootHitEventControl;
    // Camera director: the dead-enemy camera's follow offset extension.
    std::function<void(float x, float y, float z)> setEnemyShowDeadOffset;

    // Action camera (the kit's AsHoldrakeKit::ActionCam): the preset for a new arrow, none without one.
    std::function<Engine::Behaviour*()> actionCamGetPreset;
    std::function<void(int)> actionCamSetPresetIndex;
    std::function<void(Engine::GameObject*)> actionCamSetLookAt;
    // Action preset reports: Shoot with the arrow object, and FirstDetected / TargetDetected / TargetHited
    // after the preset's BaseDistance was set to `baseDistance`.
    enum class PresetReport { FirstDetected, TargetDetected, TargetHited };
    std::function<void(Engine::Behaviour* preset, Engine::GameObject* arrow)> presetShoot;
    std::function<void(Engine::Behaviour* preset, PresetReport report, float baseDistance, AsBullet* bullet,
                       AsBulletHiter* zone, glm::vec3 point)>
        presetReport;

    // Aim view: back to the unaimed state.
    std::function<void()> fpsControllerReset;
    // Player rig.
    std::function<bool()> touchHold;
    std::function<void(Engine::Behaviour* host, float timeSec)> openTps;
    std::function<void(Engine::Behaviour* host, float timeSec)> openTpsShot;
    std::function<void(Engine::Behaviour* host, float timeSec)> playerDying;
    std::function<void()> clearLookTarget;
    // Player rig: the rig's character-control object (the automatic wake-up punches it).
    std::function<Engine::GameObject*()> characterControl;
    // Player rig: the level's enemy controller object, parent of the dead bodies.
    std::function<Engine::GameObject*()> enemyControllerObject;
    // Player rig: the enemies' projectile template.
    std::function<std::shared_ptr<Engine::ObjectTemplate>()> enemyBulletTemplate;
    // Bow: arrows left in the clip.
    std::function<int()> gunClip;
    // Game manager: a restart is under way.
    std::function<bool()> restarting;
    // Tutorial: the first-level overlay exists / removes it.
    std::function<bool()> tutorialShown;
    std::function<void()> disposeTutorial;

    // Screen models and views.
    std::function<void(int)> addOneShotMoney;
    std::function<void(int)> addHeadMoney;
    std::function<void()> addTotalKill;
    std::function<void(bool)> setDamageEffect;
    std::function<void(int)> setTopBarMoney;
    std::function<void(bool)> setShowMoney;
    std::function<void(const char* text)> setBulletIndicator;
    std::function<void(const char* text)> setDefeatInformation;
    // Economy.
    std::function<void(int)> addCoin;
    std::function<int()> getCoin;
    std::function<void(int count, Engine::GameObject* from)> addCoinsHouse;

    // The hooks of the session in use.
    static CombatHooks& Get();
};
