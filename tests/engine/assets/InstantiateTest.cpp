/*
 * Checks that Instantiate turns a parsed template or a live object into a separate tree whose
 * inner references point into the new copy. JSON text goes through Parse to a template, which is
 * where malformed input is refused, and Instantiate then builds the objects, connects their
 * references and wakes them. Marker and Spawner log their callbacks to one shared event list,
 * which makes the wake order visible. The fixture registers both component types and empties that
 * list before a test body runs.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace {

using Engine::FieldTableBuilder;
using Engine::GameObject;
using Engine::Handle;
using Engine::Instantiate;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::ObjectTemplate;
using Engine::Transform;
using Json = nlohmann::json;

// The list is a function-local static, so it outlives single tests and has to be emptied by the
// fixture. It is returned by reference, because callers both append to it and clear it.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Puts its label into the events it logs, so the order of callbacks can be traced to particular
// objects in the tree.
class Marker : public Engine::Behaviour {
    ENGINE_COMPONENT(Marker)
public:
    std::string label;
    static void DescribeFields(FieldTableBuilder<Marker>& t) { t.Field("label", &Marker::label); }

protected:
    void Awake() override { Events().push_back("Awake " + label); }
    void OnEnable() override { Events().push_back("OnEnable " + label); }
};

// Places a handle inside a record that itself sits in a list, so connecting references has to
// descend through both levels to find it.
struct Waypoint {
    Handle<Transform> point;
    float waitSec = 0.0f;
    static void DescribeFields(FieldTableBuilder<Waypoint>& t) {
        t.Field("point", &Waypoint::point);
        t.Field("waitSec", &Waypoint::waitSec);
    }
};

// Holds references in several shapes: to an object, to a component, in a list, and inside the
// records of a list. Each shape has to be pointed into the copy.
class Spawner : public Engine::Behaviour {
    ENGINE_COMPONENT(Spawner)
public:
    int32_t count = 0;
    Handle<GameObject> target;
    Handle<Marker> marker;
    std::vector<Handle<Transform>> points;
    std::vector<Waypoint> path;
    // Left out of DescribeFields on purpose of the checks below: it is filled by Awake, so its
    // value in a copy shows what that copy's own Awake could see.
    std::string seenInAwake;

    static void DescribeFields(FieldTableBuilder<Spawner>& t) {
        t.Field("count", &Spawner::count);
        t.Field("target", &Spawner::target);
        t.Field("marker", &Spawner::marker);
        t.Field("points", &Spawner::points);
        t.Field("path", &Spawner::path);
    }

protected:
    void Awake() override {
        // An empty handle tests false, so "none" is recorded instead of following a missing
        // marker.
        seenInAwake = marker ? marker->label : "none";
        Events().push_back("Awake Spawner");
    }
};

// Registered nowhere: a live copy goes without it.
class Unregistered : public Engine::Behaviour {
    ENGINE_COMPONENT(Unregistered)
};

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration has to precede Parse, which rejects a component type it does not know. It
        // runs again for each test, so registering the same type repeatedly must stay acceptable.
        Engine::ComponentRegistry::Register<Marker>();
        Engine::ComponentRegistry::Register<Spawner>();
        Events().clear();
    }

    // Gives null when the template is refused. "Test.json" becomes the prefix of the messages, and
    // "Squad" names a root that has no name of its own, which is why reference paths start with
    // "Squad/" and copies are called "Squad(Clone)". The text must be valid JSON, since
    // Json::parse throws on a syntax error.
    static std::shared_ptr<ObjectTemplate> Parse(const char* text) {
        return ObjectTemplate::FromDocument(Json::parse(text), "Test.json", nullptr, "Squad");
    }

    // As a fixture member it is constructed before SetUp and destroyed after the test, so objects
    // created in one test do not share a Runtime with the next.
    Engine::Runtime runtime_;
};

// References name an object by id ("leader", "b") or by path from the root ("Squad/Path/A"), and
// may point ahead to children that are described later. "Squad/Leader" names an object although
// the field wants a Marker, so the component is looked up on that object. Rotation is given in
// degrees.
constexpr const char* kSquad = R"({
  "type": "ObjectTemplate",
  "root": {
    "tag": "EnemyRoot", "layer": 8,
    "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
    "components": [{"type": "Spawner", "id": "spawner", "fields": {
        "count": 3, "target": "leader", "marker": "Squad/Leader",
        "points": ["Squad/Path/A", "b", null],
        "path": [{"point": "b", "waitSec": 1.5}]}}],
    "children": [
      {"id": "leader", "name": "Leader", "components": [{"type": "Marker", "id": "mark", "fields": {"label": "lead"}}]},
      {"name": "Path", "children": [{"name": "A"}, {"id": "b", "name": "B"}]},
      {"name": "Sleeper", "active": false, "components": [{"type": "Marker", "fields": {"label": "sleep"}}]},
      {"name": "Off", "components": [{"type": "Marker", "enabled": false, "fields": {"label": "off"}}]}
    ]
  }
})";

TEST_F(InstantiateTest, CopiesTheTreeWithReferencesIntoTheCopy) {
    auto squad = Parse(kSquad);
    ASSERT_NE(squad, nullptr);
    GameObject* first = Instantiate(*squad);
    // A second copy from the same template shows whether references stay within their own tree;
    // with one copy, a handle shared between copies would go unnoticed.
    GameObject* second = Instantiate(*squad);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Name(), "Squad(Clone)");
    EXPECT_EQ(first->Tag(), "EnemyRoot");
    EXPECT_EQ(first->Layer(), 8);
    EXPECT_EQ(first->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(first->transform().localScale(), glm::vec3(2, 2, 2));
    // Compared with a tolerance because the angle is converted to a rotation and back.
    EXPECT_NEAR(first->transform().localEulerAngles().y, 90.0f, 1e-3f);

    for (GameObject* copy : {first, second}) {
        auto* spawner = copy->GetComponent<Spawner>();
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(spawner->count, 3);
        Transform* leader = copy->transform().Find("Leader");
        ASSERT_NE(leader, nullptr);
        EXPECT_EQ(spawner->target.Get(), &leader->gameObject());
        EXPECT_EQ(spawner->marker.Get(), leader->gameObject().GetComponent<Marker>());
        ASSERT_EQ(spawner->points.size(), 3u);
        EXPECT_EQ(spawner->points[0].Get(), copy->transform().Find("Path/A"));
        EXPECT_EQ(spawner->points[1].Get(), copy->transform().Find("Path/B"));
        // The null entry keeps its place as an empty handle instead of being dropped, so the list
        // still has three elements.
        EXPECT_FALSE(spawner->points[2]);
        ASSERT_EQ(spawner->path.size(), 1u);
        EXPECT_EQ(spawner->path[0].point.Get(), copy->transform().Find("Path/B"));
        EXPECT_FLOAT_EQ(spawner->path[0].waitSec, 1.5f);
    }
    EXPECT_NE(first->GetComponent<Spawner>()->marker.Get(), second->GetComponent<Spawner>()->marker.Get());
}

TEST_F(InstantiateTest, AwakeRunsAfterTheWholeTreeIsBuilt) {
    auto squad = Parse(kSquad);
    ASSERT_NE(squad, nullptr);
    GameObject* copy = Instantiate(*squad);
    // The spawner (root, first) already sees the marker of a later child, with its label.
    EXPECT_EQ(copy->GetComponent<Spawner>()->seenInAwake, "lead");
    // Awake and OnEnable run as a pair for one behaviour before the next one wakes: "OnEnable
    // lead" comes ahead of "Awake off". Nothing is logged for "sleep", whose object is inactive.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake Spawner", "Awake lead", "OnEnable lead", "Awake off"}))
        << "inactive children stay asleep; a disabled behaviour wakes but is not enabled";
    Transform* sleeper = copy->transform().Find("Sleeper");
    ASSERT_NE(sleeper, nullptr);
    EXPECT_FALSE(sleeper->gameObject().ActiveSelf());
    EXPECT_FALSE(copy->transform().Find("Off")->gameObject().GetComponent<Marker>()->Enabled());
}

TEST_F(InstantiateTest, PlacesTheCopyUnderAParentAtAPose) {
    auto squad = Parse(kSquad);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().SetPosition({10, 0, 0});
    GameObject* local = Instantiate(*squad, &holder->transform());
    EXPECT_EQ(local->transform().parent(), &holder->transform());
    // With only a parent given, the template's position is kept as a local one. The holder sits at
    // x = 10, so in world space this copy is at (11, 2, 3).
    EXPECT_EQ(local->transform().localPosition(), glm::vec3(1, 2, 3));

    const glm::quat turn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    GameObject* posed = Instantiate(*squad, glm::vec3(0, 5, 0), turn, &holder->transform());
    EXPECT_EQ(posed->transform().parent(), &holder->transform());
    // A pose passed in is in world space even when there is a parent: the copy ends at (0, 5, 0),
    // not at (10, 5, 0) as it would if the holder's offset were added.
    EXPECT_NEAR(glm::length(posed->transform().position() - glm::vec3(0, 5, 0)), 0.0f, 1e-4f);
    // A quaternion and its negation describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(posed->transform().rotation(), turn)), 1.0f, 1e-5f);
}

TEST_F(InstantiateTest, InactiveTemplateRootStaysAsleep) {
    auto sleeping = Parse(R"({"root": {"active": false, "components": [{"type": "Marker", "fields": {"label": "x"}}]}})");
    ASSERT_NE(sleeping, nullptr);
    GameObject* copy = Instantiate(*sleeping);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(Events().empty());
    // Activation delivers the callbacks that were held back, Awake first and then OnEnable, just
    // as for a copy that starts active.
    copy->SetActive(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake x", "OnEnable x"}));
}

TEST_F(InstantiateTest, MalformedTemplatesNameTheFileAndPath) {
    struct Case {
        const char* text;
        const char* message;
    };
    // References are resolved while parsing, so a wrong id or path is reported here and not when a
    // copy is made. A duplicate id also names the place of its first use, and "root" together with
    // "roots" is refused because a template takes one or the other.
    const std::vector<Case> cases = {
        {R"({"root": {"components": [{"type": "Spawner", "fields": {"target": "nobody"}}]}})",
         "Test.json: $.root.components[0].fields.target: unknown reference \"nobody\""},
        {R"({"root": {"children": [{"components": [{"type": "Spawner", "fields": {"points": ["Squad/X"]}}]}]}})",
         "Test.json: $.root.children[0].components[0].fields.points[0]: unknown reference \"Squad/X\""},
        {R"({"root": {"components": [{"type": "Spawner", "fields": {"count": "many"}}]}})",
         "Test.json: $.root.components[0].fields.count: expected int32"},
        {R"({"root": {"components": [{"type": "Jetpack"}]}})",
         "Test.json: $.root.components[0].type: unknown component type \"Jetpack\""},
        {R"({"root": {"id": "a", "children": [{"id": "a"}]}})",
         "Test.json: $.root.children[0].id: duplicate id \"a\" (first used at $.root)"},
        {R"({"root": {"layer": 40}})", "Test.json: $.root.layer: layer 40 is outside 0..31"},
        {R"({"root": {"transform": {"position": [1, 2]}}})",
         "Test.json: $.root.transform.position: expected array of 3 numbers"},
        {R"({"root": {"children": {}}})", "Test.json: $.root.children: expected array"},
        {R"({"roots": [], "root": {}})",
         "Test.json: $: expected either \"root\" (one object) or \"roots\" (a list of objects)"},
    };
    for (const Case& c : cases) {
        // A capture per row keeps the text printed on failure to the messages of that row.
        LogCapture capture;
        EXPECT_EQ(Parse(c.text), nullptr) << c.text;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.message))
            << c.text << "\nlogged: " << (capture.Texts().empty() ? "" : capture.Texts().front());
    }
}

TEST_F(InstantiateTest, RefusesTreesNestedTooDeep) {
    std::string text = R"({"root": )";
    // Builds 300 nested objects around an innermost empty one, well past the limit of 256. Both
    // loops must run the same number of times: the brackets then balance, and the refusal comes
    // from the depth rule rather than from a JSON syntax error.
    for (int i = 0; i < 300; ++i) {
        text += R"({"children": [)";
    }
    text += "{}";
    for (int i = 0; i < 300; ++i) {
        text += "]}";
    }
    text += "}";
    LogCapture capture;
    EXPECT_EQ(Parse(text.c_str()), nullptr);
    // Only the end of the message is matched, which leaves out the path in front of it.
    EXPECT_TRUE(capture.ContainsFragment(": objects are nested deeper than 256 levels"));
}

TEST_F(InstantiateTest, ComponentReferenceToAnObjectWithoutThatComponentWarns) {
    // "Squad/Empty" does exist, so the template is accepted, unlike one with an unknown reference.
    // What is missing is the Marker on that object.
    auto loose = Parse(R"({"root": {"components": [{"type": "Spawner", "fields": {"marker": "Squad/Empty"}}],
                           "children": [{"name": "Empty"}]}})");
    ASSERT_NE(loose, nullptr);
    // Started after parsing, so the warning it finds was given while the copy was made.
    LogCapture capture;
    GameObject* copy = Instantiate(*loose);
    EXPECT_FALSE(copy->GetComponent<Spawner>()->marker);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Test.json: $.root.components[0].fields.marker: "
                                                    "\"Squad/Empty\" has no Marker; the reference reads as none"));
}

TEST_F(InstantiateTest, ClonesALiveObjectRemappingInnerReferences) {
    auto squad = Parse(kSquad);
    GameObject* original = Instantiate(*squad);
    GameObject* outside = GameObject::Create("Outside");
    auto* spawner = original->GetComponent<Spawner>();
    // Changed after the original was built, so the copy can only show 7 if it is taken from the
    // live component and not from the template, which says 3.
    spawner->count = 7;
    // Becomes points[3], after the three entries of the template, and is the one reference that
    // leads out of the tree being cloned.
    spawner->points.push_back(Handle<Transform>(&outside->transform()));
    original->AddComponent<Unregistered>();
    original->transform().SetPosition({4, 0, 0});
    Events().clear();

    LogCapture capture;
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // The suffix is added to the name the original has now, so copying a copy repeats it.
    EXPECT_EQ(copy->Name(), "Squad(Clone)(Clone)");
    EXPECT_EQ(copy->transform().position(), glm::vec3(4, 0, 0));
    auto* copied = copy->GetComponent<Spawner>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->count, 7);
    EXPECT_EQ(copied->target.Get(), &copy->transform().Find("Leader")->gameObject());
    EXPECT_EQ(copied->marker.Get(), copy->transform().Find("Leader")->gameObject().GetComponent<Marker>());
    EXPECT_EQ(copied->marker->label, "lead");
    EXPECT_EQ(copied->points[1].Get(), copy->transform().Find("Path/B"));
    EXPECT_EQ(copied->points[3].Get(), &outside->transform()) << "references outside the tree stay";
    EXPECT_EQ(copied->path[0].point.Get(), copy->transform().Find("Path/B"));
    // Awake saw the label through the remapped marker, so references and fields were in place
    // before the copy woke.
    EXPECT_EQ(copied->seenInAwake, "lead");
    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Instantiate: component type \"Unregistered\" on \"Squad(Clone)\" "
                                                    "is not registered; the copy goes without it"));
    EXPECT_FALSE(copy->transform().Find("Sleeper")->gameObject().ActiveSelf());
    EXPECT_FALSE(copy->transform().Find("Off")->gameObject().GetComponent<Marker>()->Enabled());
}

TEST_F(InstantiateTest, CloneInsideItsOwnTreeCopiesTheTreeOnce) {
    GameObject* original = GameObject::Create("Box");
    GameObject::Create("Lid", &original->transform());
    // The new parent is the object being cloned, so the copy becomes part of the tree it is made
    // from. The source has to be settled beforehand: the copy gets one child, the lid, while the
    // original ends with two, the lid and the copy.
    GameObject* copy = Instantiate(original, &original->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &original->transform());
    EXPECT_EQ(copy->transform().childCount(), 1);
    EXPECT_EQ(original->transform().childCount(), 2);
}

TEST_F(InstantiateTest, ComponentCopyReturnsTheCopysComponent) {
    GameObject* original = GameObject::Create("Tagged");
    auto* marker = original->AddComponent<Marker>();
    marker->label = "m";
    // Passing a component clones the whole object it sits on and returns the matching component of
    // the new object, which is why the owner's name gains the suffix.
    Marker* copy = Instantiate(marker);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, marker);
    EXPECT_EQ(copy->label, "m");
    EXPECT_EQ(copy->gameObject().Name(), "Tagged(Clone)");
}

TEST_F(InstantiateTest, NoneOrDestroyedOriginalsGiveNone) {
    LogCapture capture;
    // The cast picks the overload, since a bare nullptr would not say whether an object, a
    // component or a template is meant.
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(Instantiate(std::shared_ptr<ObjectTemplate>()), nullptr);
    GameObject* gone = GameObject::Create("Gone");
    Engine::DestroyImmediate(gone);
    EXPECT_EQ(Instantiate(static_cast<Marker*>(nullptr)), nullptr);
    // The object, template and component calls log one error apiece, so a missing original is
    // reported and not passed over silently.
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 3u);
}

}  // namespace
