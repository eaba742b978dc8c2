#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/IClock.h"

namespace CorvaneGames::NulvarModule {

// One local notification to schedule, built by the caller. Times are the device's local wall-clock time.
// The platform writes back what it decides: the delivery time of a delayed notification and the id the
// scheduler gave a notification without one.
class GameNotification {
public:
    using TimeSpan = std::chrono::seconds;

    std::optional<int32_t> Id;
    std::string Title;
    std::string Subtitle;  // not shown by the Android platform
    std::string Body;
    std::string SmallIcon;
    std::string LargeIcon;
    bool ShowInForeground = false;  // not used by the Android platform

    bool Repeating() const { return repeating_; }
    bool DeliverWithDelay() const { return deliverWithDelay_; }
    Engine::DateTime DeliveryDate() const { return deliveryDate_; }
    TimeSpan RepeatInterval() const { return repeatInterval_; }
    TimeSpan DeliveryInterval() const { return deliveryInterval_; }

    // Delivered `delay` after it is sent (the platform then sets DeliveryDate).
    void SetDeliveryDelay(TimeSpan delay) {
        deliverWithDelay_ = true;
        deliveryInterval_ = delay;
    }
    // The absolute delivery time. It does not clear a delay set before, which still wins.
    void SetDeliveryDate(Engine::DateTime date) { deliveryDate_ = date; }
    void SetRepeatInterval(TimeSpan interval) {
        repeating_ = true;
        repeatInterval_ = interval;
    }

private:
    bool repeating_ = false;
    bool deliverWithDelay_ = false;
    Engine::DateTime deliveryDate_{};
    TimeSpan repeatInterval_{0};
    TimeSpan deliveryInterval_{0};
};

}  // namespace CorvaneGames::NulvarModule
