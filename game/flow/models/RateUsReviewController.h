#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/review/StoreReviewClient.h"
#include "engine/routines/Routine.h"

namespace Models {

// Asks the store for its in-app review flow. One such component must be in the scene for the rate-us
// popup; it makes its review client when it starts.
class RateUsReviewController : public Engine::Behaviour {
    ENGINE_COMPONENT(RateUsReviewController)

public:
    // The component, set when it starts and never cleared.
    static RateUsReviewController* Instance();

    // The review routine: request the flow, launch it with the ticket, and on a launch without error store
    // PlayerData.RatedUs. Any error ends it silently.
    Engine::Routine TriggerNativeRateUsPopup();

    Engine::StoreReviewClient* reviewManager() const { return reviewManager_; }
    bool HasTicket() const { return playReviewInfo_ != nullptr; }

protected:
    void Start() override;

private:
    Engine::StoreReviewClient* reviewManager_ = nullptr;
    std::shared_ptr<Engine::ReviewInfo> playReviewInfo_;
};

}  // namespace Models
