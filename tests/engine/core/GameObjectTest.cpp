/*
 * Checks how objects and components are named, found and addressed. Small marker components carry
 * an id, and the searches are compared by the ids they return, which shows order as well as
 * membership. A fixed tree with an inactive branch serves the hierarchy and scene searches; other
 * tests build their own objects. Further tests cover physics messages and objects that persist
 * across scenes.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/core/RecordingBehaviour.h"

using namespace Engine;
using EngineTest::HookLog;
using EngineTest::RecordingBehaviour;
using ::testing::ElementsAre;

namespace {

class Marker : public Behaviour {
    ENGINE_COMPONENT(Marker)
public:
    explicit Marker(int id = 0) : id(id) {}
    int id;
};

// Derives from Marker so that lookups by base type have a subclass to match.
class SpecialMarker : public Marker {
    ENGINE_COMPONENT(SpecialMarker)
public:
    explicit SpecialMarker(int id = 0) : Marker(id) {}
};

// A component that is not a Behaviour, to show that lookups do not depend on that.
class PlainData : public Component {
    ENGINE_COMPONENT(PlainData)
};

// Collects trigger deliveries.
class TriggerProbe : public Behaviour {
    ENGINE_COMPONENT(TriggerProbe)
public:
    int enters = 0;
    int exits = 0;
    int contacts = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision&) override { ++contacts; }
};

namespace Outer::Inner {
// Nested namespaces and a template argument, both of which the short type name has to drop.
template <class T>
struct Wrapped {};
struct Plain {};
}  // namespace Outer::Inner

TEST(GameObjectTest, ShortTypeNames) {
    EXPECT_EQ(TypeNameOf<Marker>(), "Marker");
    EXPECT_EQ(TypeNameOf<SpecialMarker>(), "SpecialMarker");
    EXPECT_EQ(TypeNameOf<Transform>(), "Transform");
    EXPECT_EQ(TypeNameOf<Outer::Inner::Plain>(), "Plain");
    EXPECT_EQ(TypeNameOf<Outer::Inner::Wrapped<Outer::Inner::Plain>>(), "Wrapped");
    Runtime runtime;
    // Held through a base pointer on purpose: TypeName must report the type of the object, not
    // that of the pointer.
    Marker* marker = GameObject::Create("M")->AddComponent<SpecialMarker>();
    EXPECT_EQ(marker->TypeName(), "SpecialMarker");
}

TEST(GameObjectTest, DefaultsAndComponentNames) {
    Runtime runtime;
    GameObject* object = GameObject::Create("Crate");
    EXPECT_EQ(object->Tag(), "Untagged");
    EXPECT_EQ(object->Layer(), 0);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(object->ActiveInHierarchy());
    // The transform exists from creation and comes first in the list.
    EXPECT_EQ(object->Components().front(), &object->transform());
    Marker* marker = object->AddComponent<Marker>();
    EXPECT_EQ(marker->Name(), "Crate");
    // A component has no name of its own; reading or setting it goes to the object.
    marker->SetName("Box");
    EXPECT_EQ(object->Name(), "Box");
    object->SetTag("Human");
    EXPECT_TRUE(marker->CompareTag("Human"));
}

TEST(GameObjectTest, NullComponentIsRefused) {
    Runtime runtime;
    GameObject* object = GameObject::Create("A");
    EXPECT_EQ(object->AddComponent(std::unique_ptr<Component>()), nullptr);
    // Just the transform: the refused null left no empty entry.
    EXPECT_EQ(object->Components().size(), 1u);
}

TEST(GameObjectTest, ComponentLookupsOnTheObject) {
    Runtime runtime;
    GameObject* object = GameObject::Create("A");
    object->AddComponent<PlainData>();
    Marker* first = object->AddComponent<Marker>(1);
    SpecialMarker* second = object->AddComponent<SpecialMarker>(2);
    // A lookup by Marker matches the subclass too, so both components qualify and the one added
    // first wins.
    EXPECT_EQ(object->GetComponent<Marker>(), first);
    EXPECT_EQ(object->GetComponent<SpecialMarker>(), second);
    EXPECT_EQ(object->GetComponent<TriggerProbe>(), nullptr);
    EXPECT_THAT(object->GetComponents<Marker>(), ElementsAre(first, second));
    // The PlainData component does not show up among the markers, though it was added before them.
    EXPECT_NE(object->GetComponent<PlainData>(), nullptr);
    EXPECT_EQ(first->GetComponent<Transform>(), &object->transform());
}

// The lookup keeps its answers between calls: every change of the component list must show at once.
TEST(GameObjectTest, ComponentLookupsFollowAddsAndRemovals) {
    Runtime runtime;
    GameObject* object = GameObject::Create("A");
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);  // the miss is kept...
    SpecialMarker* special = object->AddComponent<SpecialMarker>(1);
    EXPECT_EQ(object->GetComponent<Marker>(), special);  // ...until a component joins
    Marker* plain = object->AddComponent<Marker>(2);
    // The newcomer is an exact Marker, yet the earlier SpecialMarker stays the answer: order
    // decides, not closeness of type.
    EXPECT_EQ(object->GetComponent<Marker>(), special);
    Destroy(special);
    EXPECT_EQ(object->GetComponent<Marker>(), special);  // still there until the frame ends
    runtime.Step();
    // Once the first match is gone the answer moves on to the next one and not to null.
    EXPECT_EQ(object->GetComponent<Marker>(), plain);
    EXPECT_EQ(object->GetComponent<SpecialMarker>(), nullptr);
    // No frame passes before the next lookup, so the kept answer must be dropped inside this call.
    DestroyImmediate(plain);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object->GetComponent<Transform>(), &object->transform());
}

// root(Marker 1) -> mid (inactive, Marker 2) -> leaf (Marker 3); root -> side (Marker 4)
class HierarchyLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = GameObject::Create("root");
        mid = GameObject::Create("mid", &root->transform());
        leaf = GameObject::Create("leaf", &mid->transform());
        side = GameObject::Create("side", &root->transform());
        root->AddComponent<Marker>(1);
        mid->AddComponent<Marker>(2);
        leaf->AddComponent<Marker>(3);
        side->AddComponent<Marker>(4);
        // Done last, after the markers are in place. The leaf's own flag stays on; it is inactive
        // only because its parent is.
        mid->SetActive(false);
    }
    // Keeps the order of the search result, so the comparisons also pin down the order of the
    // walk.
    static std::vector<int> Ids(const std::vector<Marker*>& markers) {
        std::vector<int> ids;
        for (Marker* m : markers) {
            ids.push_back(m->id);
        }
        return ids;
    }
    Runtime runtime;
    GameObject* root = nullptr;
    GameObject* mid = nullptr;
    GameObject* leaf = nullptr;
    GameObject* side = nullptr;
};

TEST_F(HierarchyLookupTest, InChildrenSkipsInactiveSubtreesUnlessAsked) {
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 4}));
    // Depth first: the leaf (3) comes before side (4), where a walk level by level would give 1,
    // 2, 4, 3.
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
    // The object asked is inactive itself, so it is skipped like its children, even though it
    // carries a Marker.
    EXPECT_EQ(mid->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Marker>(true)->id, 2);
}

TEST_F(HierarchyLookupTest, InParentWalksUpFromSelf) {
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(true)->id, 3);
    // Active objects only: the inactive leaf and mid are skipped, the root answers.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->id, 1);
    EXPECT_EQ(side->GetComponentInParent<Marker>()->id, 4);
}

TEST_F(HierarchyLookupTest, SceneWideSearches) {
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>()), (std::vector<int>{1, 4}));
    EXPECT_EQ(Ids(FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(FindObjectOfType<Marker>()->id, 1);
    // The base class markers in the scene do not satisfy a search for the subclass.
    EXPECT_EQ(FindObjectOfType<SpecialMarker>(true), nullptr);
}

TEST_F(HierarchyLookupTest, FindByNamePathAndTag) {
    EXPECT_EQ(GameObject::Find("side"), side);
    EXPECT_EQ(GameObject::Find("leaf"), nullptr) << "inactive";
    // A path names the parents from the root down, with or without a leading slash. One inactive
    // object on the way is enough to find nothing.
    EXPECT_EQ(GameObject::Find("root/side"), side);
    EXPECT_EQ(GameObject::Find("/root/side"), side);
    EXPECT_EQ(GameObject::Find("root/mid/leaf"), nullptr);
    EXPECT_EQ(GameObject::Find("nobody"), nullptr);
    // Tagged before the root, yet the root is found first: results follow the tree, not the order
    // of tagging. The leaf has the tag too but is left out as inactive.
    side->SetTag("Player");
    root->SetTag("Player");
    leaf->SetTag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), root);
    EXPECT_THAT(GameObject::FindGameObjectsWithTag("Player"), ElementsAre(root, side));
    EXPECT_EQ(GameObject::FindWithTag("Ally"), nullptr);
}

TEST_F(HierarchyLookupTest, PersistentObjectsAreFoundToo) {
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<SpecialMarker>(9);
    // Moves the object out of the ordinary scene's life; the searches have to cover both places.
    DontDestroyOnLoad(kept);
    EXPECT_EQ(FindObjectOfType<SpecialMarker>()->id, 9);
    EXPECT_EQ(GameObject::Find("kept"), kept);
}

TEST(GameObjectTest, PhysicsDeliveryReachesAwokenBehavioursOfActiveObjects) {
    Runtime runtime;
    GameObject* object = GameObject::Create("A");
    auto* enabled = object->AddComponent<TriggerProbe>();
    auto* disabled = object->AddComponent<TriggerProbe>();
    disabled->SetEnabled(false);
    // The core only forwards the reference; any storage stands in for the physics layer's collider.
    alignas(64) unsigned char storage[256] = {};
    Collider& other = *reinterpret_cast<Collider*>(storage);
    object->SendTriggerEnter(other);
    object->SendTriggerExit(other);
    object->SendCollisionEnter(Collision{});
    EXPECT_EQ(enabled->enters, 1);
    EXPECT_EQ(disabled->enters, 1) << "disabled behaviours hear contacts (they may re-enable themselves)";
    EXPECT_EQ(enabled->exits, 1);
    EXPECT_EQ(enabled->contacts, 1);
    // From here on nothing is delivered, so the count stays at the 1 from the first contact.
    object->SetActive(false);
    object->SendTriggerEnter(other);
    EXPECT_EQ(enabled->enters, 1);
}

TEST(GameObjectTest, DontDestroyOnLoadRefusesChildren) {
    LogCapture capture;
    Runtime runtime;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    DontDestroyOnLoad(child);
    // The refusal leaves the child where it was and only logs a warning.
    EXPECT_FALSE(runtime.Scenes().IsPersistent(child));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects."));
    // A component stands for the object it sits on, which is a root here.
    DontDestroyOnLoad(parent->AddComponent<Marker>());
    EXPECT_TRUE(runtime.Scenes().IsPersistent(parent));
    EXPECT_TRUE(runtime.Scenes().IsPersistent(child)) << "the subtree follows its root";
}

}  // namespace
