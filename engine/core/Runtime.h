#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ApplicationState.h"
#include "engine/core/TimeState.h"

namespace Engine {

class IClock;
class VirtualClock;
class FrameLoop;
class ObjectTable;
class ObjectLifecycle;
class SceneRoots;
class RoutineScheduler;
class MainThreadQueue;

struct RuntimeOptions {
    std::string assetsPath;
    std::string dataPath;              // persistent data folder; empty: $XDG_DATA_HOME or ~/.local/share + "/quiver"
    bool realtime = false;             // pace frames to the wall clock (SystemClock); tests never do
    double virtualFrameSec = 1.0 / 120.0;  // frame length while no target frame rate is set
    uint64_t seed = 0;
    std::shared_ptr<IClock> clock;     // injected clock; empty: VirtualClock, or SystemClock when realtime
};

// Owns one whole engine instance: objects, scenes, time, application state, the frame loop and the
// services of later subsystems. Constructing one makes it Current(); destroying it makes the
// previously made live runtime current again (or none).
//
// Teardown order: every object is destroyed first (OnDisable/OnDestroy run and may still use
// services), then the services in reverse order of creation.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Throws std::logic_error when no runtime exists.
    static Runtime& Current();
    static bool HasCurrent();
    static Runtime* CurrentOrNull();
    void MakeCurrent();

    // Subsystem object made on first use as T(Runtime&) or T(), destroyed with the runtime in
    // reverse order of creation. Main thread only.
    template <class T>
    T& GetService() {
        if (T* found = FindService<T>(); found != nullptr) {
            return *found;
        }
        std::unique_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Runtime&>) {
            made = std::make_unique<T>(*this);
        } else {
            made = std::make_unique<T>();
        }
        T* raw = made.get();
        AddService(ServiceKey<T>(), std::make_unique<ServiceHolder<T>>(std::move(made)), raw);
        return *raw;
    }
    // nullptr when not made yet.
    template <class T>
    T* FindService() const {
        auto it = serviceIndex_.find(ServiceKey<T>());
        return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    FrameLoop& Loop() { return *loop_; }
    IClock& Clock() { return *clock_; }
    // The virtual clock when the runtime runs on one (nullptr with an injected non-virtual clock).
    VirtualClock* FindVirtualClock() { return virtualClock_; }
    TimeState& TimeData() { return time_; }
    ApplicationState& App() { return app_; }
    const RuntimeOptions& Options() const { return options_; }
    ObjectTable& Objects() { return *objects_; }
    SceneRoots& Scenes() { return *scenes_; }
    ObjectLifecycle& Lifecycle() { return *lifecycle_; }
    RoutineScheduler& Routines() { return *routines_; }
    // Made with the runtime, so other threads may hold the reference from the start.
    MainThreadQueue& MainQueue() { return *mainQueue_; }

    // One frame. Virtual clock: advances by FrameSec(). Real-time mode: sleeps until the next frame
    // boundary, then measures the frame.
    void Step();
    // One frame with an explicit real frame time (a virtual clock advances by it).
    void Step(double realFrameSec);
    void StepFrames(int frames);
    // Steps whole frames until at least `sec` of frame time has passed.
    void StepSeconds(double sec);
    // Length of one headless frame: 1/targetFrameRate when set (> 0), else virtualFrameSec.
    double FrameSec() const;

    // Real seconds since the runtime was made, read from the clock now.
    double RealtimeSinceStartup() const;

    // True while ~Runtime destroys objects and services.
    bool IsTearingDown() const { return tearingDown_; }

private:
    struct ServiceBase {
        virtual ~ServiceBase() = default;
    };
    template <class T>
    struct ServiceHolder final : ServiceBase {
        explicit ServiceHolder(std::unique_ptr<T> s) : service(std::move(s)) {}
        std::unique_ptr<T> service;
    };
    template <class T>
    static const void* ServiceKey() {
        static const char key = 0;
        return &key;
    }
    void AddService(const void* key, std::unique_ptr<ServiceBase> holder, void* service);
    void DestroyServices();
    void RunOneFrame(double realFrameSec);

    RuntimeOptions options_;
    std::shared_ptr<IClock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    TimeState time_;
    ApplicationState app_;
    double startRealSec_ = 0.0;
    double lastFrameRealSec_ = 0.0;
    std::unique_ptr<ObjectTable> objects_;
    std::unique_ptr<SceneRoots> scenes_;
    std::unique_ptr<ObjectLifecycle> lifecycle_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<FrameLoop> loop_;
    MainThreadQueue* mainQueue_ = nullptr;
    std::vector<std::pair<const void*, std::unique_ptr<ServiceBase>>> services_;
    std::unordered_map<const void*, void*> serviceIndex_;
    bool tearingDown_ = false;
    bool stepping_ = false;
};

}  // namespace Engine
