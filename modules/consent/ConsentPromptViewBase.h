#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace CorvaneGames::DataUsageConsent {

class DataUsageConsentConfig;

// Base of every consent prompt view: the module hands it the configuration, and the view tells the module
// through OnPromptDismissed when the player has dismissed it.
class ConsentPromptViewBase : public Engine::Behaviour {
public:
    // Assigned, not subscribed: a new assignment replaces the old one.
    std::function<void()> OnPromptDismissed;

    virtual void Set(DataUsageConsentConfig* config) = 0;

protected:
    void NotifyPromptDismissed() {
        if (OnPromptDismissed) {
            // The callback may destroy this view's object or reassign the field: call a copy.
            std::function<void()> callback = OnPromptDismissed;
            callback();
        }
    }
};

}  // namespace CorvaneGames::DataUsageConsent
