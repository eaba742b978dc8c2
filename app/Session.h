#pragma once

#include "app/SessionOptions.h"
#include "app/SessionPlayer.h"
#include "app/StandInServer.h"
#include "engine/core/Handle.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Runtime;
}

namespace App {

// What a session reports when it ends.
struct SessionSummary {
    int frames = 0;
    double seconds = 0.0;      // frame time since start-up (virtual, or real with --realtime)
    bool realtime = false;
    int objectsAlive = 0;      // live game objects in every scene, the persistent one included
    std::string scene;         // the active scene
    std::string endedBy;       // "frames", "seconds", "quit" or "stop"
    std::string player;        // what the session's player did (empty without it)
    double wallSeconds = 0.0;  // wall-clock time of Run
    int levelsFinished = 0;
    long residentKbAtLevel10 = 0;  // resident memory once the 10th level had finished (0: not reached)
    long residentKbAtEnd = 0;

    // One line: quiver: 600 frames, 5.000 s virtual, 12 objects alive, scene "MainGame" (ended by frames),
    // then the player's lines when it ran.
    // The last line holds what differs from run to run: wall time, speed-up over real time, memory.
    std::string ToText() const;
    std::string WallLine() const;
};

// One headless run of the game: boots the engine on the assets and data folders, runs the load-time entries
// around the start scene's load, steps frames until the limit, a quit request or a stop request, and sums up.
class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Boots and loads the start scene ("Loading", or Project.json's startScene). False (logged by the scene
    // system) when the start scene cannot be loaded.
    bool Start();
    // Steps frames until the frame or time limit, Application::Quit, or RequestStop.
    void Run();
    SessionSummary Summary() const;
    // One page of the debug options panel as text (a "(no such page)" line when it does not exist).
    std::string DebugPage(std::string_view name) const;

    Engine::Runtime& Runtime() { return *runtime_; }
    const SessionOptions& Options() const { return options_; }
    const std::string& StartScene() const { return startScene_; }

    // Asks every running session to end after the current frame; safe from a signal handler.
    static void RequestStop() { stopRequested_.store(true); }

    // The journal keeps only its latest entries in memory, so a long session's memory stays flat; the file
    // (--journal) gets every entry and the summary counts what it needs as the entries come.
    static constexpr size_t kJournalEntriesKept = 512;

    // The stand-in server's settling runs before the HTTP client's own poll in every frame.
    static constexpr int kStandInHookOrder = -100;
    const StandInServer* StandIns() const { return standIns_.get(); }

private:
    bool LimitReached() const;
    void StartStandIns(const std::map<std::string, std::string>& answers);

    SessionOptions options_;
    Engine::LogLevel previousLogLevel_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::string startScene_;
    std::unique_ptr<StandInServer> standIns_;
    int standInHook_ = 0;
    Engine::Handle<SessionPlayer> player_;
    std::string endedBy_;
    double wallSeconds_ = 0.0;
    long residentKbAtLevel10_ = 0;
    int startFrame_ = 0;
    static std::atomic<bool> stopRequested_;
};

}  // namespace App
