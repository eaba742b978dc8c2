/*
 * Keeps one bridge pointer in the framework scope, so that Install and Installed work on the same
 * slot, which holds null until a bridge is installed.
 */
#include "modules/analytics/admost/IAdmostSdkBridge.h"

#include "framework/core/FrameworkScope.h"

namespace CorvaneGames::BriskoModule::Services::Admost {
namespace {

struct InstalledBridge {
    IAdmostSdkBridge* bridge = nullptr;
};

}  // namespace

IAdmostSdkBridge* IAdmostSdkBridge::Installed() {
    return Pellmark::FrameworkScope::Get<InstalledBridge>().bridge;
}

void IAdmostSdkBridge::Install(IAdmostSdkBridge* bridge) {
    Pellmark::FrameworkScope::Get<InstalledBridge>().bridge = bridge;
}

}  // namespace CorvaneGames::BriskoModule::Services::Admost
