/*
 * Builds, steps and tears down an engine instance and tracks which one is current for the whole
 * process. The constructor picks a clock, registers the runtime as live and current, and then
 * creates the subsystems. Step, StepFrames and StepSeconds all lead to RunOneFrame, after the
 * clock has been advanced or measured. Services sit in a vector that owns them in creation order
 * and in a map that finds them by type key; the two have to change together. The live list and the
 * current pointer are plain globals without a lock.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/LayerLinkCheck.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/SceneRoots.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/util/MainThreadQueue.h"

namespace Engine {

namespace {

// Live runtimes, most recent last; the last one is Current().
std::vector<Runtime*>& LiveRuntimes() {
    // Built on the first call, so a runtime made during the static initialisation of another file
    // finds the list ready.
    static std::vector<Runtime*> live;
    return live;
}
Runtime* gCurrent = nullptr;

std::string DefaultDataPath() {
    // An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/quiver; with neither
    // variable set, the path is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/quiver";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/quiver";
    }
    return ".local/share/quiver";
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    LayerLinkCheck::VerifyOrStop();  // before anything could miss a type of a layer linked in part
    if (options_.clock != nullptr) {
        clock_ = options_.clock;
        // Stays null for any other kind of clock, and Step then measures time instead of advancing
        // it.
        virtualClock_ = dynamic_cast<VirtualClock*>(clock_.get());
    } else if (options_.realtime) {
        clock_ = std::make_shared<SystemClock>();
    } else {
        auto virtualClock = std::make_shared<VirtualClock>();
        // Taken before the move below empties the local pointer; clock_ keeps the object alive for
        // it.
        virtualClock_ = virtualClock.get();
        clock_ = std::move(virtualClock);
    }
    // The negated comparison also catches NaN. StepSeconds divides by this length, so zero,
    // negative and non-finite values fall back to 1/120 s.
    if (!(options_.virtualFrameSec > 0.0) || !std::isfinite(options_.virtualFrameSec)) {
        options_.virtualFrameSec = 1.0 / 120.0;
    }
    app_.persistentDataPath = options_.dataPath.empty() ? DefaultDataPath() : options_.dataPath;
    startRealSec_ = clock_->RealSeconds();
    lastFrameRealSec_ = startRealSec_;

    // Registered before the subsystems are made, so Current() already returns this runtime inside
    // their constructors.
    LiveRuntimes().push_back(this);
    gCurrent = this;

    objects_ = std::make_unique<ObjectTable>();
    scenes_ = std::make_unique<SceneRoots>();
    lifecycle_ = std::make_unique<ObjectLifecycle>(*this);
    routines_ = std::make_unique<RoutineScheduler>(*this);
    loop_ = std::make_unique<FrameLoop>(*this);
    // MainQueue() reads just this pointer and stays away from serviceIndex_, which the main thread
    // may be changing while another thread asks for the queue.
    mainQueue_ = &GetService<MainThreadQueue>();
}

Runtime::~Runtime() {
    Runtime* previous = gCurrent;
    gCurrent = this;  // hooks that run below talk to this runtime
    tearingDown_ = true;

    // Objects first (their hooks may still use services), then services newest first, then whatever
    // the service destructors left behind.
    lifecycle_->DestroyEverything();
    routines_->StopEverything();
    DestroyServices();
    lifecycle_->DestroyEverything();
    routines_->StopEverything();
    DestroyServices();
    objects_->DetachAll();

    auto& live = LiveRuntimes();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // Destroying a runtime that is not current leaves the selection alone. With A, B and C live
    // and B current, destroying A keeps B, while destroying B selects C, the newest left.
    if (previous != this && std::find(live.begin(), live.end(), previous) != live.end()) {
        gCurrent = previous;
    } else {
        gCurrent = live.empty() ? nullptr : live.back();
    }
}

Runtime& Runtime::Current() {
    if (gCurrent == nullptr) {
        throw std::logic_error("No Engine::Runtime exists; create one first.");
    }
    return *gCurrent;
}

bool Runtime::HasCurrent() {
    return gCurrent != nullptr;
}

Runtime* Runtime::CurrentOrNull() {
    return gCurrent;
}

void Runtime::MakeCurrent() {
    gCurrent = this;
}

// GetService calls this once the service is fully built, so a service first requested by its
// constructor is already listed. Teardown from the back then destroys the dependent one first.
void Runtime::AddService(const void* key, std::unique_ptr<ServiceBase> holder, void* service) {
    services_.emplace_back(key, std::move(holder));
    serviceIndex_[key] = service;
}

void Runtime::DestroyServices() {
    while (!services_.empty()) {
        // Pop first: a destructor that asks for its own kind again gets a fresh one, destroyed next.
        auto entry = std::move(services_.back());
        services_.pop_back();
        serviceIndex_.erase(entry.first);
        if (entry.first == ServiceKey<MainThreadQueue>()) {
            mainQueue_ = nullptr;
        }
        entry.second.reset();
    }
}

double Runtime::RealtimeSinceStartup() const {
    return clock_->RealSeconds() - startRealSec_;
}

double Runtime::FrameSec() const {
    if (app_.targetFrameRate > 0) {
        return 1.0 / app_.targetFrameRate;
    }
    return options_.virtualFrameSec;
}

void Runtime::Step() {
    if (virtualClock_ != nullptr) {
        // A virtual clock takes this path even with options_.realtime set, so nothing sleeps.
        Step(FrameSec());
        return;
    }
    // Real time: wait for the next frame boundary, then measure the frame.
    if (options_.realtime) {
        // The boundary counts from the start of the last frame: started at 10.000 s with 0.020 s
        // frames and asked at 10.015 s, it waits 0.005 s. A late frame starts at once.
        const double boundary = lastFrameRealSec_ + FrameSec();
        const double wait = boundary - clock_->RealSeconds();
        if (wait > 0.0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    // Read again because a sleep can last longer than requested; the frame gets the time that
    // really passed.
    const double now = clock_->RealSeconds();
    const double frame = now - lastFrameRealSec_;
    lastFrameRealSec_ = now;
    RunOneFrame(frame);
}

void Runtime::Step(double realFrameSec) {
    if (virtualClock_ != nullptr) {
        virtualClock_->Advance(realFrameSec);
    }
    // Keeps a later Step() without an argument from measuring this frame's time a second time.
    lastFrameRealSec_ = clock_->RealSeconds();
    RunOneFrame(realFrameSec);
}

void Runtime::RunOneFrame(double realFrameSec) {
    if (stepping_) {
        Log::Error("Runtime::Step called from inside a frame; ignored.");
        return;
    }
    Runtime* previous = gCurrent;
    gCurrent = this;
    stepping_ = true;
    loop_->RunFrame(realFrameSec);
    stepping_ = false;
    gCurrent = previous != nullptr ? previous : this;
}

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

void Runtime::StepSeconds(double sec) {
    // The frame count is settled here, before the first step. At 1/120 s, 0.01 s is 1.2 frames and
    // runs 2; zero or negative time runs none.
    const double frame = FrameSec();
    // Whole frames; a tiny tolerance keeps 1.0 s at 1/120 s from becoming 121 frames.
    const auto frames = static_cast<int64_t>(std::ceil(sec / frame - 1e-9));
    for (int64_t i = 0; i < frames; ++i) {
        Step();
    }
}

}  // namespace Engine
