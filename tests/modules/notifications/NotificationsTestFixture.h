/*
 * Gives the notification tests a runtime at a fixed moment, with the configuration assets, the
 * network state and the log prepared. A test calls Start first, usually followed by StartModules,
 * and then moves time by stepping the runtime. The remaining helpers build dates, read and write
 * the raw bytes of the notifications file and form the module's log lines.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/support/FrameworkTestFixture.h"
#include "modules/notifications/Nulvar.h"
#include "modules/remoteconfig/Quellin.h"

namespace CorvaneGames::NulvarModule::Testing {

// A runtime on the virtual clock at 2026-03-10 12:00 UTC, local time UTC+3, with the notification module's
// configuration and Quellin's (no provider: its start ends with a failure, which the module does not mind).
class NotificationsTestFixture : public Pellmark::Testing::FrameworkTestFixture {
protected:
    using Result = Pellmark::InitializationResult;

    // No offset is applied to the fields, so tests can also use the result as a local time, such
    // as 02:00 on the device.
    static Engine::DateTime Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0) {
        using namespace std::chrono;
        return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} +
               hours(hour) + minutes(minute);
    }

    // Passing false leaves out the module's configuration, so that a test can write its own
    // beforehand.
    void Start(bool writeNulvarConfig = true) {
        if (writeNulvarConfig) {
            WriteAsset("Config/NulvarConfig", R"({"type": "NulvarConfig", "fields": {"Enabled": true,
                       "LogFlags": "All", "AutoInitialize": false, "timeRangeStart": 7, "timeRangeEnd": 21}})");
        }
        WriteAsset("Config/QuellinConfig",
                   R"({"type": "QuellinConfig", "fields": {"Enabled": true, "LogFlags": "All"}})");
        WriteAsset("Config/KelmoSettings", R"({"type": "KelmoSettings", "fields": {"passPhrase": ")" +
                                               std::string(100, 'n') + R"("}})");
        StartRuntime();
        // The clock belongs to the runtime, so it can be set only after StartRuntime. With 180
        // minutes of offset, 12:00 UTC reads as 15:00 local time.
        Engine::VirtualClock* clock = Runtime().FindVirtualClock();
        clock->SetUtc(Utc(2026, 3, 10, 12));
        clock->SetUtcOffset(std::chrono::minutes(180));
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Pellmark::InternetConnectionManager::Inject();
        // Messages from the setup go, so tests see what their own steps log.
        Log().Clear();
    }

    // Starts the module, then Quellin, and returns what the module's waiters heard.
    std::vector<Result> StartModules() {
        std::vector<Result> heard;
        Nulvar::Instance().WhenReady([&heard](Result result) { heard.push_back(result); });
        // The module waits for Quellin to finish, so this call alone does not complete its start.
        // The next one does, within the call and without a frame being stepped.
        Nulvar::Instance().Initialize();
        QuellinModule::Quellin::Instance().Initialize();
        return heard;
    }

    // Follows the virtual clock, so the value moves on whenever a test steps the runtime. Take it
    // again after a step.
    Engine::DateTime LocalNow() { return Runtime().Clock().LocalNow(); }

    static std::string FilePath() { return Engine::Application::PersistentDataPath() + "/notifications.dat"; }
    // A file that cannot be opened gives an empty vector, just like an empty file. Where the
    // difference matters, check first that the file exists.
    static std::vector<uint8_t> ReadFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Replaces the former contents completely; binary mode keeps each byte as given.
    static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static std::string Line(const std::string& message) { return Plain("NULVAR", message); }
};

}  // namespace CorvaneGames::NulvarModule::Testing
