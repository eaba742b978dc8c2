/*
 * Pins down when the hooks of a behaviour run and in what order, from Awake to OnDestroy.
 * Recording behaviours write each hook to a shared log under a short label, and their callbacks
 * let a test act from inside a hook. Activation runs its hooks within the call, Start and the
 * updates wait for a frame, and Destroy takes effect when the frame ends. Tests that destroy
 * objects look at them afterwards through handles, since a raw pointer would dangle. The last test
 * measures which behaviours stay listed for each step.
 */
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/ObjectTable.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/core/RecordingBehaviour.h"

using namespace Engine;
using EngineTest::HookLog;
using EngineTest::RecordingBehaviour;
using ::testing::ElementsAre;

namespace {

class ObjectLifecycleTest : public ::testing::Test {
protected:
    // Fixed steps off unless a test wants them, so frames record only the update phases.
    void SetUp() override { Time::SetFixedDeltaTime(0.0f); }

    // Labels keep entries apart when several behaviours share the log, as in "a.Awake" and
    // "b.Awake".
    RecordingBehaviour* Add(GameObject* object, const std::string& label) {
        return object->AddComponent<RecordingBehaviour>(&log_, label);
    }

    HookLog log_;  // outlives the runtime: teardown still records
    Runtime runtime_;
};

TEST_F(ObjectLifecycleTest, AwakeAndOnEnableRunInsideAddComponentStartWaitsForTheFrame) {
    GameObject* object = GameObject::Create("A");
    Add(object, "a");
    EXPECT_THAT(log_.entries, ElementsAre("a.Awake", "a.OnEnable"));

    runtime_.Step();
    EXPECT_THAT(log_.entries, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
    runtime_.Step();
    // The five entries so far plus one Update and one LateUpdate.
    EXPECT_EQ(log_.entries.size(), 7u);  // Start does not run again
}

TEST_F(ObjectLifecycleTest, InactiveObjectAwakesAtFirstActivation) {
    // With the object inactive from the start, adding the component runs no hook, and neither does
    // a frame.
    GameObject* object = GameObject::Create("A", nullptr, false);
    RecordingBehaviour* a = Add(object, "a");
    runtime_.Step();
    EXPECT_TRUE(log_.entries.empty());
    EXPECT_FALSE(a->HasAwoken());

    object->SetActive(true);
    EXPECT_THAT(log_.entries, ElementsAre("a.Awake", "a.OnEnable"));
    runtime_.Step();
    EXPECT_EQ(a->starts, 1);
}

TEST_F(ObjectLifecycleTest, TreeBuiltInactiveAwakesWithEveryComponentInPlace) {
    // Building under an inactive root holds back the hooks until the whole tree stands, so an
    // Awake can rely on its siblings and children.
    GameObject* root = GameObject::Create("Root", nullptr, false);
    GameObject* child = GameObject::Create("Child", &root->transform());
    RecordingBehaviour* rootA = Add(root, "root.a");
    Add(root, "root.b");
    Add(child, "child");
    // Every object of the tree is active in the hierarchy when the first Awake runs.
    bool childActiveDuringRootAwake = false;
    rootA->onAwake = [&] { childActiveDuringRootAwake = child->ActiveInHierarchy(); };

    root->SetActive(true);
    EXPECT_TRUE(childActiveDuringRootAwake);
    // Awake and OnEnable come as a pair for each component, in order of adding, and the parent's
    // components precede the child's.
    EXPECT_THAT(log_.entries, ElementsAre("root.a.Awake", "root.a.OnEnable", "root.b.Awake", "root.b.OnEnable",
                                          "child.Awake", "child.OnEnable"));
}

TEST_F(ObjectLifecycleTest, DisabledBehaviourAwakesButIsNotEnabledNorStarted) {
    GameObject* object = GameObject::Create("A");
    // Built by hand and disabled before it is attached; the other form of AddComponent would have
    // run OnEnable before the flag could be cleared.
    auto made = std::make_unique<RecordingBehaviour>(&log_, "a");
    made->SetEnabled(false);
    // This overload takes and returns the base type; the cast holds because the object was made as
    // a RecordingBehaviour.
    auto* a = static_cast<RecordingBehaviour*>(object->AddComponent(std::move(made)));
    runtime_.StepFrames(2);
    EXPECT_THAT(log_.entries, ElementsAre("a.Awake"));

    // OnEnable runs inside this call, while Start and the first Update follow in the next frame.
    a->SetEnabled(true);
    EXPECT_THAT(log_.entries, ElementsAre("a.Awake", "a.OnEnable"));
    runtime_.Step();
    EXPECT_EQ(a->starts, 1);
    EXPECT_EQ(a->updates, 1);
}

TEST_F(ObjectLifecycleTest, EnabledFlagTogglesOnEnableAndOnDisableAtOnce) {
    GameObject* object = GameObject::Create("A");
    RecordingBehaviour* a = Add(object, "a");
    runtime_.Step();
    log_.Clear();

    a->SetEnabled(false);
    a->SetEnabled(false);  // no change, no hook
    EXPECT_THAT(log_.entries, ElementsAre("a.OnDisable"));
    EXPECT_FALSE(a->IsActiveAndEnabled());
    runtime_.Step();
    EXPECT_EQ(a->updates, 1);  // only the first frame

    a->SetEnabled(true);
    EXPECT_THAT(log_.entries, ElementsAre("a.OnDisable", "a.OnEnable"));
    runtime_.Step();
    EXPECT_EQ(a->updates, 2);
    // Start belongs to the first enabling only; switching off and on does not bring it back.
    EXPECT_EQ(a->starts, 1);
}

TEST_F(ObjectLifecycleTest, StartWaitsWhileDisabledAndRunsOnceAfterReenabling) {
    GameObject* object = GameObject::Create("A");
    RecordingBehaviour* a = Add(object, "a");
    // Deactivated before its first frame, so Start is still owed when the object returns.
    object->SetActive(false);
    runtime_.StepFrames(2);
    EXPECT_EQ(a->starts, 0);

    object->SetActive(true);
    // Extra switching while Start is pending must not queue it twice.
    object->SetActive(false);
    object->SetActive(true);
    runtime_.Step();
    EXPECT_EQ(a->starts, 1);
    EXPECT_THAT(log_.entries, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.OnDisable",
                                          "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(ObjectLifecycleTest, StartRunsBeforeTheFirstFixedUpdate) {
    Time::SetFixedDeltaTime(0.02f);
    GameObject* object = GameObject::Create("A");
    Add(object, "a");
    log_.Clear();
    // Three frames of 1/120 s reach the first 0.02 s step.
    runtime_.StepFrames(3);
    // Two frames reach only 0.0167 s and the third 0.025 s, so the fixed step falls in the third
    // frame, ahead of its Update. Start already ran in the first.
    EXPECT_THAT(log_.entries, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate",
                                          "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(ObjectLifecycleTest, BehaviourCreatedDuringUpdateJoinsTheNextFrame) {
    GameObject* creator = GameObject::Create("Creator");
    RecordingBehaviour* c = Add(creator, "c");
    runtime_.Step();
    log_.Clear();
    c->onUpdate = [&] {
        c->onUpdate = nullptr;
        Add(GameObject::Create("Made"), "m");
    };

    runtime_.Step();
    // The new behaviour wakes inside the creating call, but gets neither Update nor LateUpdate in
    // this frame.
    EXPECT_THAT(log_.entries, ElementsAre("c.Update", "m.Awake", "m.OnEnable", "c.LateUpdate"));
    log_.Clear();
    runtime_.Step();
    // Its Start comes before the first Update of the frame, even that of the older behaviour.
    EXPECT_THAT(log_.entries, ElementsAre("m.Start", "c.Update", "m.Update", "c.LateUpdate", "m.LateUpdate"));
}

TEST_F(ObjectLifecycleTest, UpdateOrderFollowsActivationOrder) {
    RecordingBehaviour* a = Add(GameObject::Create("A"), "a");
    RecordingBehaviour* b = Add(GameObject::Create("B"), "b");
    runtime_.Step();
    a->SetEnabled(false);
    a->SetEnabled(true);  // re-enabling moves it behind b
    log_.Clear();
    runtime_.Step();
    (void)b;
    // The order is that of the latest activation, not of creation, and it holds for LateUpdate as
    // well.
    EXPECT_THAT(log_.entries, ElementsAre("b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"));
}

TEST_F(ObjectLifecycleTest, DeactivatingAParentDisablesTheSubtreeAndStopsItsSteps) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    Add(parent, "p");
    RecordingBehaviour* c = Add(child, "c");
    runtime_.Step();
    log_.Clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched; it is only the parent that hides it.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_THAT(log_.entries, ElementsAre("p.OnDisable", "c.OnDisable"));
    runtime_.Step();
    EXPECT_EQ(c->updates, 1);

    // A child switched off stays off when the parent comes back.
    child->SetActive(false);
    log_.Clear();
    parent->SetActive(true);
    EXPECT_THAT(log_.entries, ElementsAre("p.OnEnable"));
    // With the parent active again, the child's own flag decides, so OnEnable runs at once.
    child->SetActive(true);
    EXPECT_THAT(log_.entries, ElementsAre("p.OnEnable", "c.OnEnable"));
}

TEST_F(ObjectLifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("Hidden", nullptr, false);
    GameObject* object = GameObject::Create("O");
    Add(object, "o");
    log_.Clear();
    // No SetActive call is involved: the move alone changes whether the object is active in the
    // hierarchy, and the hooks follow within SetParent.
    object->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(object->ActiveInHierarchy());
    EXPECT_THAT(log_.entries, ElementsAre("o.OnDisable"));
    object->transform().SetParent(nullptr);
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_THAT(log_.entries, ElementsAre("o.OnDisable", "o.OnEnable"));
}

TEST_F(ObjectLifecycleTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    RecordingBehaviour* p = Add(parent, "p");
    Add(child, "c");
    runtime_.Step();
    log_.Clear();

    // Raw pointers could not be checked after the frame; a handle reads as none once its object is
    // gone.
    Handle<GameObject> parentHandle(parent);
    Handle<GameObject> childHandle(child);
    bool aliveAfterCall = false;
    p->onUpdate = [&] {
        Destroy(parent);
        Destroy(parent);  // harmless
        aliveAfterCall = parentHandle && parent->IsDestroyRequested();
    };
    runtime_.Step();
    EXPECT_TRUE(aliveAfterCall);
    // Both objects still finish the frame, LateUpdate included, after the request. Then the child
    // goes completely, OnDisable and OnDestroy, before its parent starts, and the doubled request
    // leaves no second set of hooks.
    EXPECT_THAT(log_.entries, ElementsAre("p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "c.OnDisable",
                                          "c.OnDestroy", "p.OnDisable", "p.OnDestroy"));
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_TRUE(runtime_.Scenes().Roots(runtime_.Scenes().ActiveScene()).empty());
}

TEST_F(ObjectLifecycleTest, DelayedDestroyCountsScaledTime) {
    GameObject* object = GameObject::Create("A");
    Handle<GameObject> handle(object);
    Destroy(object, 0.5f);
    // The request is marked at once, even though the object stays for another half second.
    EXPECT_TRUE(object->IsDestroyRequested());
    runtime_.StepFrames(59);  // 59/120 s
    EXPECT_TRUE(handle);
    Time::SetTimeScale(0.0f);
    // At time scale 0 these frames add no game time, so the countdown stands at 59/120 s.
    runtime_.StepFrames(100);
    EXPECT_TRUE(handle);
    Time::SetTimeScale(1.0f);
    // The 60th counted frame: 60/120 = 0.5 s, and the object goes in that very frame.
    runtime_.Step();  // 0.5 s of game time
    EXPECT_FALSE(handle);
}

TEST_F(ObjectLifecycleTest, AnEarlierSecondRequestWins) {
    GameObject* object = GameObject::Create("A");
    Handle<GameObject> handle(object);
    Destroy(object, 10.0f);
    // Replaces the ten second wait, so one frame is enough; a later request would not prolong the
    // object's life.
    Destroy(object);
    runtime_.Step();
    EXPECT_FALSE(handle);
}

TEST_F(ObjectLifecycleTest, DestroyImmediateRunsTheHooksInsideTheCall) {
    GameObject* object = GameObject::Create("A");
    Add(object, "a");
    Handle<GameObject> handle(object);
    DestroyImmediate(object);
    EXPECT_FALSE(handle);
    EXPECT_THAT(log_.entries, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
    runtime_.Step();  // nothing left to run
    // Still the four entries from above: the object left the step lists and its pending Start was
    // dropped.
    EXPECT_EQ(log_.entries.size(), 4u);
}

TEST_F(ObjectLifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* object = GameObject::Create("A");
    RecordingBehaviour* a = Add(object, "a");
    RecordingBehaviour* b = Add(object, "b");
    Handle<RecordingBehaviour> aHandle(a);
    log_.Clear();
    Destroy(a);
    // The component was asked to go before its first frame, yet it gets that frame in full, Start
    // included.
    runtime_.Step();
    EXPECT_FALSE(aHandle);
    EXPECT_EQ(object->GetComponent<RecordingBehaviour>(), b);
    EXPECT_EQ(object->Components().size(), 2u);  // Transform and b
    EXPECT_THAT(log_.entries, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                          "b.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(ObjectLifecycleTest, TransformCannotBeDestroyed) {
    LogCapture capture;
    GameObject* object = GameObject::Create("A");
    Destroy(&object->transform());
    DestroyImmediate(&object->transform());
    runtime_.Step();
    EXPECT_TRUE(object->IsAlive());
    // One error for each of the two calls; the transform lives and dies with its object.
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 2u);
    EXPECT_TRUE(capture.ContainsFragment("Can't destroy Transform component of 'A'"));
}

TEST_F(ObjectLifecycleTest, NeverAwokenBehaviourGetsNoOnDestroy) {
    GameObject* object = GameObject::Create("A", nullptr, false);
    Add(object, "a");
    DestroyImmediate(object);
    // OnDestroy is the counterpart of Awake, so a behaviour that never woke up gets neither.
    EXPECT_TRUE(log_.entries.empty());
}

TEST_F(ObjectLifecycleTest, HookExceptionIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    RecordingBehaviour* a = Add(GameObject::Create("Thrower"), "a");
    RecordingBehaviour* b = Add(GameObject::Create("Other"), "b");
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    runtime_.Step();
    EXPECT_EQ(b->updates, 1);
    // The throw costs the behaviour just that one Update: its own LateUpdate and the other
    // object's Update still run.
    EXPECT_EQ(a->lateUpdates, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Exception in Update of RecordingBehaviour on 'Thrower': boom"));
}

TEST_F(ObjectLifecycleTest, ComponentDestroyingItselfInAwakeYieldsNull) {
    GameObject* object = GameObject::Create("A");
    auto made = std::make_unique<RecordingBehaviour>(&log_, "a");
    // Taken before the move below empties the unique_ptr.
    RecordingBehaviour* raw = made.get();
    raw->onAwake = [raw] { DestroyImmediate(raw); };
    // The component is gone when the call returns, so the caller gets null in place of a dangling
    // pointer.
    EXPECT_EQ(object->AddComponent(std::move(made)), nullptr);
    // No OnEnable was reached, hence no OnDisable; OnDestroy runs because Awake did.
    EXPECT_THAT(log_.entries, ElementsAre("a.Awake", "a.OnDestroy"));
}

TEST_F(ObjectLifecycleTest, OnDestroyMayDestroyOtherObjects) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    RecordingBehaviour* f = Add(first, "f");
    Add(second, "s");
    Handle<GameObject> secondHandle(second);
    // Captures the handle by value, so the callback carries its own copy and looks the object up
    // only when it runs.
    f->onDestroy = [secondHandle] { Destroy(secondHandle.Get()); };
    Destroy(first);
    runtime_.Step();
    // One frame was stepped: a request made while the end of the frame is being worked off is
    // still served in it.
    EXPECT_FALSE(secondHandle);
}

TEST_F(ObjectLifecycleTest, ChildAttachedDuringOnDestroyGoesWithItsParent) {
    GameObject* parent = GameObject::Create("P");
    RecordingBehaviour* p = Add(parent, "p");
    Handle<GameObject> late;
    p->onDestroy = [&] {
        // The parent is already being destroyed here. A child hung on it now must be picked up
        // too, or it would stay behind without a parent.
        GameObject* child = GameObject::Create("Late", &parent->transform());
        Add(child, "late");
        late = child;
    };
    Destroy(parent);
    runtime_.Step();
    EXPECT_FALSE(late);
    EXPECT_TRUE(runtime_.Scenes().Roots(runtime_.Scenes().ActiveScene()).empty());
    // Counts transforms as well as objects, so it shows that nothing of either tree is left.
    EXPECT_EQ(runtime_.Objects().LiveCount(), 0u);
}

// Behaviours that override only some of the step hooks: each step calls exactly the ones that override
// it, in activation order, before and after the default hooks have taken the others off their lists.
class OnlyUpdate : public Behaviour {
    // The label tells apart two instances that record the same hook, here the plain one and the
    // subclass below.
    ENGINE_COMPONENT(OnlyUpdate)
    OnlyUpdate(HookLog* log, std::string label) : log_(log), label_(std::move(label)) {}

protected:
    // Protected so that the subclass can record through it while the log and label stay private.
    void Record(const char* hook) { log_->Add(label_ + "." + hook); }

private:
    void Update() override { Record("Update"); }
    HookLog* log_;
    std::string label_;
};

// Inherits Update and adds LateUpdate, so it must be listed for both steps, one hook from each
// class.
class UpdateAndLate : public OnlyUpdate {
    ENGINE_COMPONENT(UpdateAndLate)
    using OnlyUpdate::OnlyUpdate;

private:
    void LateUpdate() override { Record("LateUpdate"); }
};

class OnlyFixed : public Behaviour {
    ENGINE_COMPONENT(OnlyFixed)
    explicit OnlyFixed(HookLog* log) : log_(log) {}

protected:
    void FixedUpdate() override { log_->Add("f.FixedUpdate"); }

private:
    HookLog* log_;
};

// Overrides no step hook and so should end up on none of the step lists.
class NoSteps : public Behaviour {
    ENGINE_COMPONENT(NoSteps)
};

TEST_F(ObjectLifecycleTest, EachStepCallsOnlyTheBehavioursThatOverrideIt) {
    // A frame of 0.25 s also stays below the default maximum delta of about 0.3333 s, so it is not
    // clamped.
    Time::SetFixedDeltaTime(0.25f);  // one fixed step in each quarter-second frame
    GameObject* object = GameObject::Create("Mixed");
    object->AddComponent<OnlyUpdate>(&log_, "u");
    // Placed between behaviours that do have steps, so that taking it off a list must not disturb
    // the order of those around it.
    object->AddComponent<NoSteps>();
    NoSteps* idle = GameObject::Create("Idle")->AddComponent<NoSteps>();
    object->AddComponent<UpdateAndLate>(&log_, "ul");
    object->AddComponent<OnlyFixed>(&log_);
    // Reads how many behaviours a step still has listed, which the log cannot show: a default hook
    // that is called leaves no entry.
    const auto listed = [&](ObjectLifecycle::Step step) { return runtime_.Lifecycle().StepListedCount(step); };
    const std::vector<std::string> frame = {"f.FixedUpdate", "u.Update", "ul.Update", "ul.LateUpdate"};
    // The first round runs with the lists as activation filled them, the later ones after the
    // defaults have dropped out; the entries have to be the same.
    for (int round = 0; round < 3; ++round) {
        log_.Clear();
        runtime_.Step(0.25);
        EXPECT_EQ(log_.entries, frame) << "frame " << round;
        EXPECT_EQ(listed(ObjectLifecycle::Step::Fixed), 1u);
        // Only "u" and "ul" remain of the six behaviours.
        EXPECT_EQ(listed(ObjectLifecycle::Step::Update), 2u);
        EXPECT_EQ(listed(ObjectLifecycle::Step::Late), 1u);
        // Disabled and enabled again, a behaviour keeps what its defaults told (and moves to the back).
        idle->SetEnabled(false);
        idle->SetEnabled(true);
        // Enabling must not put the idle behaviour back on the list, or each round would count one
        // more.
        EXPECT_EQ(listed(ObjectLifecycle::Step::Update), 2u);
    }
}

}  // namespace
