/*
 * Reads and changes the application values of whichever runtime is current, and tells behaviours
 * about quit, focus and pause. The three notifications work alike: the state is changed first,
 * then one shared routine walks a snapshot of the active behaviours and calls the hook on each.
 * The state is looked up anew on every call, so nothing is cached here between runtimes.
 */
#include "engine/core/Application.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

ApplicationState& State() {
    return Runtime::Current().App();
}

}  // namespace

// Calls `hook` on every behaviour that is active-and-enabled when the notification arrives (and
// still is when its turn comes).
template <class Hook>
static void Deliver(std::string_view hookName, Hook hook) {
    // Hooks may enable, disable or destroy behaviours, so the walk uses a copy of the list.
    // Handles let a behaviour destroyed by an earlier hook be noticed, and one activated during
    // the walk is not called.
    const std::vector<Handle<Behaviour>> targets = Runtime::Current().Lifecycle().SnapshotActive();
    for (const Handle<Behaviour>& handle : targets) {
        Behaviour* behaviour = handle.Get();
        if (behaviour == nullptr || !behaviour->IsActiveAndEnabled()) {
            continue;
        }
        // Caught per behaviour, so that one throwing hook does not keep the rest from being
        // notified.
        try {
            hook(*behaviour);
        } catch (...) {
            ObjectLifecycle::ReportHookException(*behaviour, hookName);
        }
    }
}

const std::string& Application::Identifier() {
    return State().identifier;
}

const std::string& Application::ProductName() {
    return State().productName;
}

const std::string& Application::Version() {
    return State().version;
}

RuntimePlatform Application::Platform() {
    return State().platform;
}

bool Application::IsMobilePlatform() {
    const RuntimePlatform platform = State().platform;
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::PersistentDataPath() {
    ApplicationState& state = State();
    if (!state.dataPathEnsured) {
        // Set before the attempt: a failed creation is logged once and not tried again, and the
        // path is returned all the same.
        state.dataPathEnsured = true;
        std::error_code error;
        // The error_code overload reports a file system failure through `error` instead of
        // throwing; a folder that exists already is no error.
        std::filesystem::create_directories(state.persistentDataPath, error);
        if (error) {
            Log::Error("Cannot create the persistent data folder '" + state.persistentDataPath +
                       "': " + error.message());
        }
    }
    return state.persistentDataPath;
}

NetworkReachability Application::InternetReachability() {
    return State().reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

void Application::OpenURL(std::string url) {
    Log::Info("Application.OpenURL: " + url);
    // The move comes after the logging, since `url` has no dependable content once moved from.
    State().openedUrls.push_back(std::move(url));
}

const std::vector<std::string>& Application::OpenedUrls() {
    return State().openedUrls;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

void Application::Quit() {
    ApplicationState& state = State();
    // Set before the hooks run, so they already see IsQuitting() as true.
    state.quitting = true;
    if (state.quitDelivered) {
        return;
    }
    // Marked ahead of the delivery, so a hook that calls Quit() itself returns early instead of
    // starting a second round.
    state.quitDelivered = true;
    // The lambda has to be written inside a member of Application: the hook is protected, and
    // Behaviour's friendship covers this class but not the free function Deliver.
    Deliver("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

bool Application::IsQuitting() {
    return State().quitting;
}

void Application::SetFocus(bool hasFocus) {
    ApplicationState& state = State();
    // Focus starts out true, so a first SetFocus(true) is silent, while false followed by true
    // delivers twice.
    if (state.focused == hasFocus) {
        return;
    }
    // Stored before the delivery, so hooks read the new value from IsFocused() and a hook
    // repeating the same value does not recurse.
    state.focused = hasFocus;
    Deliver("OnApplicationFocus", [hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

bool Application::IsFocused() {
    return State().focused;
}

void Application::SetPaused(bool paused) {
    ApplicationState& state = State();
    if (state.paused == paused) {
        return;
    }
    // As with focus, the new value must be in place before any hook runs.
    state.paused = paused;
    Deliver("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

bool Application::IsPaused() {
    return State().paused;
}

std::string_view Application::PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. Without a default
    // label the compiler can warn when a new platform lacks its case.
    return "Unknown";
}

std::string_view Application::ReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    // Covers values outside the enumeration, as in PlatformName.
    return "Unknown";
}

}  // namespace Engine
