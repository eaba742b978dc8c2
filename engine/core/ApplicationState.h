/*
 * Holds the plain values behind the Application facade, with the defaults a runtime starts from.
 */
#pragma once

#include <string>
#include <vector>

namespace Engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, LinuxEditor };

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// The runtime's application values; Application reads and writes them.
struct ApplicationState {
    std::string identifier = "com.corvanegames.quiver";
    std::string productName = "Quiver";
    std::string version = "1.0.0";
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string persistentDataPath;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedUrls;
    // -1 stands for the platform's default rate.
    int targetFrameRate = -1;
    bool focused = true;
    bool paused = false;
    bool quitting = false;
    // Separate from `quitting`, which every Quit() sets again; this one limits the hooks to a
    // single delivery.
    bool quitDelivered = false;
    // True once creating the folder has been attempted, even if that failed.
    bool dataPathEnsured = false;
};

}  // namespace Engine
