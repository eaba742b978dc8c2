#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Behaviours {
class LevelBehaviour;
}
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Views {
class DefeatView;
class TopBarView;
}  // namespace Views
class CameraFollow;

// Small scene helpers combat shares: the current level, the scene's managers and screens, tag lists.
class CombatScene {
public:
    CombatScene() = delete;

    // The level manager's current level, none without one.
    static Behaviours::LevelBehaviour* CurrentLevel();
    // Its transform (none without a level): spawned and thrown objects go under it, so they leave with it.
    static Engine::Transform* CurrentLevelTransform();
    // Reports the level's outcome through the current level; nothing without a level.
    static void ReportLevel(bool success);
    // Re-parents the object under the current level, keeping its world pose (nothing without a level).
    static void MoveUnderLevel(Engine::GameObject& object);
    static bool TagIn(std::string_view tag, const std::vector<std::string>& tags);

    // The camera director when the scene has one (or it was looked up before), else none.
    static CameraFollow* CameraDirector();
    // The screens' views, through the UI module's view models; none without them.
    static Views::TopBarView* TopBarView();
    static Views::DefeatView* DefeatView();
    // The defeat popup's reason: the localized text of `reasonKey` ("" when it has none).
    static void SetDefeatInformation(std::string_view reasonKey);
};
