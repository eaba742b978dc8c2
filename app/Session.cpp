/*
 * Boots one headless run of the game, steps it to its end and reports on it. The constructor
 * builds the runtime with its clock and SDK faults, Start runs the load-time entries around the
 * first scene's load, Run steps frames until a limit, a quit or a stop, and Summary and DebugPage
 * read the state that is left. Start, Run, Summary and DebugPage first make this session's runtime
 * current, since the static engine calls that follow take no runtime argument.
 */
#include "app/Session.h"

#include "app/LoadTimeRegistrations.h"
#include "app/ProjectSettings.h"
#include "app/SessionPlayer.h"
#include "app/StandInServer.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/FrameLoop.h"
#include "engine/debug/DebugPanel.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneManager.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "sdk/journal/Journal.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace App {

// One flag for the whole process, shared by its sessions. Start clears it, so a request has to
// come after that to end the run.
std::atomic<bool> Session::stopRequested_{false};

namespace {

using CorvaneGames::Pellmark::LoadTimeEntries;

// Counts the object and its descendants. An object that is dead or about to be destroyed drops out
// with its whole subtree: a root with two children, one of them marked for destruction with three
// children of its own, counts as 2.
int CountLive(const Engine::GameObject& object) {
    if (!object.IsAlive() || object.IsDestroyRequested()) {
        return 0;
    }
    int count = 1;
    for (const Engine::Transform* child : object.transform().Children()) {
        count += CountLive(child->gameObject());
    }
    return count;
}

// Asset and component types the executable's own files name. Each layer's types are registered here, in
// layer order, so static libraries cannot drop a registration.
void RegisterTypes() { Engine::AssetRegistry::Register<ProjectSettings>(); }

// The second number in statm is the resident size in pages. With pages of 4096 bytes the factor is
// 4, so 2,500 pages give 10,000 kB. Returns 0 where the file cannot be read.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long sizePages = 0;
    long residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) {
        return 0;
    }
    return residentPages * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

std::string SessionSummary::ToText() const {
    char secondsText[64];
    std::snprintf(secondsText, sizeof(secondsText), "%.3f", seconds);
    return "quiver: " + std::to_string(frames) + " frames, " + secondsText + " s " +
           (realtime ? "real time" : "virtual") + ", " + std::to_string(objectsAlive) + " objects alive, scene \"" +
           scene + "\" (ended by " + endedBy + ")" + (player.empty() ? "" : "\n" + player) + "\n" + WallLine();
}

std::string SessionSummary::WallLine() const {
    char text[256];
    // Wall time is 0 until Run has ended, hence the guard. As an example, 60 s of frame time in
    // 0.5 s of wall time prints as 120.0 times.
    const double speedUp = wallSeconds > 0.0 ? seconds / wallSeconds : 0.0;
    std::snprintf(text, sizeof(text), "quiver: %.3f s wall time, %.1f times real time; resident memory %ld kB",
                  wallSeconds, speedUp, residentKbAtEnd);
    std::string line = text;
    // The comparison appears only when a reading was taken at level 10; 0 means there was none.
    if (residentKbAtLevel10 > 0) {
        line += " (" + std::to_string(residentKbAtLevel10) + " kB after level 10, " + std::to_string(residentKbAtEnd) +
                " kB after level " + std::to_string(levelsFinished) + ")";
    }
    return line;
}

// The old log level is read in the initializer list, before the body changes it, so that the
// destructor can put it back.
Session::Session(SessionOptions options) : options_(std::move(options)), previousLogLevel_(Engine::Log::Level()) {
    Engine::Log::SetLevel(options_.logLevel);
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.assetsPath = options_.assetsPath;
    runtimeOptions.dataPath = options_.dataDir;
    runtimeOptions.realtime = options_.realtime;
    runtimeOptions.seed = options_.seed;
    if (!options_.realtime) {
        // The calendar carries on from the real date (or the one asked for), so a later run on the same data
        // never sees the clock go back; time then runs virtually from there.
        auto clock = std::make_shared<Engine::VirtualClock>();
        clock->SetUtc(options_.startDate ? *options_.startDate
                                         : std::chrono::time_point_cast<std::chrono::seconds>(
                                               std::chrono::system_clock::now()));
        runtimeOptions.clock = clock;
    }
    runtime_ = std::make_unique<Engine::Runtime>(runtimeOptions);
    options_.sdkFaults.Apply(*runtime_);
    if (options_.offline) {
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    }
}

Session::~Session() {
    if (standInHook_ != 0) {
        runtime_->Loop().RemoveHook(standInHook_);
    }
    runtime_.reset();
    standIns_.reset();
    Engine::Log::SetLevel(previousLogLevel_);
}

bool Session::Start() {
    runtime_->MakeCurrent();
    stopRequested_.store(false);
    RegisterTypes();
    // The session always runs the debug options panel, so module pages build and --debug-page can print them.
    Engine::DebugPanel::Current().Initialize();
    Sdk::Journal::Instance().SetMemoryLimit(kJournalEntriesKept);
    if (!options_.journalPath.empty()) {
        // A journal that cannot be written is logged and keeps recording in memory; the session goes on.
        Sdk::Journal::Instance().OpenFile(options_.journalPath);
    }
    // Registration must come before the run on the next line, which would otherwise find none of
    // these entries.
    RegisterLoadTimeEntries();
    LoadTimeEntries::RunBeforeFirstScene();

    startScene_ = ProjectSettings::kDefaultStartScene;
    if (auto settings = Engine::Resources::Load<ProjectSettings>(ProjectSettings::kResourcePath)) {
        startScene_ = settings->startScene;
        StartStandIns(settings->standInAnswers);
    }
    if (!Engine::SceneManager::LoadScene(startScene_)) {
        return false;  // the scene system has logged why
    }
    LoadTimeEntries::RunAfterFirstScene();
    // The player is created after the first scene has loaded and is marked to survive later scene
    // changes. Only a handle is kept, and its result is checked before use.
    if (options_.bot) {
        Engine::GameObject* playerObject = Engine::GameObject::Create("[SessionPlayer]");
        Engine::DontDestroyOnLoad(playerObject);
        SessionPlayer* player = playerObject->AddComponent<SessionPlayer>();
        player->Configure(options_);
        player_ = Engine::Handle<SessionPlayer>(player);
    }
    // The baseline for the frame limit and the summary, so frames counted before this point are
    // left out.
    startFrame_ = Engine::Time::FrameCount();
    return true;
}

