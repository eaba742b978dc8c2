#include "app/Session.h"

#include "app/LoadTimeRegistrations.h"
#include "app/ProjectSettings.h"
#include "app/SessionBot.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRoots.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/DebugPanel.h"
#include "engine/scene/SceneManager.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "sdk/journal/Journal.h"

#include <cstdio>

namespace App {

std::atomic<bool> Session::stopRequested_{false};

namespace {

using CorvaneGames::Pellmark::LoadTimeEntries;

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

}  // namespace

std::string SessionSummary::ToText() const {
    char secondsText[64];
    std::snprintf(secondsText, sizeof(secondsText), "%.3f", seconds);
    return "quiver: " + std::to_string(frames) + " frames, " + secondsText + " s " +
           (realtime ? "real time" : "virtual") + ", " + std::to_string(objectsAlive) + " objects alive, scene \"" +
           scene + "\" (ended by " + endedBy + ")" + (bot.empty() ? "" : "\nquiver: " + bot);
}

Session::Session(SessionOptions options) : options_(std::move(options)), previousLogLevel_(Engine::Log::Level()) {
    Engine::Log::SetLevel(options_.logLevel);
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.assetsPath = options_.assetsPath;
    runtimeOptions.dataPath = options_.dataDir;
    runtimeOptions.realtime = options_.realtime;
    runtimeOptions.seed = options_.seed;
    runtime_ = std::make_unique<Engine::Runtime>(runtimeOptions);
    if (options_.offline) {
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    }
}

Session::~Session() {
    runtime_.reset();
    Engine::Log::SetLevel(previousLogLevel_);
}

bool Session::Start() {
    runtime_->MakeCurrent();
    stopRequested_.store(false);
    RegisterTypes();
    // The session always runs the debug options panel, so module pages build and --debug-page can print them.
    Engine::DebugPanel::Current().Initialize();
    if (!options_.journalPath.empty()) {
        // A journal that cannot be written is logged and keeps recording in memory; the session goes on.
        Sdk::Journal::Instance().OpenFile(options_.journalPath);
    }
    RegisterLoadTimeEntries();
    LoadTimeEntries::RunBeforeFirstScene();

    startScene_ = ProjectSettings::kDefaultStartScene;
    if (auto settings = Engine::Resources::Load<ProjectSettings>(ProjectSettings::kResourcePath)) {
        startScene_ = settings->startScene;
    }
    if (!Engine::SceneManager::LoadScene(startScene_)) {
        return false;  // the scene system has logged why
    }
    LoadTimeEntries::RunAfterFirstScene();
    if (options_.bot) {
        Engine::GameObject* botObject = Engine::GameObject::Create("[SessionBot]");
        Engine::DontDestroyOnLoad(botObject);
        bot_ = Engine::Handle<SessionBot>(botObject->AddComponent<SessionBot>());
    }
    startFrame_ = Engine::Time::FrameCount();
    return true;
}

bool Session::LimitReached() const {
    if (options_.frames) {
        return Engine::Time::FrameCount() - startFrame_ >= *options_.frames;
    }
    if (options_.seconds) {
        // Frames are whole: stop at the first frame boundary at or past the limit.
        return Engine::Time::RealtimeSinceStartup() + 1e-9 >= *options_.seconds;
    }
    return false;
}

void Session::Run() {
    runtime_->MakeCurrent();
    endedBy_.clear();
    while (endedBy_.empty()) {
        if (LimitReached()) {
            endedBy_ = options_.frames ? "frames" : "seconds";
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
}

std::string Session::DebugPage(std::string_view name) const {
    runtime_->MakeCurrent();
    std::string page = Engine::DebugPanel::Current().Print(name);
    if (page.empty()) {
        return "== " + std::string(name) + " == (no such page)\n";
    }
    return page;
}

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
    if (const SessionBot* bot = bot_.Get()) {
        summary.bot = bot->Report().ToText();
    }
    return summary;
}

}  // namespace App
