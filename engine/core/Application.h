#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ApplicationState.h"

namespace Engine {

// Static facade over the current runtime's ApplicationState, plus the platform notifications.
class Application {
public:
    static const std::string& Identifier();
    static const std::string& ProductName();
    static const std::string& Version();
    static RuntimePlatform Platform();
    static bool IsMobilePlatform();
    // RuntimeOptions.dataPath, else $XDG_DATA_HOME/quiver, else ~/.local/share/quiver. The folder is
    // created on first use.
    static const std::string& PersistentDataPath();

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Records the url (OpenedUrls) and logs it; nothing is opened in the headless engine.
    static void OpenURL(std::string url);
    static const std::vector<std::string>& OpenedUrls();

    // -1: platform default. Also sets the virtual frame length (1/N s) in the headless session.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Sets the quitting flag (the session loop ends after this frame) and delivers
    // OnApplicationQuit once to every active behaviour.
    static void Quit();
    static bool IsQuitting();

    // Platform notifications: each change delivers OnApplicationFocus / OnApplicationPause to every
    // active-and-enabled behaviour. Repeating the current state delivers nothing.
    static void SetFocus(bool hasFocus);
    static bool IsFocused();
    static void SetPaused(bool paused);
    static bool IsPaused();

    static std::string_view PlatformName(RuntimePlatform platform);
    static std::string_view ReachabilityName(NetworkReachability reachability);
};

}  // namespace Engine
