#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/EnumTraits.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

template <>
struct EnumTraits<AnimatorParameterType> {
    static constexpr EnumEntry<AnimatorParameterType> kEntries[] = {
        {AnimatorParameterType::Float, "Float"},
        {AnimatorParameterType::Int, "Int"},
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Trigger, "Trigger"},
    };
};

// If / IfNot test bools and triggers; Greater / Less test floats and ints; Equals / NotEqual test ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumTraits<AnimatorConditionMode> {
    static constexpr EnumEntry<AnimatorConditionMode> kEntries[] = {
        {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"},
    };
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static void DescribeFields(FieldTableBuilder<AnimatorParameter>& t);
};

// One point of a state's event timeline: at `time` seconds into the state's clip, the handler registered
// under `functionName` on the animator's object runs (with the argument its signature takes).
struct AnimationEventData {
    float time = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;

    static void DescribeFields(FieldTableBuilder<AnimationEventData>& t);
};

struct AnimatorStateData {
    std::string name;
    std::string tag;
    float length = 1.0f;  // clip length in seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    // Optional float parameter that multiplies the state's speed (e.g. "Speed").
    std::string speedParameter;
    std::vector<AnimationEventData> events;

    static void DescribeFields(FieldTableBuilder<AnimatorStateData>& t);
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    static void DescribeFields(FieldTableBuilder<AnimatorCondition>& t);
};

// A transition from a state (or from any state: from = "AnyState") to a state. It fires when every condition
// holds and, with an exit time, once the source state's normalized time has reached `exitTime` (for a looping
// source and exitTime below 1: when a loop passes that point). `duration` is the cross-fade in seconds.
struct AnimatorTransitionData {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    // Only for AnyState transitions: may it restart the state that is playing?
    bool canTransitionToSelf = true;

    static void DescribeFields(FieldTableBuilder<AnimatorTransitionData>& t);
};

struct AnimatorLayerData {
    std::string name = "Base Layer";
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransitionData> transitions;

    static void DescribeFields(FieldTableBuilder<AnimatorLayerData>& t);
};

// A data-driven animation state machine, loaded from assets/Animators/<Name>.json:
//
//   { "type": "AnimatorController", "fields": {
//       "parameters": [ { "name": "Walk", "type": "Trigger" }, { "name": "Speed", "type": "Float",
//       "defaultFloat": 1 } ], "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//           "states": [ { "name": "Idle", "length": 1.0, "loop": true },
//                       { "name": "Walk", "length": 0.8, "loop": true, "tag": "Moving",
//                         "events": [ { "time": 0.4, "functionName": "OnStep", "floatParameter": 1.0 } ] } ],
//           "transitions": [ { "from": "AnyState", "to": "Walk",
//                              "conditions": [ { "parameter": "Walk", "mode": "If" } ], "duration": 0.1 } ] }
//                              ] } }
//
// Reading checks the graph (unique names, known states and parameters, conditions that fit the parameter's
// type) and resolves the names to indices; a bad graph fails the load with the JSON path of the fault.
class AnimatorController : public Asset {
    ENGINE_ASSET(AnimatorController)

public:
    static constexpr std::string_view kAnyState = "AnyState";
    static constexpr int kAny = -1;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerData> layers;

    static void DescribeFields(FieldTableBuilder<AnimatorController>& t);

    // The id of a state, tag or parameter name (FNV-1a, 32 bits); stable across runs.
    static int StringToHash(std::string_view name);

    bool ReadDocument(const nlohmann::json& document, FieldReadContext& context) override;

    // Checks the graph and resolves names; call it after filling the fields in code. False on a fault
    // (reported to `context`); the controller is then unusable (IsBuilt() false).
    bool Build(FieldReadContext& context);
    bool IsBuilt() const { return built_; }

    // Resolved graph, valid once built.
    struct Condition {
        int parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = kAny;
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float durationSec = 0.0f;
        bool canTransitionToSelf = true;
    };
    struct State {
        int nameHash = 0;
        int fullPathHash = 0;
        int tagHash = 0;
        int speedParameter = -1;
        // Indices of the state's events ordered by time (file order among equal times).
        std::vector<int> eventOrder;
        // Transitions leaving this state, in file order.
        std::vector<int> transitions;
    };
    struct Layer {
        int nameHash = 0;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::vector<int> anyStateTransitions;
    };
    const std::vector<Layer>& BuiltLayers() const { return builtLayers_; }

    int FindParameter(std::string_view name) const;
    int FindParameter(int nameHash) const;
    // State index in a layer by short name or "Layer.State" path (hash of either), or -1.
    int FindState(int layer, int hash) const;

private:
    bool built_ = false;
    std::vector<Layer> builtLayers_;
};

}  // namespace Engine
