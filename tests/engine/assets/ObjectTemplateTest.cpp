/*
 * Checks that object templates nested in other templates load and instantiate as one tree, with
 * references, overrides and additions landing on the right objects. The JSON constants nest Head
 * in Enemy and Enemy twice in Level; the fixture writes them to a sandbox folder, and the tests
 * load them through the engine's resources and compare handles by address. Two small behaviours
 * append lines to one shared list from their hooks, which shows both the hook order and what the
 * fields held at that moment. That list outlives a test, so it has to be cleared before a run
 * whose hooks are compared.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/SandboxFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::FieldTableBuilder;
using Engine::GameObject;
using Engine::Handle;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::ObjectTemplate;
using Engine::Transform;

std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

// Awake writes down the target's name, so a reference that is still unresolved at that point shows
// up as "none" in the recorded text.
class Tracer : public Engine::Behaviour {
    ENGINE_COMPONENT(Tracer)
public:
    std::string label;
    Handle<GameObject> target;
    static void DescribeFields(FieldTableBuilder<Tracer>& t) {
        t.Field("label", &Tracer::label);
        t.Field("target", &Tracer::target);
    }

protected:
    void Awake() override { Hooks().push_back("Awake " + label + " -> " + (target ? target->Name() : "none")); }
    void OnEnable() override { Hooks().push_back("OnEnable " + label); }
    void Start() override { Hooks().push_back("Start " + label); }
};

class Guard : public Engine::Behaviour {
    ENGINE_COMPONENT(Guard)
public:
    int32_t health = 0;
    Handle<GameObject> target;
    // Written in a file like an object reference, by id or path, and resolved to the Tracer on
    // that object: "eyes" in Enemy yields the Tracer of the nested Head.
    Handle<Tracer> tracer;
    // These strings are the keys a file may use under "fields", in a component and in an override
    // alike. A key that isn't described makes the load fail, as the "hp" case below shows.
    static void DescribeFields(FieldTableBuilder<Guard>& t) {
        t.Field("health", &Guard::health);
        t.Field("target", &Guard::target);
        t.Field("tracer", &Guard::tracer);
    }

protected:
    void Awake() override {
        Hooks().push_back("Awake guard " + std::to_string(health) + " -> " + (tracer ? tracer->label : "none"));
    }
    void Start() override { Hooks().push_back("Start guard " + std::to_string(health)); }
};

// Head: its reference names its own root. Enemy holds a Head two levels down and reaches into it by id and
// by a path through the instance.
constexpr const char* kHead = R"({"type": "ObjectTemplate", "root": {"id": "top",
    "components": [{"type": "Tracer", "fields": {"label": "head", "target": "top"}}],
    "children": [{"name": "Eye"}]}})";
// The root has no name of its own and takes the file's, which is why its path to the eye starts
// with "Enemy/". The id "eyes" sits on the nested instance but belongs to this file, whereas "top"
// belongs to Head.
constexpr const char* kEnemy = R"({"type": "ObjectTemplate", "root": {"id": "me",
    "components": [{"type": "Guard", "fields": {"health": 100, "target": "Enemy/Body/Head/Eye", "tracer": "eyes"}}],
    "children": [{"name": "Body", "children": [{"template": "Head", "id": "eyes"}]}]}})";
// Override paths start below the instance root and leave out its name, while references inside
// overrides follow this file's ids and paths. Level's own Guard sets no health and keeps 0, which
// tells it apart from Enemy_1 with 150 and Enemy_2 with 100.
constexpr const char* kLevel = R"({"type": "ObjectTemplate", "root": {"name": "Level",
    "components": [{"type": "Guard", "fields": {"target": "e1", "tracer": "Level/Enemies/Enemy_1/Body/Head"}}],
    "children": [{"name": "Enemies", "children": [
      {"template": "Enemy", "name": "Enemy_1", "id": "e1", "tag": "Foe", "layer": 9,
       "transform": {"position": [0, 0, 10]},
       "overrides": [{"path": "", "component": "Guard", "fields": {"health": 150}},
                     {"path": "Body/Head", "component": "Tracer", "fields": {"label": "boss", "target": "e1"}}],
       "components": [{"type": "Tracer", "fields": {"label": "extra", "target": "Level/Enemies/Enemy_2"}}],
       "children": [{"name": "Hat", "components": [{"type": "Tracer", "fields": {"label": "hat", "target": "e1"}}]}]},
      {"template": "Enemy", "name": "Enemy_2", "active": false}]}]}})";
// Level written out by hand.
constexpr const char* kInlineLevel = R"({"type": "ObjectTemplate", "root": {"name": "Level",
    "components": [{"type": "Guard", "fields": {"target": "e1", "tracer": "Level/Enemies/Enemy_1/Body/Head"}}],
    "children": [{"name": "Enemies", "children": [
      {"name": "Enemy_1", "id": "e1", "tag": "Foe", "layer": 9, "transform": {"position": [0, 0, 10]},
       "components": [{"type": "Guard", "fields": {"health": 150, "target": "Level/Enemies/Enemy_1/Body/Head/Eye",
                                                  "tracer": "Level/Enemies/Enemy_1/Body/Head"}},
                      {"type": "Tracer", "fields": {"label": "extra", "target": "Level/Enemies/Enemy_2"}}],
       "children": [{"name": "Body", "children": [{"name": "Head",
                        "components": [{"type": "Tracer", "fields": {"label": "boss", "target": "e1"}}],
                        "children": [{"name": "Eye"}]}]},
                    {"name": "Hat", "components": [{"type": "Tracer", "fields": {"label": "hat", "target": "e1"}}]}]},
      {"name": "Enemy_2", "active": false,
       "components": [{"type": "Guard", "fields": {"health": 100, "target": "Level/Enemies/Enemy_2/Body/Head/Eye",
                                                  "tracer": "Level/Enemies/Enemy_2/Body/Head"}}],
       "children": [{"name": "Body", "children": [{"name": "Head",
                        "components": [{"type": "Tracer", "fields": {"label": "head",
                                                                     "target": "Level/Enemies/Enemy_2/Body/Head"}}],
                        "children": [{"name": "Eye"}]}]}]}]}]}})";

class ObjectTemplateTest : public ::testing::Test {
protected:
    // Files name their components by type, so the types have to be registered and the files
    // written before a test loads a template.
    ObjectTemplateTest() : folders_("object-template"), runtime_(folders_.Options()) {
        Engine::ComponentRegistry::Register<Tracer>();
        Engine::ComponentRegistry::Register<Guard>();
        Hooks().clear();
        folders_.WriteAsset("Head", kHead);
        folders_.WriteAsset("Enemy", kEnemy);
        folders_.WriteAsset("Level", kLevel);
    }

    static std::shared_ptr<ObjectTemplate> Load(const char* path) {
        return Engine::Resources::Load<ObjectTemplate>(path);
    }
    // The path starts below root and leaves out root's name. A missing object counts as a failure
    // and root is returned in its place, so callers still get a valid reference and the test runs
    // on; a fatal ASSERT can't be used in a function that returns a value.
    static GameObject& At(GameObject& root, const char* path) {
        Transform* found = root.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->gameObject() : root;
    }

    // Members are built in this order and destroyed in reverse: the runtime takes its options from
    // the folders and is torn down while they still exist.
    TestSupport::SandboxFolders folders_;
    Engine::Runtime runtime_;
};

TEST_F(ObjectTemplateTest, InstancesResolveTheirOwnReferencesInsideAndTheOuterFilesInTheOuterFile) {
    auto level = Load("Level");
    ASSERT_NE(level, nullptr);
    GameObject* copy = Engine::Instantiate(*level);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Level(Clone)");
    GameObject& first = At(*copy, "Enemies/Enemy_1");
    GameObject& second = At(*copy, "Enemies/Enemy_2");

    // Root overrides and the transform override; the others keep the template's values.
    EXPECT_EQ(first.Tag(), "Foe");
    EXPECT_EQ(first.Layer(), 9);
    EXPECT_EQ(first.transform().localPosition(), glm::vec3(0, 0, 10));
    EXPECT_EQ(second.Tag(), "Untagged");
    EXPECT_FALSE(second.ActiveSelf());

    // Field overrides replace just those fields; the template's own references point into each instance.
    auto* firstGuard = first.GetComponent<Guard>();
    auto* secondGuard = second.GetComponent<Guard>();
    ASSERT_NE(firstGuard, nullptr);
    ASSERT_NE(secondGuard, nullptr);
    EXPECT_EQ(firstGuard->health, 150);
    EXPECT_EQ(secondGuard->health, 100);
    // Enemy's file says "Enemy/Body/Head/Eye" while this instance is called Enemy_1. The path
    // still has to land inside the instance, because it is matched against the names in the
    // template's own file.
    EXPECT_EQ(firstGuard->target.Get(), &At(first, "Body/Head/Eye"));
    EXPECT_EQ(secondGuard->target.Get(), &At(second, "Body/Head/Eye"));
    EXPECT_EQ(secondGuard->tracer.Get(), At(second, "Body/Head").GetComponent<Tracer>());

    // Two deep: the head's inner reference stays inside its instance; the override's names the outer file.
    auto* firstHead = At(first, "Body/Head").GetComponent<Tracer>();
    auto* secondHead = At(second, "Body/Head").GetComponent<Tracer>();
    EXPECT_EQ(firstHead->label, "boss");
    // Left alone, Head's "top" would point at the head itself, as it does in the second instance.
    // The override's "e1" is an id of Level and gives Enemy_1.
    EXPECT_EQ(firstHead->target.Get(), &first);
    EXPECT_EQ(secondHead->label, "head");
    EXPECT_EQ(secondHead->target.Get(), &At(second, "Body/Head"));

    // The outer file's references: an id on an instance, a path running through two instances.
    auto* levelGuard = copy->GetComponent<Guard>();
    EXPECT_EQ(levelGuard->target.Get(), &first);
    EXPECT_EQ(levelGuard->tracer.Get(), firstHead);

    // Extra components and children come after the template's own and resolve in the outer file.
    std::vector<Tracer*> extras = first.GetComponents<Tracer>();
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_EQ(extras[0]->label, "extra");
    EXPECT_EQ(extras[0]->target.Get(), &second);
    ASSERT_EQ(first.transform().childCount(), 2);
    EXPECT_EQ(first.transform().GetChild(1)->gameObject().Name(), "Hat");
    EXPECT_EQ(first.transform().GetChild(1)->gameObject().GetComponent<Tracer>()->target.Get(), &first);

    // What the template reports of its components carries the overrides.
    bool sawOverride = false;
    for (int i = 0; i < level->ComponentCount(); ++i) {
        const auto& node = level->ComponentAt(i);
        // A Guard without health reads as 0 here, as Level's own does, and Enemy_2's has 100, so
        // 150 can only come from the override on Enemy_1.
        sawOverride = sawOverride || (node.typeName == "Guard" && node.fields.value("health", 0) == 150);
    }
    EXPECT_TRUE(sawOverride);
}

TEST_F(ObjectTemplateTest, InstantiatesAsIfTheNestedNodesWereWrittenInline) {
    folders_.WriteAsset("InlineLevel", kInlineLevel);
    auto nested = Load("Level");
    auto written = Load("InlineLevel");
    ASSERT_NE(nested, nullptr);
    ASSERT_NE(written, nullptr);

    // Returns what one instantiation records. Enemy_2 starts inactive, so it is activated between
    // two steps to bring the hooks that run on activation into the comparison. The lambda returns
    // a copy, since its deduced type drops the reference from Hooks(); a reference would be
    // emptied by the clear() of the next run.
    auto hooksOf = [this](const ObjectTemplate& source) {
        Hooks().clear();
        GameObject* copy = Engine::Instantiate(source);
        runtime_.Step();
        At(*copy, "Enemies/Enemy_2").SetActive(true);
        runtime_.Step();
        return Hooks();
    };
    const std::vector<std::string> inlineHooks = hooksOf(*written);
    // The first copy is still in the scene during this run. Its hooks have already fired, so the
    // list holds those of the nested copy alone.
    EXPECT_EQ(hooksOf(*nested), inlineHooks);
    // Overrides are in place before the first Awake.
    ASSERT_FALSE(inlineHooks.empty());
    // Level's root wakes first: its own health is 0, and its tracer path ends at Enemy_1's Head,
    // whose label is "boss".
    EXPECT_EQ(inlineHooks.front(), "Awake guard 0 -> boss");
    EXPECT_NE(std::find(inlineHooks.begin(), inlineHooks.end(), "Awake guard 150 -> boss"), inlineHooks.end());
    // Written out, either file comes to 11 objects (Level, Enemies, Hat, and two enemies with
    // Body, Head and Eye) and 7 components, 3 Guards and 4 Tracers.
    EXPECT_EQ(nested->NodeCount(), written->NodeCount());
    EXPECT_EQ(nested->ComponentCount(), written->ComponentCount());
}

TEST_F(ObjectTemplateTest, TwoCopiesOfOneFileAreIndependent) {
    auto level = Load("Level");
    ASSERT_NE(level, nullptr);
    GameObject* one = Engine::Instantiate(*level);
    GameObject* two = Engine::Instantiate(*level);
    for (GameObject* copy : {one, two}) {
        GameObject& enemy = At(*copy, "Enemies/Enemy_1");
        EXPECT_EQ(copy->GetComponent<Guard>()->target.Get(), &enemy);
        EXPECT_EQ(At(enemy, "Body/Head").GetComponent<Tracer>()->target.Get(), &enemy);
        EXPECT_EQ(enemy.GetComponent<Guard>()->target.Get(), &At(enemy, "Body/Head/Eye"));
    }
    // Walks from the first copy's root to its Enemy_1 through the handle and changes health there.
    // The second copy must keep 150, the overridden value.
    one->GetComponent<Guard>()->target->GetComponent<Guard>()->health = 1;
    EXPECT_EQ(At(*two, "Enemies/Enemy_1").GetComponent<Guard>()->health, 150);
}

TEST_F(ObjectTemplateTest, ASceneRootCanBeAnInstance) {
    // An override without a path applies to the instance root. Scene roots can refer to one
    // another by path, and the path uses the name given in the scene, "Boss", not the template's.
    folders_.WriteAsset("Scenes/Arena", R"({"type": "Scene", "roots": [
        {"template": "Enemy", "name": "Boss", "overrides": [{"component": "Guard", "fields": {"health": 7}}]},
        {"name": "Light", "components": [{"type": "Tracer", "fields": {"target": "Boss/Body/Head"}}]},
        {"template": "Enemy"}]})");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Arena"));
    std::vector<GameObject*> roots = Engine::SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0]->Name(), "Boss");
    EXPECT_EQ(roots[2]->Name(), "Enemy") << "an instance keeps its root's name unless renamed";
    EXPECT_EQ(roots[2]->GetComponent<Guard>()->health, 100);
    EXPECT_EQ(roots[0]->GetComponent<Guard>()->health, 7);
    EXPECT_EQ(roots[0]->GetComponent<Guard>()->target.Get(), &At(*roots[0], "Body/Head/Eye"));
    EXPECT_EQ(roots[1]->GetComponent<Tracer>()->target.Get(), &At(*roots[0], "Body/Head"));
}

TEST_F(ObjectTemplateTest, BrokenInstancesFailTheOuterFileNamingPathAndRule) {
    struct Case {
        const char* name;
        const char* instance;  // the outer file's only child
        const char* message;   // after "<file>: $.root.children[0]"
    };
    // Some cases turn on which file a name belongs to. "me" is an id inside Enemy, so an override
    // in Outer can't see it. "Enemy/Body" exists, but Outer's paths begin at its own root and
    // would read "Outer/Enemy/Body". An index counts from 0, so 1 is already past Enemy's single
    // Guard. The missing-template message stops at an open bracket because the comparison is by
    // prefix.
    const std::vector<Case> cases = {
        {"missing template", R"({"template": "Nope"})", R"(.template: template "Nope" not found ()"},
        {"malformed template", R"({"template": "Broken"})",
         R"(.template: template "Broken" is malformed (its errors are logged))"},
        {"two roots", R"({"template": "Pair"})", R"(.template: template "Pair" has 2 roots; an instance needs exactly one)"},
        {"self", R"({"template": "Outer"})", ".template: templates form a cycle: Outer -> Outer"},
        {"cycle", R"({"template": "CycleB"})", ".template: templates form a cycle: Outer -> CycleB -> Outer"},
        {"override path", R"({"template": "Enemy", "overrides": [{"path": "Body/Hed", "component": "Tracer"}]})",
         R"(.overrides[0].path: no object "Body/Hed" in the instance of "Enemy")"},
        {"override component", R"({"template": "Enemy", "overrides": [{"path": "Body", "component": "Tracer"}]})",
         R"(.overrides[0].component: "Body" has no component "Tracer")"},
        {"override index", R"({"template": "Enemy", "overrides": [{"component": "Guard", "index": 1}]})",
         R"(.overrides[0].component: the instance root has 1 component(s) "Guard", none at index 1)"},
        {"override field", R"({"template": "Enemy", "overrides": [{"component": "Guard", "fields": {"hp": 1}}]})",
         R"(.overrides[0].fields.hp: component "Guard" has no field "hp")"},
        {"override value", R"({"template": "Enemy", "overrides": [{"component": "Guard", "fields": {"health": "x"}}]})",
         ".overrides[0].fields.health: expected int32"},
        {"nested ids are not outer ids",
         R"({"template": "Enemy", "overrides": [{"component": "Guard", "fields": {"target": "me"}}]})",
         R"(.overrides[0].fields.target: unknown reference "me")"},
        {"outer paths start at an outer root",
         R"({"template": "Enemy", "components": [{"type": "Tracer", "fields": {"target": "Enemy/Body"}}]})",
         R"(.components[0].fields.target: unknown reference "Enemy/Body")"},
        {"no template path", R"({"template": 3})", ".template: expected the resource path of an object template"},
    };
    for (const Case& c : cases) {
        // Each case writes a different Outer, and the cache remembers a failed load, so each one
        // gets its own folder and runtime. The component types registered by the fixture still
        // count for the new runtime.
        TestSupport::SandboxFolders folders("object-template-broken");
        Engine::Runtime runtime(folders.Options());
        folders.WriteAsset("Head", kHead);
        folders.WriteAsset("Enemy", kEnemy);
        folders.WriteAsset("Broken", R"({"type": "ObjectTemplate", "root": {"components": [{"type": "Jetpack"}]}})");
        folders.WriteAsset("Pair", R"({"type": "ObjectTemplate", "roots": [{}, {}]})");
        folders.WriteAsset("CycleB", R"({"type": "ObjectTemplate", "root": {"children": [{"template": "Outer"}]}})");
        folders.WriteAsset("Outer", std::string(R"({"type": "ObjectTemplate", "root": {"name": "Outer", "children": [)") +
                                        c.instance + "]}}");
        LogCapture capture;
        EXPECT_EQ(Load("Outer"), nullptr) << c.name;
        const std::string expected = Engine::Resources::Cache().FilePath("Outer") + ": $.root.children[0]" + c.message;
        bool found = false;
        for (const std::string& line : capture.Texts(LogLevel::Error)) {
            // rfind with position 0 matches at the very start or not at all, which makes this a
            // starts-with test. The loop looks through all error lines because a malformed nested
            // template logs its own errors too.
            found = found || line.rfind(expected, 0) == 0;
        }
        EXPECT_TRUE(found) << c.name << "\nexpected: " << expected << "\nlogged:\n"
                           << testing::PrintToString(capture.Texts());
    }
}

}  // namespace
