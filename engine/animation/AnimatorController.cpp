/*
 * Turns the controller data read from an asset into the index-based tables that playback looks up,
 * and refuses data that doesn't hold together. Each DescribeFields ties member fields to their
 * asset names; ReadDocument lets the base class read the document, then runs Build over the
 * resulting parameters and layers. Build resolves names to indices, sorts events, groups
 * transitions by source state and reports problems at their place in the document. Its tables live
 * in builtLayers_, with built_ telling whether the last read succeeded. The lookups at the end
 * return an index, or -1 when nothing matches.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/FieldReadContext.h"

namespace Engine {
namespace {

// Initializing this constant is what calls RegisterAnimationTypes(), as part of static
// initialization; the comma operator then supplies true as the value. Nothing reads the constant,
// hence maybe_unused.
[[maybe_unused]] const bool kRegistered = (RegisterAnimationTypes(), true);

}  // namespace

// The quoted names are also spelled out in Build, which passes them to context.Key to locate an
// error. Renaming a field means changing both places, or errors point at a key that isn't in the
// table. The same holds for the other tables below.
void AnimatorParameter::DescribeFields(FieldTableBuilder<AnimatorParameter>& t) {
    t.Field("name", &AnimatorParameter::name);
    t.Field("type", &AnimatorParameter::type);
    t.Field("defaultFloat", &AnimatorParameter::defaultFloat);
    t.Field("defaultInt", &AnimatorParameter::defaultInt);
    t.Field("defaultBool", &AnimatorParameter::defaultBool);
}

void AnimationEventData::DescribeFields(FieldTableBuilder<AnimationEventData>& t) {
    t.Field("time", &AnimationEventData::time);
    t.Field("functionName", &AnimationEventData::functionName);
    t.Field("floatParameter", &AnimationEventData::floatParameter);
    t.Field("intParameter", &AnimationEventData::intParameter);
    t.Field("stringParameter", &AnimationEventData::stringParameter);
}

void AnimatorStateData::DescribeFields(FieldTableBuilder<AnimatorStateData>& t) {
    t.Field("name", &AnimatorStateData::name);
    t.Field("tag", &AnimatorStateData::tag);
    t.Field("length", &AnimatorStateData::length);
    t.Field("loop", &AnimatorStateData::loop);
    t.Field("speed", &AnimatorStateData::speed);
    t.Field("speedParameter", &AnimatorStateData::speedParameter);
    t.Field("events", &AnimatorStateData::events);
}

void AnimatorCondition::DescribeFields(FieldTableBuilder<AnimatorCondition>& t) {
    t.Field("parameter", &AnimatorCondition::parameter);
    t.Field("mode", &AnimatorCondition::mode);
    t.Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransitionData::DescribeFields(FieldTableBuilder<AnimatorTransitionData>& t) {
    t.Field("from", &AnimatorTransitionData::from);
    t.Field("to", &AnimatorTransitionData::to);
    t.Field("conditions", &AnimatorTransitionData::conditions);
    t.Field("hasExitTime", &AnimatorTransitionData::hasExitTime);
    t.Field("exitTime", &AnimatorTransitionData::exitTime);
    t.Field("duration", &AnimatorTransitionData::duration);
    t.Field("canTransitionToSelf", &AnimatorTransitionData::canTransitionToSelf);
}

void AnimatorLayerData::DescribeFields(FieldTableBuilder<AnimatorLayerData>& t) {
    t.Field("name", &AnimatorLayerData::name);
    t.Field("defaultState", &AnimatorLayerData::defaultState);
    t.Field("states", &AnimatorLayerData::states);
    t.Field("transitions", &AnimatorLayerData::transitions);
}

void AnimatorController::DescribeFields(FieldTableBuilder<AnimatorController>& t) {
    t.Field("parameters", &AnimatorController::parameters);
    t.Field("layers", &AnimatorController::layers);
}

// 32-bit FNV-1a over the bytes of the name, so case matters. The arithmetic is unsigned because it
// relies on wrapping; the final cast means ids can be negative: "a" hashes to 0xE40C292C, which
// becomes -468965076. A negative id is therefore not an error marker.
int AnimatorController::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // Plain char may be signed; without the cast, bytes above 127 would be sign-extended and
        // non-ASCII names would hash differently from platform to platform.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Build works on the members the base class fills, so it runs only once that step has succeeded.
bool AnimatorController::ReadDocument(const nlohmann::json& document, FieldReadContext& context) {
    if (!Asset::ReadDocument(document, context)) {
        built_ = false;
        return false;
    }
    return Build(context);
}

namespace {

// Decides which tests make sense for a parameter type, so that a condition that could not be
// evaluated is refused at load instead of during play.
bool ConditionFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    switch (type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Float:
            return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
        // Written as an exclusion: a mode added to the enum later is accepted for Int without a
        // change here, while the other types would refuse it.
        case AnimatorParameterType::Int:
            return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
    }
    return false;
}

}  // namespace

// Checks everything in one pass and keeps going after an error, so an asset's problems are
// reported together. Entries with errors still get a slot, which keeps indices equal to positions
// in the source arrays; the tables are thrown away at the end if anything was reported.
bool AnimatorController::Build(FieldReadContext& context) {
    built_ = false;
    builtLayers_.clear();
    // The context may already carry errors from elsewhere, so only the increase counts: 2 before
    // and 2 after is a success, 2 before and 3 after a failure.
    const int errorsBefore = context.ErrorCount();
    // The objects returned by Key and Index are kept in named locals so they last to the end of
    // their block; an unnamed temporary would be destroyed at the end of its own statement, before
    // the errors reported below it.
    auto fields = context.Key("fields");

    // Filled before the layers are looked at, because speed parameters and conditions both resolve
    // their names through it.
    std::unordered_map<std::string, int> parameterIndex;
    {
        auto scope = context.Key("parameters");
        for (size_t i = 0; i < parameters.size(); ++i) {
            auto item = context.Index(i);
            const AnimatorParameter& parameter = parameters[i];
            // An unnamed parameter is never indexed. For a duplicate, emplace keeps the existing
            // entry, so later references resolve to the first parameter of that name.
            if (parameter.name.empty()) {
                auto key = context.Key("name");
                context.Error("a parameter needs a name");
            } else if (!parameterIndex.emplace(parameter.name, static_cast<int>(i)).second) {
                auto key = context.Key("name");
                context.Error("duplicate parameter '" + parameter.name + "'");
            }
        }
    }

    if (layers.empty()) {
        auto scope = context.Key("layers");
        context.Error("a controller needs at least one layer");
    }
    std::unordered_set<std::string> layerNames;
    auto layersScope = context.Key("layers");
    for (size_t li = 0; li < layers.size(); ++li) {
        auto layerScope = context.Index(li);
        const AnimatorLayerData& data = layers[li];
        Layer layer;
        layer.nameHash = StringToHash(data.name);
        if (!layerNames.insert(data.name).second) {
            auto key = context.Key("name");
            context.Error("duplicate layer '" + data.name + "'");
        }

        // Made anew for each layer: two layers may both have an "Idle", and a transition can only
        // join states of its own layer.
        std::unordered_map<std::string, int> stateIndex;
        {
            auto statesScope = context.Key("states");
            if (data.states.empty()) {
                context.Error("a layer needs at least one state");
            }
            for (size_t si = 0; si < data.states.size(); ++si) {
                auto stateScope = context.Index(si);
                const AnimatorStateData& stateData = data.states[si];
                State state;
                state.nameHash = StringToHash(stateData.name);
                // For layer "Base" and state "Run" this hashes "Base.Run"; FindState accepts this
                // hash as well as the one of "Run" alone.
                state.fullPathHash = StringToHash(data.name + "." + stateData.name);
                state.tagHash = StringToHash(stateData.tag);
                // Neither kind of bad name enters stateIndex, so no transition or default state
                // can resolve to it.
                if (stateData.name.empty() || stateData.name == kAnyState) {
                    auto key = context.Key("name");
                    context.Error(stateData.name.empty() ? "a state needs a name"
                                                         : "'AnyState' is reserved for transitions");
                } else if (!stateIndex.emplace(stateData.name, static_cast<int>(si)).second) {
                    auto key = context.Key("name");
                    context.Error("duplicate state '" + stateData.name + "'");
                }
                // Negated rather than written as <= 0 so that NaN is refused too.
                if (!(stateData.length > 0.0f)) {
                    auto key = context.Key("length");
                    context.Error("length must be positive");
                }
                // Optional: an empty name leaves state.speedParameter at its initial value.
                // Otherwise the index into parameters is stored, not the name.
                if (!stateData.speedParameter.empty()) {
                    auto found = parameterIndex.find(stateData.speedParameter);
                    if (found == parameterIndex.end() ||
                        parameters[found->second].type != AnimatorParameterType::Float) {
                        auto key = context.Key("speedParameter");
                        context.Error("'" + stateData.speedParameter + "' is not a Float parameter");
                    } else {
                        state.speedParameter = found->second;
                    }
                }
                {
                    auto eventsScope = context.Key("events");
                    for (size_t ei = 0; ei < stateData.events.size(); ++ei) {
                        auto eventScope = context.Index(ei);
                        const AnimationEventData& event = stateData.events[ei];
                        if (event.functionName.empty()) {
                            auto key = context.Key("functionName");
                            context.Error("an event needs a functionName");
                        }
                        // Both ends are allowed: with length 2, an event at 0 or 2 passes and one
                        // at 2.1 is an error. The negated test also catches NaN.
                        if (!(event.time >= 0.0f) || event.time > stateData.length) {
                            auto key = context.Key("time");
                            context.Error("event time must lie within the state's length");
                        }
                    }
                }
                // Sorts indices instead of the events, so the source array keeps its file order.
                // Times 0.5, 0.2, 0.5 give the order 1, 0, 2.
                for (size_t ei = 0; ei < stateData.events.size(); ++ei) {
                    state.eventOrder.push_back(static_cast<int>(ei));
                }
                // The sort must be stable: events sharing a time stay in file order.
                std::stable_sort(state.eventOrder.begin(), state.eventOrder.end(),
                                 [&stateData](int a, int b) {
                                     return stateData.events[a].time < stateData.events[b].time;
                                 });
                // Pushed even after an error, since the indices in stateIndex are positions in
                // data.states and must be valid in layer.states as well.
                layer.states.push_back(std::move(state));
            }
        }

        // With no default named, the layer starts in its first state.
        if (data.defaultState.empty()) {
            layer.defaultState = 0;
        } else {
            auto found = stateIndex.find(data.defaultState);
            if (found == stateIndex.end()) {
                auto key = context.Key("defaultState");
                context.Error("unknown state '" + data.defaultState + "'");
            } else {
                layer.defaultState = found->second;
            }
        }

        auto transitionsScope = context.Key("transitions");
        for (size_t ti = 0; ti < data.transitions.size(); ++ti) {
            auto transitionScope = context.Index(ti);
            const AnimatorTransitionData& transitionData = data.transitions[ti];
            Transition transition;
            if (transitionData.from == kAnyState) {
                transition.from = kAny;
            } else {
                auto found = stateIndex.find(transitionData.from);
                if (found == stateIndex.end()) {
                    auto key = context.Key("from");
                    context.Error("unknown state '" + transitionData.from + "'");
                } else {
                    transition.from = found->second;
                }
            }
            // AnyState has no special case as a target; it is never in stateIndex, so it is
            // reported as unknown.
            auto to = stateIndex.find(transitionData.to);
            if (to == stateIndex.end()) {
                auto key = context.Key("to");
                context.Error("unknown state '" + transitionData.to + "'");
            } else {
                transition.to = to->second;
            }
            transition.hasExitTime = transitionData.hasExitTime;
            transition.exitTime = transitionData.exitTime;
            // Negative and NaN durations both fail the comparison and become 0.
            transition.durationSec = transitionData.duration > 0.0f ? transitionData.duration : 0.0f;
            transition.canTransitionToSelf = transitionData.canTransitionToSelf;
            // With neither, nothing would determine when the transition fires.
            if (transitionData.conditions.empty() && !transitionData.hasExitTime) {
                context.Error("a transition needs conditions or an exit time");
            }
            {
                auto conditionsScope = context.Key("conditions");
                for (size_t ci = 0; ci < transitionData.conditions.size(); ++ci) {
                    auto conditionScope = context.Index(ci);
                    const AnimatorCondition& conditionData = transitionData.conditions[ci];
                    auto found = parameterIndex.find(conditionData.parameter);
                    if (found == parameterIndex.end()) {
                        auto key = context.Key("parameter");
                        context.Error("unknown parameter '" + conditionData.parameter + "'");
                        // Dropping the condition leaves the transition looser than written, which
                        // is harmless only because the error already recorded discards the whole
                        // result.
                        continue;
                    }
                    const AnimatorParameterType type = parameters[found->second].type;
                    if (!ConditionFits(type, conditionData.mode)) {
                        auto key = context.Key("mode");
                        context.Error(std::string(EnumName(conditionData.mode)) + " cannot test the " +
                                      std::string(EnumName(type)) + " parameter '" + conditionData.parameter +
                                      "'");
                        continue;
                    }
                    transition.conditions.push_back(
                        {found->second, conditionData.mode, conditionData.threshold});
                }
            }
            // Taken before the push_back below, so it is the position the transition is about to
            // get. The lists store indices because pointers would dangle when the vector grows.
            const int index = static_cast<int>(layer.transitions.size());
            // Splits transitions by source while keeping file order within each list, the order in
            // which they are to be checked. One whose source was not found joins neither list.
            if (transition.from == kAny) {
                layer.anyStateTransitions.push_back(index);
            } else if (transition.from >= 0 && transition.from < static_cast<int>(layer.states.size())) {
                layer.states[transition.from].transitions.push_back(index);
            }
            layer.transitions.push_back(std::move(transition));
        }
        builtLayers_.push_back(std::move(layer));
    }

    // All or nothing: a controller with any error keeps no tables, so FindState then finds no
    // state in any layer.
    if (context.ErrorCount() > errorsBefore) {
        builtLayers_.clear();
        return false;
    }
    built_ = true;
    return true;
}

// Searches the source parameters rather than built tables, so it doesn't depend on Build having
// succeeded. The index returned is the same one that states and conditions store.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Rehashes names on every call until one matches; if two names share a hash, the earlier parameter
// wins.
int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (StringToHash(parameters[i].name) == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A layer of -1 is simply out of range here and yields -1; it does not mean "search all layers" as
// it does in Animator::Play.
int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(builtLayers_.size())) {
        return -1;
    }
    const std::vector<State>& states = builtLayers_[layer].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Engine
