/*
 * Feeds small JSON documents to AnimatorController::ReadDocument and checks either the graph it
 * builds or the error it collects. Document wraps the fragments of each test in a one-layer
 * controller, so a test spells out only the states, transitions and parameters it is about. The
 * FieldReadContext supplies the file name and gathers the errors, whose text leads with that name
 * and the JSON path of the fault.
 */
#include "engine/animation/AnimatorController.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldReadContext.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// A one-layer controller around the given states / transitions / parameters (JSON fragments).
nlohmann::json Document(const std::string& parameters, const std::string& states,
                        const std::string& transitions) {
    // Each fragment lands between square brackets, so callers pass comma-separated objects without
    // the brackets. Malformed text makes parse throw, which fails the test before the controller
    // is reached.
    return nlohmann::json::parse(R"({ "type": "AnimatorController", "fields": { "parameters": [)" +
                                 parameters + R"(], "layers": [ { "name": "Base Layer", "states": [)" +
                                 states + R"(], "transitions": [)" + transitions + "] } ] } }");
}

const char* kStates = R"({ "name": "Idle", "length": 1, "loop": true },
                         { "name": "Walk", "length": 0.5, "loop": true, "tag": "Moving" })";

TEST(AnimatorControllerTest, ReadsAndResolvesTheGraph) {
    AnimatorController controller;
    FieldReadContext context("Animators/Hero.json");
    const auto document =
        Document(R"({ "name": "Walk", "type": "Trigger" }, { "name": "Speed", "type": "Float" })", kStates,
                 R"({ "from": "AnyState", "to": "Walk", "conditions": [ { "parameter": "Walk" } ] },
                                      { "from": "Walk", "to": "Idle", "hasExitTime": true, "exitTime": 0.9 })");
    ASSERT_TRUE(controller.ReadDocument(document, context))
        << (context.Errors().empty() ? "" : context.Errors()[0]);
    ASSERT_TRUE(controller.IsBuilt());
    const auto& layer = controller.BuiltLayers().at(0);
    // The document names no default state, and the first one is taken.
    EXPECT_EQ(layer.defaultState, 0);
    // Transitions are referred to by their position in the document: 0 is AnyState to Walk, 1 is
    // Walk to Idle, and states[1] is Walk.
    EXPECT_EQ(layer.anyStateTransitions, std::vector<int>{0});
    EXPECT_EQ(layer.states[1].transitions, std::vector<int>{1});
    // A state is found by the hash of its short name or of "layer.state"; an unknown name gives
    // -1.
    EXPECT_EQ(controller.FindState(0, AnimatorController::StringToHash("Walk")), 1);
    EXPECT_EQ(controller.FindState(0, AnimatorController::StringToHash("Base Layer.Walk")), 1);
    EXPECT_EQ(controller.FindState(0, AnimatorController::StringToHash("Run")), -1);
    EXPECT_EQ(controller.FindParameter("Speed"), 1);
}

TEST(AnimatorControllerTest, FaultyGraphsNameTheJsonPathOfTheFault) {
    struct Case {
        const char* what;
        std::string parameters;
        std::string states;
        std::string transitions;
        std::string error;
    };
    const std::string trigger = R"({ "name": "Walk", "type": "Trigger" })";
    // Each case carries one fault, since only the first collected error is compared. The late
    // event, for example, sits at 1.5 in a state of length 1.
    const Case cases[] = {
        {"unknown target", trigger, kStates,
         R"({ "from": "Idle", "to": "Run", "conditions": [ { "parameter": "Walk" } ] })",
         "$.fields.layers[0].transitions[0].to: unknown state 'Run'"},
        {"duplicate state", "", R"({ "name": "Idle" }, { "name": "Idle" })", "",
         "$.fields.layers[0].states[1].name: duplicate state 'Idle'"},
        {"trigger compared", trigger, kStates,
         R"({ "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Walk", "mode": "Greater" } ] })",
         "$.fields.layers[0].transitions[0].conditions[0].mode: Greater cannot test the Trigger parameter "
         "'Walk'"},
        {"unknown parameter", "", kStates,
         R"({ "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Run" } ] })",
         "$.fields.layers[0].transitions[0].conditions[0].parameter: unknown parameter 'Run'"},
        {"always firing", "", kStates, R"({ "from": "Idle", "to": "Walk" })",
         "$.fields.layers[0].transitions[0]: a transition needs conditions or an exit time"},
        {"event past the end", "",
         R"({ "name": "Idle", "length": 1, "events": [ { "time": 1.5, "functionName": "F" } ] })", "",
         "$.fields.layers[0].states[0].events[0].time: event time must lie within the state's length"},
        {"empty clip", "", R"({ "name": "Idle", "length": 0 })", "",
         "$.fields.layers[0].states[0].length: length must be positive"},
        {"no states", "", "", "", "$.fields.layers[0].states: a layer needs at least one state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimatorController controller;
        FieldReadContext context("Hero.json");
        // Errors are still collected with logging off, as the checks below show.
        context.SetLogging(false);
        EXPECT_FALSE(controller.ReadDocument(Document(c.parameters, c.states, c.transitions), context));
        EXPECT_FALSE(controller.IsBuilt());
        ASSERT_FALSE(context.Errors().empty());
        // The whole text is compared, so a change of wording or of the path format in the reader
        // must be made here too.
        EXPECT_EQ(context.Errors()[0], "Hero.json: " + c.error);
    }
}

// The reader does not convert: the text "yes" in a bool field is an error, not true.
TEST(AnimatorControllerTest, WrongValueTypesFailTheRead) {
    AnimatorController controller;
    FieldReadContext context("Hero.json");
    context.SetLogging(false);
    EXPECT_FALSE(controller.ReadDocument(Document("", R"({ "name": "Idle", "loop": "yes" })", ""), context));
    ASSERT_FALSE(context.Errors().empty());
    EXPECT_EQ(context.Errors()[0], "Hero.json: $.fields.layers[0].states[0].loop: expected bool");
}

}  // namespace
}  // namespace Engine
