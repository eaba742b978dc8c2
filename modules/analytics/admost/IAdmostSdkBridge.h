#pragma once

#include <functional>

namespace CorvaneGames::BriskoModule::Services::Admost {

// What the Admost analytics adapter needs of the Admost SDK's start-up bridge. The bridge installs itself
// (Install) when code loads; until one is installed the adapter has nothing to wait on and ends its
// start-up by the shared initialisation time-out.
class IAdmostSdkBridge {
public:
    virtual ~IAdmostSdkBridge() = default;

    // Runs the action at once when a start-up of the SDK has already ended, whatever its result; otherwise
    // when a start-up succeeds (also a later one after an offline failure), never while none has.
    virtual void WhenInitialized(std::function<void()> action) = 0;

    // The session's bridge, or null. The bridge must live for the session; Install(nullptr) removes it.
    static IAdmostSdkBridge* Installed();
    static void Install(IAdmostSdkBridge* bridge);
};

}  // namespace CorvaneGames::BriskoModule::Services::Admost
