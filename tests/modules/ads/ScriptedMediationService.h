#pragma once

#include <string>
#include <vector>

#include "framework/core/InitializationResult.h"
#include "modules/ads/MediationServiceBase.h"

namespace CorvaneGames::DravikModule::Testing {

// A mediation service the test drives: it records every call ("LoadBanner", "ShowInterstitial:<tag>",
// "ShowBanner:<none>"...), answers its start-up at once with `answer` (or when the test calls Answer), and
// raises nothing by itself: the test raises the service's events through Events() and sets its flags.
class ScriptedMediationService : public MediationServiceBase<IMediationServiceConfig> {
public:
    using Result = Pellmark::InitializationResult;

    bool answerAtOnce = true;
    Result answer = Result::Initialized;
    std::vector<std::string> calls;
    // How many handlers each event had when Initialize was called (the facade subscribes all 31 first).
    size_t bannerLoadedHandlersAtStart = 0;
    size_t revenueHandlersAtStart = 0;

    bool Ready() const override { return done_ && result_ == Result::Initialized; }
    std::string SDKVersion() const override { return "scripted"; }
    const IMediationServiceConfig* ServiceConfig() override { return nullptr; }
    std::string ServiceTypeName() const override { return "ScriptedMediationService"; }

    void Initialize() override {
        calls.push_back("Initialize");
        bannerLoadedHandlersAtStart = Events().BannerLoaded.SubscriberCount();
        revenueHandlersAtStart = Events().RevenueDataObtained.SubscriberCount();
        if (answerAtOnce)
            Answer(answer);
    }
    void LoadBanner() override { calls.push_back("LoadBanner"); }
    void ShowBanner(AdTag adTag) override { calls.push_back("ShowBanner:" + Tag(adTag)); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    void ShowInterstitial(AdTag adTag) override { calls.push_back("ShowInterstitial:" + Tag(adTag)); }
    void LoadRewardedVideo() override { calls.push_back("LoadRewardedVideo"); }
    void ShowRewardedVideo(AdTag adTag) override { calls.push_back("ShowRewardedVideo:" + Tag(adTag)); }
    void LoadAppOpen() override { calls.push_back("LoadAppOpen"); }
    void ShowAppOpen(AdTag adTag) override { calls.push_back("ShowAppOpen:" + Tag(adTag)); }
    void OpenDebugMenu() override { calls.push_back("OpenDebugMenu"); }

    // Ends the start-up (once) and calls the waiters.
    void Answer(Result result) {
        if (done_)
            return;
        done_ = true;
        result_ = result;
        std::vector<Pellmark::InitializationCallback> waiters = std::move(waiters_);
        for (const Pellmark::InitializationCallback& waiter : waiters)
            waiter(result);
    }

    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& made : calls)
            count += made == call ? 1 : 0;
        return count;
    }

protected:
    void WhenServiceReady(Pellmark::InitializationCallback callback) override {
        if (done_) {
            callback(result_);
            return;
        }
        waiters_.push_back(std::move(callback));
    }

private:
    static std::string Tag(const AdTag& adTag) { return adTag ? *adTag : "<none>"; }

    bool done_ = false;
    Result result_ = Result::FailedToInitialize;
    std::vector<Pellmark::InitializationCallback> waiters_;
};

}  // namespace CorvaneGames::DravikModule::Testing
