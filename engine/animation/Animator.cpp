/*
 * Runs the state machine of a shared controller for one object. The controller holds the fixed
 * data; this component holds the parameter values and, for each layer, the current state, an
 * optional fade target and their clocks. Bind sets all of that to the controller's defaults, and
 * Advance, Play and the parameter calls bind again when the controller field has been swapped.
 * Advance moves the clocks, collects the timeline events they pass, finishes fades or starts
 * transitions, and delivers the events last, because a handler may change the very layers being
 * walked.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/FieldReadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

[[maybe_unused]] const bool kRegistered = (RegisterAnimationTypes(), true);

}  // namespace
namespace {

// Loops crossed in one update are capped so that a huge step cannot stall the frame.
constexpr int kMaxLoopsPerUpdate = 64;

// Stands in for the name in warnings when the caller passed only a hash: 42 becomes "#42".
std::string IdText(int id) {
    std::string text = std::to_string(id);
    text.insert(text.begin(), '#');
    return text;
}

}  // namespace

// Either the plain state name or the full path matches. An empty info matches no name, whatever
// its hash fields hold.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = AnimatorController::StringToHash(name);
    return !IsEmpty() && (hash == shortNameHash || hash == fullPathHash);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return !IsEmpty() && AnimatorController::StringToHash(tag) == tagHash;
}

void Animator::DescribeFields(FieldTableBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller);
    t.Field("speed", &Animator::speed);
    t.Field("applyRootMotion", &Animator::applyRootMotion);
    t.Field("updateMode", &Animator::updateMode);
    t.Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable);
}

// Binds even when the same controller is passed again, so parameters and states go back to their
// defaults.
void Animator::SetController(std::shared_ptr<AnimatorController> newController) {
    controller = std::move(newController);
    Bind();
}

void Animator::Rebind() {
    Bind();
}

// Either pointer counts: a controller that was just assigned may not be bound yet, and one that
// was just cleared stays bound until the next bind.
bool Animator::HasController() const {
    return bound_ != nullptr || controller != nullptr;
}

void Animator::Awake() {
    Bind();
}

void Animator::OnEnable() {
    // The flag prevents a second registration. Without a runtime nothing is registered and the
    // flag stays false, so a later enable tries again.
    if (!inSystem_ && OwnerRuntime() != nullptr) {
        OwnerRuntime()->GetService<AnimatorSystem>().Register(*this);
        inSystem_ = true;
    }
}

void Animator::OnDisable() {
    if (inSystem_ && OwnerRuntime() != nullptr) {
        // The system may be absent here. The flag is cleared in either case, so the next enable
        // registers again.
        if (AnimatorSystem* system = OwnerRuntime()->FindService<AnimatorSystem>(); system != nullptr) {
            system->Unregister(*this);
        }
        inSystem_ = false;
    }
    if (!keepAnimatorStateOnDisable) {
        // Drops running fades and parameter values, so the object starts from its default states
        // when it is enabled again.
        Bind();
    }
}

void Animator::Bind() {
    // Stored before the checks below, so an invalid controller also counts as bound and is not
    // built again by every call that compares the two pointers. The lists are then left empty,
    // which EnsureBound reports as false.
    bound_ = controller;
    parameters_.clear();
    parameterById_.clear();
    layers_.clear();
    if (!bound_) {
        return;
    }
    if (!bound_->IsBuilt()) {
        // Controllers made in code may not have been checked yet; a faulty one plays nothing.
        FieldReadContext context(bound_->Name().empty() ? std::string("AnimatorController") : bound_->Name());
        if (!bound_->Build(context)) {
            Log::Error("Animator '" + Name() + "': its controller is invalid and plays nothing");
            return;
        }
    }
    for (size_t i = 0; i < bound_->parameters.size(); ++i) {
        const AnimatorParameter& data = bound_->parameters[i];
        Parameter parameter;
        parameter.type = data.type;
        parameter.floatValue = data.defaultFloat;
        parameter.intValue = data.defaultInt;
        // A trigger starts unset even when its data carries a default of true.
        parameter.boolValue = data.type == AnimatorParameterType::Bool && data.defaultBool;
        // The order must stay that of the controller's own list, because conditions and speed
        // parameters refer to these entries by index.
        parameters_.push_back(parameter);
        // If two names give the same id, emplace keeps the first entry, and the later one cannot
        // be reached by id.
        parameterById_.emplace(StringToHash(data.name), static_cast<int>(i));
    }
    for (const AnimatorController::Layer& layer : bound_->BuiltLayers()) {
        LayerState state;
        state.state = layer.defaultState;
        layers_.push_back(state);
    }
}

bool Animator::EnsureBound() {
    // The controller field is public and can be assigned without SetController; comparing pointers
    // catches that.
    if (controller != bound_) {
        Bind();
    }
    if (!bound_) {
        WarnNoController();
        return false;
    }
    // A controller that failed its check has no layers. Callers may index layers_ and bound_ only
    // after a true result.
    return !layers_.empty();
}

void Animator::WarnNoController() const {
    // One warning per animator is enough; repeated calls without a controller would otherwise fill
    // the log.
    if (!warnedNoController_) {
        warnedNoController_ = true;
        Log::Warning("Animator '" + Name() + "' has no controller");
    }
}

// --- parameters ---------------------------------------------------------------------------------

Animator::Parameter* Animator::FindParameter(int id, AnimatorParameterType type,
                                             std::string_view nameForLog) {
    // as_const selects the const overload, which does the work; without it this function would
    // call itself. Casting the const away again is allowed because this object is not const here.
    return const_cast<Parameter*>(std::as_const(*this).FindParameter(id, type, nameForLog));
}

const Animator::Parameter* Animator::FindParameter(int id, AnimatorParameterType type,
                                                   std::string_view nameForLog) const {
    // Queries must see a swapped controller too, so even this const path binds.
    if (controller != bound_) {
        const_cast<Animator*>(this)->Bind();
    }
    if (!bound_) {
        WarnNoController();
        return nullptr;
    }
    auto found = parameterById_.find(id);
    const std::string name = nameForLog.empty() ? IdText(id) : std::string(nameForLog);
    if (found == parameterById_.end()) {
        Log::Warning("Animator '" + Name() + "': parameter '" + name + "' does not exist");
        return nullptr;
    }
    // The pointer returned leads into parameters_ and is valid only until the next bind.
    const Parameter& parameter = parameters_[found->second];
    // A wrong type is refused like an unknown name: setters then do nothing and getters return
    // false or 0.
    if (parameter.type != type) {
        Log::Warning("Animator '" + Name() + "': parameter '" + name + "' is not a " +
                     std::string(EnumName(type)));
        return nullptr;
    }
    return &parameter;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Trigger, name)) {
        // A trigger shares boolValue with Bool parameters. It stays set until a transition that
        // lists it starts, or until it is reset.
        p->boolValue = true;
    }
}
void Animator::SetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Trigger, {})) {
        p->boolValue = true;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Trigger, name)) {
        p->boolValue = false;
    }
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Trigger, {})) {
        p->boolValue = false;
    }
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Bool, name)) {
        p->boolValue = value;
    }
}
void Animator::SetBool(int id, bool value) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Bool, {})) {
        p->boolValue = value;
    }
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Bool, name);
    return p != nullptr && p->boolValue;
}
bool Animator::GetBool(int id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Bool, {});
    return p != nullptr && p->boolValue;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Float, name)) {
        p->floatValue = value;
    }
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Float, {})) {
        p->floatValue = value;
    }
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Float, name);
    return p != nullptr ? p->floatValue : 0.0f;
}
float Animator::GetFloat(int id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Float, {});
    return p != nullptr ? p->floatValue : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Int, name)) {
        p->intValue = value;
    }
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Int, {})) {
        p->intValue = value;
    }
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Int, name);
    return p != nullptr ? p->intValue : 0;
}
int Animator::GetInteger(int id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Int, {});
    return p != nullptr ? p->intValue : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    if (controller != bound_) {
        const_cast<Animator*>(this)->Bind();
    }
    // Unlike the getters this logs nothing and ignores the type, so it suits a check for optional
    // parameters.
    return parameterById_.count(StringToHash(name)) > 0;
}

// --- states ---------------------------------------------------------------------------------------

int Animator::LayerCount() const {
    return static_cast<int>(layers_.size());
}

int Animator::ResolveLayer(int stateHash, int layer, std::string_view nameForLog) const {
    // A layer of 0 or more is the only one tried. A negative layer searches from 0 upwards and the
    // first match wins: a state found on layers 1 and 2 resolves to 1.
    if (layer >= 0) {
        if (layer < LayerCount() && bound_->FindState(layer, stateHash) >= 0) {
            return layer;
        }
    } else {
        for (int i = 0; i < LayerCount(); ++i) {
            if (bound_->FindState(i, stateHash) >= 0) {
                return i;
            }
        }
    }
    const std::string name = nameForLog.empty() ? IdText(stateHash) : std::string(nameForLog);
    Log::Warning("Animator '" + Name() + "': state '" + name + "' could not be found");
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // Must come before ResolveLayer, which reads the bound controller and its layers.
    if (!EnsureBound()) {
        return;
    }
    const int hash = StringToHash(stateName);
    const int resolved = ResolveLayer(hash, layer, stateName);
    if (resolved >= 0) {
        PlayResolved(resolved, bound_->FindState(resolved, hash), normalizedTime);
    }
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!EnsureBound()) {
        return;
    }
    const int resolved = ResolveLayer(stateHash, layer, {});
    if (resolved >= 0) {
        PlayResolved(resolved, bound_->FindState(resolved, stateHash), normalizedTime);
    }
}

void Animator::CrossFade(std::string_view stateName, float durationSec, int layer, float normalizedTime) {
    if (!EnsureBound()) {
        return;
    }
    const int hash = StringToHash(stateName);
    const int resolved = ResolveLayer(hash, layer, stateName);
    if (resolved >= 0) {
        CrossFadeResolved(resolved, bound_->FindState(resolved, hash), durationSec, normalizedTime);
    }
}

void Animator::CrossFade(int stateHash, float durationSec, int layer, float normalizedTime) {
    if (!EnsureBound()) {
        return;
    }
    const int resolved = ResolveLayer(stateHash, layer, {});
    if (resolved >= 0) {
        CrossFadeResolved(resolved, bound_->FindState(resolved, stateHash), durationSec, normalizedTime);
    }
}

void Animator::PlayResolved(int layer, int state, float normalizedTime) {
    LayerState& l = layers_[layer];
    // Play ends a running fade by dropping its target; the current state is then kept or replaced
    // below.
    l.next = -1;
    if (normalizedTime == kKeepTime) {
        // With kKeepTime a state that already plays runs on undisturbed, so repeated calls do not
        // restart it. Another state starts from zero.
        if (l.state != state) {
            l.state = state;
            l.timeSec = 0.0;
            l.fresh = true;
        }
        return;
    }
    l.state = state;
    // The start is given in lengths of the state: 0.25 of a 2 s state starts at 0.5 s. Zero,
    // negative, infinite and NaN values start at the beginning.
    l.timeSec = std::isfinite(normalizedTime) && normalizedTime > 0.0f
                    ? normalizedTime * StateLength(layer, state)
                    : 0.0;
    // Fresh makes the next advance include an event that lies exactly on the start time.
    l.fresh = true;
}

void Animator::CrossFadeResolved(int layer, int state, float durationSec, float normalizedTime) {
    // Written as a negation so that NaN, too, takes the immediate path.
    if (!(durationSec > 0.0f)) {
        // A fade restarts its target, so kKeepTime becomes 0 here; passed on unchanged, it would
        // let a state that already plays run on.
        PlayResolved(layer, state, normalizedTime == kKeepTime ? 0.0f : normalizedTime);
        return;
    }
    LayerState& l = layers_[layer];
    if (l.next >= 0) {
        // A fade already running ends at once; the new one starts from its target.
        l.state = l.next;
        l.timeSec = l.nextTimeSec;
        l.fresh = l.nextFresh;
    }
    // The target may be the current state itself. Both slots have their own clock, so the state
    // then fades into a new run of itself.
    l.next = state;
    l.nextTimeSec = std::isfinite(normalizedTime) && normalizedTime > 0.0f
                        ? normalizedTime * StateLength(layer, state)
                        : 0.0;
    l.nextFresh = true;
    l.fadeSec = durationSec;
    l.fadeElapsedSec = 0.0;
}

double Animator::StateLength(int layer, int state) const {
    // Normalized times are divided by this length, so the controller's data has to keep it above
    // zero.
    return bound_->layers[layer].states[state].length;
}

double Animator::StateSpeed(int layer, int state) const {
    const AnimatorStateData& data = bound_->layers[layer].states[state];
    double factor = data.speed;
    const int speedParameter = bound_->BuiltLayers()[layer].states[state].speedParameter;
    // A negative index means the state has no speed parameter. Otherwise the two multiply: a state
    // speed of 2 with a parameter of 0.5 plays at 1. The animator's own speed is not included;
    // Info and Advance multiply it in.
    if (speedParameter >= 0) {
        factor *= parameters_[speedParameter].floatValue;
    }
    return factor;
}

AnimatorStateInfo Animator::Info(int layer, int state, double timeSec) const {
    AnimatorStateInfo info;
    if (!bound_ || layer < 0 || layer >= LayerCount() || state < 0) {
        return info;
    }
    const AnimatorController::State& built = bound_->BuiltLayers()[layer].states[state];
    const AnimatorStateData& data = bound_->layers[layer].states[state];
    info.shortNameHash = built.nameHash;
    info.fullPathHash = built.fullPathHash;
    info.tagHash = built.tagHash;
    info.length = data.length;
    // Whole loops stay in the value: 5 s into a 2 s state gives 2.5.
    info.normalizedTime = static_cast<float>(timeSec / data.length);
    // This is the plain product and can be negative, whereas Advance treats negative speeds as
    // zero.
    info.speed = static_cast<float>(speed * StateSpeed(layer, state));
    info.loop = data.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (controller != bound_) {
        const_cast<Animator*>(this)->Bind();
    }
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    return Info(layer, layers_[layer].state, layers_[layer].timeSec);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount() || layers_[layer].next < 0) {
        return {};
    }
    return Info(layer, layers_[layer].next, layers_[layer].nextTimeSec);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[layer].next >= 0;
}

bool Animator::HasState(int layer, int stateHash) const {
    if (controller != bound_) {
        const_cast<Animator*>(this)->Bind();
    }
    // The layer is checked before the lookup, so any number may be passed, and nothing is logged
    // for a state that is not there.
    return bound_ && layer >= 0 && layer < LayerCount() && bound_->FindState(layer, stateHash) >= 0;
}

// --- update ---------------------------------------------------------------------------------------

void Animator::AdvanceState(int layer, int state, double& timeSec, bool& fresh, double deltaSec,
                            std::vector<PendingEvent>& events) const {
    // A step of zero changes nothing, not even the fresh flag, so an event at the start of a state
    // is still delivered once time moves on.
    if (!(deltaSec > 0.0)) {
        return;
    }
    const AnimatorStateData& data = bound_->layers[layer].states[state];
    const std::vector<int>& order = bound_->BuiltLayers()[layer].states[state].eventOrder;
    const double length = data.length;
    const double from = timeSec;
    const double to = timeSec + deltaSec;
    const bool includeFrom = fresh;
    // The clock moves before the early returns, because states without events need it for
    // transitions as well.
    timeSec = to;
    fresh = false;
    if (order.empty()) {
        return;
    }
    // The window leaves out its start and includes its end, so an event on the border of two
    // updates is delivered once. With steps from 0 to 0.1 and 0.1 to 0.2, an event at 0.1 belongs
    // to the first step. A fresh state includes the start too, or an event at 0 would be lost.
    auto inWindow = [&](double at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    // The clock of a state that does not loop runs on past its length, so its events are passed
    // once and do not come back.
    if (!data.loop) {
        for (int index : order) {
            if (inWindow(data.events[index].time)) {
                events.push_back({layer, state, index});
            }
        }
        return;
    }
    // Each loop repeats the events at its own offset. For a length of 1 s and a step from 0.9 to
    // 2.1, loops 0 to 2 are tried: an event at 0.5 is delivered once, at 1.5, and an event at 0
    // twice, at 1 and at 2.
    const int firstLoop = static_cast<int>(std::floor(from / length));
    int lastLoop = static_cast<int>(std::floor(to / length));
    if (lastLoop - firstLoop > kMaxLoopsPerUpdate) {
        // Only events are dropped by the cap; the clock has already moved by the full step.
        lastLoop = firstLoop + kMaxLoopsPerUpdate;
    }
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (int index : order) {
            if (inWindow(loop * length + data.events[index].time)) {
                events.push_back({layer, state, index});
            }
        }
    }
}

bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    // All conditions must hold. An empty list holds too, which leaves the decision to the exit
    // time alone.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const Parameter& p = parameters_[condition.parameter];
        const bool isFloat = p.type == AnimatorParameterType::Float;
        const double value = isFloat ? p.floatValue : p.intValue;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                // Serves Bool parameters and triggers alike, since both live in boolValue.
                holds = p.boolValue;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !p.boolValue;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is stored as a floating-point number and rounded for integer
                // comparison: 2.6 compares as 3.
                holds = p.intValue == static_cast<int>(std::lround(condition.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                holds = p.intValue != static_cast<int>(std::lround(condition.threshold));
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::StartTransition(int layer, const AnimatorController::Transition& transition) {
    // Triggers are used up only when a transition really starts. One whose other conditions fail
    // leaves its trigger set for a later update.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        Parameter& p = parameters_[condition.parameter];
        if (p.type == AnimatorParameterType::Trigger) {
            p.boolValue = false;
        }
    }
    LayerState& l = layers_[layer];
    // Without a duration the layer switches at once. The new state starts at 0 and gets its first
    // time in the next update, not the rest of this one.
    if (transition.durationSec <= 0.0f) {
        l.state = transition.to;
        l.timeSec = 0.0;
        l.fresh = true;
        return;
    }
    l.next = transition.to;
    l.nextTimeSec = 0.0;
    l.nextFresh = true;
    l.fadeSec = transition.durationSec;
    l.fadeElapsedSec = 0.0;
}

void Animator::EvaluateTransitions(int layer, double fromNormalized) {
    LayerState& l = layers_[layer];
    const AnimatorController::Layer& built = bound_->BuiltLayers()[layer];
    const AnimatorStateData& data = bound_->layers[layer].states[l.state];
    const double normalized = l.timeSec / data.length;
    auto exitReached = [&](const AnimatorController::Transition& t) {
        // Without an exit time the conditions alone decide.
        if (!t.hasExitTime) {
            return true;
        }
        if (data.loop && t.exitTime < 1.0f) {
            // Passed the exit point of some loop during the last update.
            return std::floor(normalized - t.exitTime) > std::floor(fromNormalized - t.exitTime);
        }
        // Used for states that do not loop and for exit times of a whole loop or more. Once
        // reached it stays reached, so the conditions may come true at any later update.
        return normalized >= t.exitTime;
    };
    // Transitions from any state go before the current state's own, and within each list the first
    // match wins. At most one starts per layer and update.
    for (int index : built.anyStateTransitions) {
        const AnimatorController::Transition& t = built.transitions[index];
        // Without this check a transition whose conditions stay true would restart its own target
        // over and over.
        if (t.to == l.state && !t.canTransitionToSelf) {
            continue;
        }
        if (exitReached(t) && ConditionsHold(t)) {
            StartTransition(layer, t);
            return;
        }
    }
    for (int index : built.states[l.state].transitions) {
        const AnimatorController::Transition& t = built.transitions[index];
        if (exitReached(t) && ConditionsHold(t)) {
            StartTransition(layer, t);
            return;
        }
    }
}

void Animator::Advance(float deltaSec) {
    if (!EnsureBound()) {
        return;
    }
    // Held for the whole update: a handler may swap the controller while its events are delivered.
    const std::shared_ptr<AnimatorController> playing = bound_;
    // Negative steps and negative speeds count as zero, so clocks never run backwards.
    const double dt = deltaSec > 0.0f ? static_cast<double>(deltaSec) * std::max(0.0f, speed) : 0.0;
    // Shared by all layers, so every layer has finished its step before the first handler runs.
    std::vector<PendingEvent> events;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        LayerState& l = layers_[layer];
        // Taken before the clock moves: EvaluateTransitions needs both ends of the step to see
        // whether an exit point was passed.
        const double fromNormalized = l.timeSec / StateLength(layer, l.state);
        AdvanceState(layer, l.state, l.timeSec, l.fresh, dt * std::max(0.0, StateSpeed(layer, l.state)),
                     events);
        // During a fade both states advance, each at its own speed, and both deliver events.
        if (l.next >= 0) {
            AdvanceState(layer, l.next, l.nextTimeSec, l.nextFresh,
                         dt * std::max(0.0, StateSpeed(layer, l.next)), events);
            // The fade follows the animator's speed but not the speeds of the two states.
            l.fadeElapsedSec += dt;
            if (l.fadeElapsedSec >= l.fadeSec) {
                // The target takes over together with its clock, so it goes on from where the fade
                // brought it.
                l.state = l.next;
                l.timeSec = l.nextTimeSec;
                l.fresh = l.nextFresh;
                l.next = -1;
            }
            // No transition is looked for during a fade, nor in the update that ends it; triggers
            // set meanwhile stay set for the next update.
            continue;
        }
        // A paused animator starts no transitions and uses up no triggers.
        if (dt > 0.0) {
            EvaluateTransitions(layer, fromNormalized);
        }
    }
    if (!events.empty()) {
        Dispatch(playing, events);
    }
}

void Animator::Dispatch(const std::shared_ptr<AnimatorController>& playing,
                        const std::vector<PendingEvent>& events) {
    // A handler may destroy this animator. The handle shows that, where the plain this pointer
    // would not.
    Handle<Animator> self(this);
    for (const PendingEvent& pending : events) {
        // Checked before each event: once a handler has deactivated the object, the remaining
        // events are dropped.
        if (!self || !gameObject().ActiveInHierarchy()) {
            return;
        }
        // The indices belong to the controller that raised the events, so they are looked up there
        // and not in bound_, which a handler may have replaced. It also keeps alive the strings
        // that the event's views point to.
        const AnimatorStateData& state = playing->layers[pending.layer].states[pending.state];
        const AnimationEventData& data = state.events[pending.event];
        AnimationEvent event;
        event.functionName = data.functionName;
        event.floatParameter = data.floatParameter;
        event.intParameter = data.intParameter;
        event.stringParameter = data.stringParameter;
        event.stateName = state.name;
        event.time = data.time;
        event.animator = this;
        bool handled = false;
        // Handles: a handler may destroy the other components of the object.
        std::vector<Handle<Component>> components;
        // The list is taken anew for each event, so components added by an earlier event's handler
        // receive the later ones.
        for (Component* component : gameObject().Components()) {
            components.emplace_back(component);
        }
        for (const Handle<Component>& component : components) {
            // The receiver is a mixin unrelated to Component, so only a dynamic cast can find it.
            // A null pointer stays null and is skipped.
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.Get());
            if (receiver == nullptr || !receiver->HandlesAnimationEvent(data.functionName)) {
                continue;
            }
            // Set before the call, so a handler that throws still counts as a receiver.
            handled = true;
            // An exception ends only this receiver's call; the other receivers and later events
            // still get their turn.
            try {
                receiver->ReceiveAnimationEvent(event);
            } catch (const std::exception& e) {
                Log::Exception("AnimationEvent '" + data.functionName + "' threw: " + e.what());
            } catch (...) {
                Log::Exception("AnimationEvent '" + data.functionName + "' threw an unknown exception");
            }
            // Must come straight after the call, before the loop or the error below uses a member
            // of an animator that is gone.
            if (!self) {
                return;
            }
        }
        if (!handled) {
            Log::Error("AnimationEvent '" + data.functionName + "' on state '" + state.name + "' of '" +
                       Name() + "' has no receiver");
        }
    }
}

}  // namespace Engine
