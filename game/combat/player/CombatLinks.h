#pragma once

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}
class EnemyManager;

// The few calls the player side makes into the game flow and the screens, kept in one place.
class CombatLinks {
public:
    // The level is lost: the defeat popup's reason becomes the localized text of `reasonKey`, then the
    // current level reports failure (once per level; later reports are ignored by the level manager).
    static void ReportLevelLost(std::string_view reasonKey);
    // Only the defeat popup's reason text.
    static void SetDefeatInformation(std::string_view reasonKey);
    // The localized text of `key` (the key itself when there is no text).
    static std::string Localized(std::string_view key);
    // The top bar model's Bullet subject.
    static void SetTopBarBullet(int count);
    // The top bar's arrow label: "x" followed by the count.
    static void SetBulletIndicator(int count);
    // The top bar's arrow label, as given.
    static void SetBulletIndicatorText(std::string_view text);
    // Shows or hides the top bar's arrow-count element.
    static void SetBulletViewVisible(bool visible);
    static void SetTouchLines(bool left, bool right);
    static void SetSettingsButtonState(bool visible);

    // The scene's enemy manager (never created here); none without one.
    static EnemyManager* Enemies();
    // Enemies still alive in the current group.
    static int LiveEnemyCount();
    // The first entry of the enemy list when it exists, else none.
    static Engine::GameObject* FirstLiveEnemy();
    // The level's counter of enemies left.
    static int CurrentLevelEnemyCounter();

    // The first level is played as the tutorial level (150 arrows, no arrow count).
    static bool InTutorialLevel();
    static bool FirstSession();
    static bool Paused();
    static bool Restarting();
};
