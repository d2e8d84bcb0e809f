/*
 * Pins when the engine calls component hooks: Recorder components append "label.Hook" to g_Calls,
 * and the tests compare that list with the expected order. Awake and OnEnable run as soon as a
 * component joins an active object, while Start, the updates and destruction wait for the runner's
 * steps. Many tests clear g_Calls after their setup, so that only the calls of interest are
 * compared. Templates, look-ups and activation of subtrees are tested through the same hooks.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::HeadlessRunner;

std::vector<std::string> g_Calls;

class Recorder : public engine::Component {
public:
    // A lower order runs earlier, and the default of 0 lies between the two extremes used below.
    explicit Recorder(std::string label, int order = 0) : m_Label(std::move(label)), m_Order(order) {}
    int ExecutionOrder() const override { return m_Order; }

protected:
    void Awake() override { g_Calls.push_back(m_Label + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(m_Label + ".OnEnable"); }
    void Start() override { g_Calls.push_back(m_Label + ".Start"); }
    void Update() override { g_Calls.push_back(m_Label + ".Update"); }
    void FixedUpdate() override { g_Calls.push_back(m_Label + ".FixedUpdate"); }
    void LateUpdate() override { g_Calls.push_back(m_Label + ".LateUpdate"); }
    void OnDisable() override { g_Calls.push_back(m_Label + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(m_Label + ".OnDestroy"); }

private:
    std::string m_Label;
    int m_Order;
};

// Reads its sibling in Awake: only works when the object is complete before hooks run.
class NeedsSibling : public engine::Component {
public:
    // Stored rather than checked in the hook, so that the test can read it once the engine has
    // returned.
    bool SawSibling = false;

protected:
    void Awake() override { SawSibling = gameObject().GetComponent<Recorder>() != nullptr; }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_Calls.clear(); }
    HeadlessRunner runner;
    // Must stay below the runner, since members are initialised in the order of their declaration.
    engine::Scene& scene = runner.scene();
};

TEST_F(LifecycleTest, HooksRunInTheirOrderOverTheFirstFrames) {
    GameObject* object = scene.CreateGameObject("a");
    object->AddComponent<Recorder>("a");
    // No frame has run yet: both hooks are called from within AddComponent.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    g_Calls.clear();
    runner.Step(2);  // 2/60 s: the first physics step of 0.02 s falls in the second frame
    // FixedUpdate comes before Update in its frame, and Start is not repeated in the second one.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
                                                 "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderDecidesEachHookTiesByCreation) {
    // The highest order is created first, so sorting by creation alone would put the camera in
    // front. The two plain objects share order 0 and show how a tie is settled.
    scene.CreateGameObject("late")->AddComponent<Recorder>("camera", 100);
    scene.CreateGameObject("first")->AddComponent<Recorder>("storage", -300);
    scene.CreateGameObject("plain1")->AddComponent<Recorder>("plain1");
    scene.CreateGameObject("plain2")->AddComponent<Recorder>("plain2");
    g_Calls.clear();
    runner.Step(1);
    std::vector<std::string> updates;
    for (const auto& call : g_Calls) {
        // The dot matters: "FixedUpdate" and "LateUpdate" end in "Update" as well.
        if (call.ends_with(".Update")) updates.push_back(call);
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"storage.Update", "plain1.Update", "plain2.Update", "camera.Update"}));
}

TEST_F(LifecycleTest, DeactivatingASubtreeDisablesEveryComponentBelowAndStopsUpdates) {
    GameObject* parent = scene.CreateGameObject("parent");
    GameObject* child = scene.CreateGameObject("child", &parent->transform());
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    // Gets Start out of the way, so that it cannot appear after the reactivation below.
    runner.Step(1);
    g_Calls.clear();

    parent->SetActive(false);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    // The child keeps its own flag and is inactive only through its parent, which is why
    // reactivating the parent brings it back.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    g_Calls.clear();
    // Three frames last 0.05 s, long enough for physics steps, so the empty list rules out
    // FixedUpdate too.
    runner.Step(3);
    EXPECT_TRUE(g_Calls.empty());

    parent->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));  // no second Awake
}

TEST_F(LifecycleTest, AnInactiveObjectAwakesOnlyWhenFirstActivated) {
    GameObject* object = scene.CreateGameObject("sleeper");
    // Switched off before the component is added, so that AddComponent has to hold back Awake as
    // well as OnEnable.
    object->SetActive(false);
    object->AddComponent<Recorder>("s");
    EXPECT_TRUE(g_Calls.empty());
    object->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
}

TEST_F(LifecycleTest, DisablingAComponentRunsOnDisableAndSkipsItsUpdates) {
    auto* recorder = scene.CreateGameObject("a")->AddComponent<Recorder>("a");
    runner.Step(1);
    g_Calls.clear();
    recorder->SetEnabled(false);
    // These frames bring the time to 3/60 s, past the 0.02 s physics step, so a FixedUpdate would
    // show in the list as well as an Update.
    runner.Step(2);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameThenRefReadsEmpty) {
    GameObject* parent = scene.CreateGameObject("parent");
    GameObject* child = scene.CreateGameObject("child", &parent->transform());
    auto* recorder = child->AddComponent<Recorder>("c");
    // The raw pointers dangle once the objects are destroyed, so the checks after the second step
    // go through these refs.
    engine::Ref<GameObject> parentRef(parent);
    engine::Ref<Recorder> childRef(recorder);
    runner.Step(1);
    g_Calls.clear();

    // Only marks the object; its hooks wait for the end of the next frame.
    scene.Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    EXPECT_EQ(scene.Find("child"), nullptr);  // but look-ups skip it
    EXPECT_TRUE(g_Calls.empty());

    runner.Step(1);
    EXPECT_FALSE(parentRef);
    // The component sat on the child, so destroying the parent takes the whole subtree with it.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(childRef.Get(), nullptr);
    // The frame that destroys the child gives it no Update or FixedUpdate first, so a marked
    // object is already left out of the updates.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
    GameObject* object = scene.CreateGameObject("a");
    auto* recorder = object->AddComponent<Recorder>("a");
    engine::Ref<Recorder> ref(recorder);
    scene.Destroy(recorder);
    // Look-ups skip a component from the moment it is marked, before any frame has run.
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    runner.Step(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.Find("a"), object);
    // The list was not cleared and still holds the earlier hooks, so only its last entry is
    // checked.
    EXPECT_EQ(g_Calls.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, InstantiateRunsHooksOnlyOnceTheCopyIsComplete) {
    NeedsSibling* probe = nullptr;
    engine::Templates::Register("probe", [&](GameObject& root) {
        // Added before its sibling: if hooks ran within AddComponent here, its Awake would find no
        // Recorder.
        probe = root.AddComponent<NeedsSibling>();
        root.AddComponent<Recorder>("r");
        scene.CreateGameObject("child", &root.transform())->AddComponent<Recorder>("child");
    });
    GameObject* copy = scene.Instantiate("probe");
    // The template holds references to locals of this test, so it is removed before an assertion
    // can leave the function.
    engine::Templates::Remove("probe");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(probe->SawSibling);
    // Each component gets Awake and then OnEnable before the next one has its turn, the root's
    // before the child's. The probe records nothing, so it is absent from the list.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_TRUE(copy->ActiveInHierarchy());
}

TEST_F(LifecycleTest, AnActivationHookSeesItsChildrenAlreadyActive) {
    struct LooksBelow : engine::Component {
        void OnEnable() override { found = gameObject().GetComponentInChildren<Recorder>() != nullptr; }
        bool found = false;
    };
    GameObject* parent = scene.CreateGameObject("parent");
    parent->SetActive(false);
    auto* looker = parent->AddComponent<LooksBelow>();
    // The child joins while the parent is off, so nothing wakes until the next line. The parent's
    // hook runs first there, and the child must already count as active by then.
    scene.CreateGameObject("child", &parent->transform())->AddComponent<Recorder>("c");
    parent->SetActive(true);
    EXPECT_TRUE(looker->found);
}

TEST_F(LifecycleTest, UnknownTemplateIsAnErrorAndNothing) {
    // Has to exist before the call whose message it captures.
    engine::LogCapture log;
    EXPECT_EQ(scene.Instantiate("nope"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Scene] There is no template named 'nope'"));
}

TEST_F(LifecycleTest, FindFirstObjectOfTypeSkipsInactiveObjects) {
    GameObject* hidden = scene.CreateGameObject("hidden");
    hidden->AddComponent<Recorder>("h");
    hidden->SetActive(false);
    auto* shown = scene.CreateGameObject("shown")->AddComponent<Recorder>("s");
    // The hidden object was created first, so this result comes from skipping it and not from the
    // order of creation.
    EXPECT_EQ(scene.FindFirstObjectOfType<Recorder>(), shown);
    // Passing true includes inactive objects.
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
    struct Spawner : engine::Component {
        void Update() override {
            // The flag limits this to one addition, so the second frame does not bring in another
            // Recorder.
            if (!done) gameObject().AddComponent<Recorder>("late");
            done = true;
        }
        bool done = false;
    };
    scene.CreateGameObject("a")->AddComponent<Spawner>();
    runner.Step(2);
    // Gives the position of the first such call, or the size of the list when there is none, which
    // sorts after every call that was found.
    auto at = [](const char* call) { return std::find(g_Calls.begin(), g_Calls.end(), call) - g_Calls.begin(); };
    EXPECT_EQ(at("late.Awake") + 1, at("late.OnEnable"));
    EXPECT_LT(at("late.OnEnable"), at("late.Start"));
    // Leaves open whether the first LateUpdate falls in the frame of the addition or in the next
    // one; it only has to follow Start.
    EXPECT_LT(at("late.Start"), at("late.LateUpdate"));
    EXPECT_LT(at("late.Start"), at("late.FixedUpdate"));
    EXPECT_LT(at("late.Start"), at("late.Update"));
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "late.Start"), 1);
}

}  // namespace
