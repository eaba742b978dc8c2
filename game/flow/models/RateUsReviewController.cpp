/*
 * Publishes the review component for the session and runs the store's review as a coroutine. Start
 * has to come first, since it sets both the instance and the client, and without a client the
 * routine ends at once.
 */
#include "game/flow/models/RateUsReviewController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/routines/Waits.h"
#include "framework/core/FrameworkScope.h"
#include "game/flow/services/PlayerData.h"

namespace Models {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<RateUsReviewController>(), true);

// Kept per session, so a controller of an ended runtime is never handed out.
struct ReviewControllerInstance {
    Engine::Handle<RateUsReviewController> instance;
};

Engine::Handle<RateUsReviewController>& InstanceHandle() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<ReviewControllerInstance>().instance;
}

}  // namespace

RateUsReviewController* RateUsReviewController::Instance() {
    return InstanceHandle().Get();
}

void RateUsReviewController::Start() {
    InstanceHandle() = Engine::Handle<RateUsReviewController>(this);
    reviewManager_ = &Engine::StoreReviewClient::Instance();
}

Engine::Routine RateUsReviewController::TriggerNativeRateUsPopup() {
    Engine::StoreReviewClient* client = reviewManager_;
    if (client == nullptr) {
        co_return;
    }
    auto request = client->RequestReviewFlow();
    // Named so that it lives in the coroutine frame during the wait, with its own copy of request.
    auto requestDone = [request] { return request->IsDone(); };
    co_await Engine::WaitUntil{requestDone};
    if (!request->IsSuccessful()) {
        co_return;
    }
    // Kept in the member until the launch is done, so HasTicket() is true just for that stretch.
    playReviewInfo_ = std::make_shared<Engine::ReviewInfo>(request->GetResult());
    auto launch = client->LaunchReviewFlow(*playReviewInfo_);
    auto launchDone = [launch] { return launch->IsDone(); };
    co_await Engine::WaitUntil{launchDone};
    playReviewInfo_.reset();
    // A failed request or launch leaves the stored flag as it was.
    if (launch->IsSuccessful()) {
        PlayerData::SetRatedUs(true);
    }
}

}  // namespace Models
