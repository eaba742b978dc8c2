#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "modules/analytics/admost/IAdmostSdkBridge.h"

namespace CorvaneGames::BriskoModule::Testing {

// The Admost bridge's contract: an action runs at once after any ended start-up, else when one succeeds.
class FakeAdmostBridge : public Services::Admost::IAdmostSdkBridge {
public:
    void WhenInitialized(std::function<void()> action) override {
        if (ended_) {
            action();
            return;
        }
        held_.push_back(std::move(action));
    }
    void End(bool success) {
        ended_ = true;
        if (!success)
            return;
        std::vector<std::function<void()>> held = std::move(held_);
        for (const auto& action : held)
            action();
    }

private:
    bool ended_ = false;
    std::vector<std::function<void()>> held_;
};

}  // namespace CorvaneGames::BriskoModule::Testing
