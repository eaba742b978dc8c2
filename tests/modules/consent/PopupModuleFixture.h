#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/net/HttpClient.h"
#include "framework/core/InitializationResult.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/support/FrameworkTestFixture.h"
#include "support/LoopbackHttpServer.h"

namespace CorvaneGames::ModuleTesting {

// A framework runtime with the shipped popup templates of the in-house modules in its assets, a loopback
// HTTP server, and helpers that pump the HTTP client frame by frame without sleeping.
class PopupModuleFixture : public Pellmark::Testing::FrameworkTestFixture {
protected:
    // Copies assets/UI/Modules/*.json of the project into the test's assets.
    void CopyShippedPopups() {
        results_.clear();
        const std::filesystem::path folder = std::filesystem::path(QUIVER_SOURCE_DIR) / "assets/UI/Modules";
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            WriteAsset("UI/Modules/" + entry.path().stem().string(), text.str());
        }
    }

    void SetOnline(bool online) {
        const Engine::NetworkReachability reachability =
            online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : Engine::NetworkReachability::NotReachable;
        Engine::Application::SetInternetReachability(reachability);
        Pellmark::InternetConnectionManager::SetNetworkReachability(reachability);
    }

    // Steps frames, waiting on the client's sockets between them, until `done` holds (at most ~3 s of
    // virtual time, so the modules' own windows never end while a loopback answer is on its way).
    bool PumpUntil(const std::function<bool()>& done, int maxRounds = 360) {
        for (int i = 0; i < maxRounds && !done(); ++i) {
            Engine::HttpClient::Instance().WaitForActivity(25);
            Runtime().Step();
        }
        return done();
    }

    std::vector<Pellmark::InitializationResult> results_;
    std::function<void(Pellmark::InitializationResult)> Recorder() {
        return [this](Pellmark::InitializationResult result) { results_.push_back(result); };
    }

    TestSupport::LoopbackHttpServer server_;
};

}  // namespace CorvaneGames::ModuleTesting