// Does nothing without answers or when a server already exists. A server that is not listening is
// kept, but neither the addresses nor the frame hook are set.
void Session::StartStandIns(const std::map<std::string, std::string>& answers) {
    if (answers.empty() || standIns_) {
        return;
    }
    standIns_ = std::make_unique<StandInServer>(answers);
    if (!standIns_->Listening()) {
        return;
    }
    // Relative web addresses of the configurations and the consent area check go to the stand-in; every
    // answer is in by the next frame's start, so the frame it lands in never depends on the machine.
    Engine::HttpClient& client = Engine::HttpClient::Instance();
    client.SetBaseAddress(standIns_->BaseUrl());
    CorvaneGames::DataUsageConsent::DataUsageConsentManager::SetAreaCheckHost(standIns_->BaseUrl());
    StandInServer* server = standIns_.get();
    standInHook_ = runtime_->Loop().AddHook(
        Engine::FramePhase::FrameBegin, [server, &client] { server->Settle(client); }, kStandInHookOrder);
}

// A level limit works alongside one other limit: with 5 levels and 600 frames, whichever comes
// first ends the run. A frame limit hides a time limit, because its branch returns either way.
// With no limit set, only a quit or a stop ends Run.
bool Session::LimitReached() const {
    if (options_.levels && player_ && player_->FinishedLevels() >= *options_.levels) {
        return true;
    }
    if (options_.frames) {
        return Engine::Time::FrameCount() - startFrame_ >= *options_.frames;
    }
    // The small tolerance absorbs rounding in the summed frame times: 0.9999999999 s counts as 1
    // s, where an exact comparison would step one more frame.
    if (options_.seconds) {
        // Frames are whole: stop at the first frame boundary at or past the limit.
        return Engine::Time::RealtimeSinceStartup() + 1e-9 >= *options_.seconds;
    }
    return false;
}

void Session::Run() {
    runtime_->MakeCurrent();
    endedBy_.clear();
    const auto wallStart = std::chrono::steady_clock::now();
    // The conditions are checked before each step, so a limit that is already reached steps no
    // frame. When several hold at once, the limit is named before the quit and the quit before the
    // stop.
    while (endedBy_.empty()) {
        // Zero marks the reading as not yet taken, so memory is normally sampled once, at the
        // first frame boundary with ten finished levels.
        if (residentKbAtLevel10_ == 0 && player_ && player_->FinishedLevels() >= 10) {
            residentKbAtLevel10_ = ResidentKb();
        }
        if (LimitReached()) {
            // The level test is repeated because a level limit may be set while a different limit
            // ended the run.
            endedBy_ = options_.levels && player_ && player_->FinishedLevels() >= *options_.levels ? "levels"
                       : options_.frames                                                          ? "frames"
                                                                                                  : "seconds";
        } else if (Engine::Application::IsQuitting()) {
            endedBy_ = "quit";
        } else if (stopRequested_.load()) {
            endedBy_ = "stop";
        } else {
            runtime_->Step();
        }
    }
    // However the session ends, the game hears that it quits (and saves what it saves then).
    if (!Engine::Application::IsQuitting()) {
        Engine::Application::Quit();
    }
    // Taken after the quit, so the work the game does on quitting counts as wall time; the
    // player's Finish does not.
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (SessionPlayer* player = player_.Get()) {
        player->Finish();
    }
}

std::string Session::DebugPage(std::string_view name) const {
    runtime_->MakeCurrent();
    std::string page = Engine::DebugPanel::Current().Print(name);
    if (page.empty()) {
        return "== " + std::string(name) + " == (no such page)\n";
    }
    return page;
}

// Can be called before Run, with "nothing yet" as the ending. Frames count from the end of Start,
// while seconds count from engine start-up. The end memory is measured at the time of this call.
SessionSummary Session::Summary() const {
    runtime_->MakeCurrent();
    SessionSummary summary;
    summary.frames = Engine::Time::FrameCount() - startFrame_;
    summary.seconds = Engine::Time::RealtimeSinceStartup();
    summary.realtime = options_.realtime;
    const Engine::SceneRoots& scenes = runtime_->Scenes();
    for (Engine::SceneId id : scenes.Scenes()) {
        for (const Engine::GameObject* root : scenes.Roots(id)) {
            summary.objectsAlive += CountLive(*root);
        }
    }
    summary.scene = Engine::SceneManager::GetActiveScene().Name();
    summary.endedBy = endedBy_.empty() ? "nothing yet" : endedBy_;
    if (const SessionPlayer* player = player_.Get()) {
        summary.player = player->Report().ToText();
        summary.levelsFinished = player->FinishedLevels();
    }
    summary.wallSeconds = wallSeconds_;
    summary.residentKbAtLevel10 = residentKbAtLevel10_;
    summary.residentKbAtEnd = ResidentKb();
    return summary;
}

}  // namespace App
