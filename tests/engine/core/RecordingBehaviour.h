/*
 * Turns engine lifecycle callbacks into an ordered list of strings that a test can compare as a
 * whole. Overridden hooks pass their name to one private helper, which appends "label.Hook" to a
 * HookLog and then runs the test's action, if one is set. Several behaviours may share one log, so
 * their entries interleave in real call order.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace EngineTest {

// Shared list of "label.Hook" entries, in call order.
struct HookLog {
    std::vector<std::string> entries;
    void Add(const std::string& entry) { entries.push_back(entry); }
    void Clear() { entries.clear(); }
};

// A behaviour that records every hook it receives; optional actions run inside chosen hooks.
class RecordingBehaviour : public Engine::Behaviour {
    ENGINE_COMPONENT(RecordingBehaviour)

    RecordingBehaviour(HookLog* log, std::string label) : log_(log), label_(std::move(label)) {}

    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
    std::function<void()> onDisable;
    // Clearing this keeps per-frame entries out of the log, while the counters still advance and
    // onUpdate still runs.
    bool recordSteps = true;  // FixedUpdate/Update/LateUpdate entries

    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;
    int starts = 0;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void Start() override {
        ++starts;
        Record("Start", onStart);
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (recordSteps) {
            Record("FixedUpdate");
        }
    }
    void Update() override {
        ++updates;
        if (recordSteps) {
            Record("Update", onUpdate);
        } else if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override {
        ++lateUpdates;
        if (recordSteps) {
            Record("LateUpdate");
        }
    }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool hasFocus) override { Record(hasFocus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    // The entry is written before the action runs, so whatever the action triggers is logged after
    // it. With a null log the action still runs.
    void Record(const char* hook, const std::function<void()>& action = {}) {
        if (log_ != nullptr) {
            log_->Add(label_ + "." + hook);
        }
        if (action) {
            action();
        }
    }

    // Not owned. The log must outlive the behaviour, because OnDisable and OnDestroy still write
    // to it during teardown.
    HookLog* log_;
    std::string label_;
};

}  // namespace EngineTest
