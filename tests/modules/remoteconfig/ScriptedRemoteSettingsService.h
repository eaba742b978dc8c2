#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "modules/remoteconfig/IRemoteSettingsService.h"
#include "modules/remoteconfig/Quellin.h"

namespace CorvaneGames::QuellinModule::Testing {

// A provider whose answers the test scripts: it answers its start-up at once (or when the test calls
// Answer), serves the values set in `values` and otherwise falls back on Quellin's defaults as the real
// providers do; keys in `failingReads` throw.
class ScriptedRemoteSettingsService : public IRemoteSettingsService {
public:
    using Result = Pellmark::InitializationResult;

    std::map<std::string, RemoteValue> values;
    std::set<std::string> failingReads;
    bool answerAtOnce = true;
    Result answer = Result::Initialized;

    int initializeCalls = 0;
    std::vector<std::pair<Engine::FieldKind, std::string>> reads;

    void Initialize() override {
        ++initializeCalls;
        if (answerAtOnce)
            Answer(answer);
    }
    bool Ready() const override { return done_ && result_ == Result::Initialized; }
    void WhenReady(Pellmark::InitializationCallback callback) override {
        if (done_) {
            callback(result_);
            return;
        }
        waiters_.push_back(std::move(callback));
    }
    RemoteValue GetValue(Engine::FieldKind type, const std::string& key) override {
        reads.emplace_back(type, key);
        if (failingReads.count(key) != 0)
            throw std::runtime_error("read of " + key + " failed");
        auto found = values.find(key);
        if (found != values.end())
            return found->second;
        RemoteValueMap& defaults = Quellin::Instance().DefaultRemoteVariables();
        auto fallback = defaults.find(key);
        return fallback != defaults.end() ? fallback->second : RemoteValue();
    }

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

private:
    bool done_ = false;
    Result result_ = Result::FailedToInitialize;
    std::vector<Pellmark::InitializationCallback> waiters_;
};

}  // namespace CorvaneGames::QuellinModule::Testing
