#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace Engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumTraits<AnimatorUpdateMode> {
    static constexpr EnumEntry<AnimatorUpdateMode> kEntries[] = {
        {AnimatorUpdateMode::Normal, "Normal"},
        {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"},
    };
};

// Plays an AnimatorController on its object: one current state per layer, parameters, transitions and the
// states' event timelines, advanced once a frame in the frame's Animators phase by scaled time (or real time
// with updateMode UnscaledTime). Nothing is drawn; the state is what the game observes.
//
// Within one update each layer first advances its state (and the state it fades to), firing the timeline
// events the played time passed, then checks its transitions (AnyState ones first, then the current
// state's, in file order). A transition that fires consumes its triggers; its target starts at time 0 and
// plays from the next update. The events of an update are delivered after every layer has moved, to the
// AnimationEventReceiver components of this object; an event nobody handles is logged as an error.
//
// Turning the animator off (or its object) resets it to the default states and parameter values, unless
// keepAnimatorStateOnDisable is set.
class Animator final : public Behaviour {
    ENGINE_COMPONENT(Animator)

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // Fields as assets name them.
    std::shared_ptr<AnimatorController> controller;
    float speed = 1.0f;
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    static void DescribeFields(FieldTableBuilder<Animator>& t);
    static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

    // Replaces the controller and restarts from its default states.
    void SetController(std::shared_ptr<AnimatorController> newController);
    // Back to the default states and parameter values.
    void Rebind();
    bool HasController() const;

    // Jumps to a state at once (cancelling a cross-fade). layer -1: the first layer that has the state.
    // normalizedTime kKeepTime: a state already playing keeps its time, another one starts at 0.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Fades to a state over `durationSec` seconds; the current state stays current until the fade ends.
    void CrossFade(std::string_view stateName, float durationSec, int layer = -1,
                   float normalizedTime = 0.0f);
    void CrossFade(int stateHash, float durationSec, int layer = -1, float normalizedTime = 0.0f);

    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    bool HasParameter(std::string_view name) const;

    int LayerCount() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a layer fades to; empty when it is not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    // One update by `deltaSec` (already the right kind of time); the animator system calls it every frame.
    void Advance(float deltaSec);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;  // bools and triggers
    };
    struct LayerState {
        int state = -1;
        double timeSec = 0.0;
        bool fresh = true;  // nothing played yet: events at the start time are still due
        int next = -1;
        double nextTimeSec = 0.0;
        bool nextFresh = true;
        double fadeSec = 0.0;
        double fadeElapsedSec = 0.0;
    };
    struct PendingEvent {
        int layer = 0;
        int state = 0;
        int event = 0;
    };

    bool EnsureBound();
    void Bind();
    Parameter* FindParameter(int id, AnimatorParameterType type, std::string_view nameForLog);
    const Parameter* FindParameter(int id, AnimatorParameterType type, std::string_view nameForLog) const;
    void WarnNoController() const;
    int ResolveLayer(int stateHash, int layer, std::string_view nameForLog) const;
    void PlayResolved(int layer, int state, float normalizedTime);
    void CrossFadeResolved(int layer, int state, float durationSec, float normalizedTime);
    double StateSpeed(int layer, int state) const;
    double StateLength(int layer, int state) const;
    void AdvanceState(int layer, int state, double& timeSec, bool& fresh, double deltaSec,
                      std::vector<PendingEvent>& events) const;
    void EvaluateTransitions(int layer, double fromNormalized);
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    void StartTransition(int layer, const AnimatorController::Transition& transition);
    AnimatorStateInfo Info(int layer, int state, double timeSec) const;
    void Dispatch(const std::shared_ptr<AnimatorController>& playing,
                  const std::vector<PendingEvent>& events);

    std::shared_ptr<AnimatorController> bound_;
    std::vector<Parameter> parameters_;
    std::unordered_map<int, int> parameterById_;
    std::vector<LayerState> layers_;
    mutable bool warnedNoController_ = false;
    bool inSystem_ = false;
};

}  // namespace Engine
