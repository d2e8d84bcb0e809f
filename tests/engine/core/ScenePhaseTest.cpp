#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The phases walk only what has something to do there: components whose class has the hook, and
// those still waiting for Start. These cases pin down that nothing due is skipped.
namespace {

using engine::GameObject;

std::vector<std::string> g_Calls;

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label, int order = 0) : m_Label(std::move(label)), m_Order(order) {}
    int ExecutionOrder() const override { return m_Order; }

protected:
    void OnEnable() override { g_Calls.push_back(m_Label + ".OnEnable"); }
    void Start() override { g_Calls.push_back(m_Label + ".Start"); }
    void Update() override { g_Calls.push_back(m_Label + ".Update"); }
    void LateUpdate() override { g_Calls.push_back(m_Label + ".LateUpdate"); }
    void OnDestroy() override { g_Calls.push_back(m_Label + ".OnDestroy"); }

    std::string m_Label;

private:
    int m_Order;
};

// Its hooks come from its base class only.
class InheritsItsHooks : public Recorder {
public:
    InheritsItsHooks() : Recorder("heir") {}
};

class OnlyStarts : public engine::Component {
protected:
    void Start() override { g_Calls.push_back("starter.Start"); }
};

class OnlyFixedUpdates : public engine::Component {
protected:
    void Start() override { g_Calls.push_back("fixed.Start"); }
    void FixedUpdate() override { g_Calls.push_back("fixed.FixedUpdate"); }
};

// The hook declared with every access, and once by a class template between it and Component.
class PublicUpdate : public engine::Component {
public:
    void Update() override { g_Calls.push_back("public.Update"); }
};
class PrivateUpdate : public engine::Component {
    void Update() override { g_Calls.push_back("private.Update"); }
};
template <typename T>
class TemplateBase : public engine::Component {
protected:
    void LateUpdate() override { g_Calls.push_back("template.LateUpdate"); }
};
class FromTemplate : public TemplateBase<FromTemplate> {};

// Calls `act` in its first Update.
class Actor : public engine::Component {
public:
    Actor(int order, std::function<void()> act) : m_Order(order), m_Act(std::move(act)) {}
    int ExecutionOrder() const override { return m_Order; }

protected:
    void Update() override {
        g_Calls.push_back("actor.Update");
        if (m_Act) std::exchange(m_Act, nullptr)();
    }

private:
    int m_Order;
    std::function<void()> m_Act;
};

class ScenePhaseTest : public ::testing::Test {
protected:
    void SetUp() override { g_Calls.clear(); }

    std::vector<std::string> CallsOfOneFrame() {
        g_Calls.clear();
        runner.Step(1);
        return g_Calls;
    }

    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
};

using Calls = std::vector<std::string>;

TEST_F(ScenePhaseTest, EachClassGetsStartOnceAndOnlyTheHooksItHasInheritedOrNot) {
    scene.CreateGameObject("a")->AddComponent<OnlyStarts>();
    scene.CreateGameObject("b")->AddComponent<InheritsItsHooks>();
    scene.CreateGameObject("c")->AddComponent<OnlyFixedUpdates>();
    g_Calls.clear();
    runner.Step(6);  // 0.1 s: five physics steps
    const auto count = [](const char* call) { return std::count(g_Calls.begin(), g_Calls.end(), call); };
    EXPECT_EQ(count("starter.Start"), 1);
    EXPECT_EQ(count("heir.Start"), 1);
    EXPECT_EQ(count("heir.Update"), 6);
    EXPECT_EQ(count("heir.LateUpdate"), 6);
    EXPECT_EQ(count("fixed.Start"), 1);
    EXPECT_EQ(count("fixed.FixedUpdate"), 5);
}

TEST_F(ScenePhaseTest, AHookIsFoundWhateverItsAccessAndWhereverItIsDeclared) {
    scene.CreateGameObject("a")->AddComponent<PublicUpdate>();
    scene.CreateGameObject("b")->AddComponent<PrivateUpdate>();
    scene.CreateGameObject("c")->AddComponent<FromTemplate>();
    EXPECT_EQ(CallsOfOneFrame(), (Calls{"public.Update", "private.Update", "template.LateUpdate"}));
}

// An object switched on by a component earlier in the walk runs in that same phase; one switched
// on by a later component has been passed, and starts in the next phase of the frame.
TEST_F(ScenePhaseTest, AnObjectSwitchedOnInAPhaseJoinsItIfTheWalkHasNotPassedIt) {
    struct Case {
        const char* What;
        int ActorOrder;
        Calls FirstFrame;
        Calls SecondFrame;
    };
    // The starter has no per-frame hook: only the walk it is due in can start it.
    const Case cases[] = {
        {"switched on from before it",
         -1,
         {"actor.Update", "late.OnEnable", "late.Start", "late.Update", "starter.Start", "late.LateUpdate"},
         {"actor.Update", "late.Update", "late.LateUpdate"}},
        {"switched on from after it",
         1,
         {"actor.Update", "late.OnEnable", "late.Start", "late.LateUpdate", "starter.Start"},
         {"late.Update", "actor.Update", "late.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        GameObject* target = scene.CreateGameObject("target");
        target->SetActive(false);
        target->AddComponent<Recorder>("late");
        target->AddComponent<OnlyStarts>();
        GameObject* actor = scene.CreateGameObject("actor");
        actor->AddComponent<Actor>(c.ActorOrder, [target] { target->SetActive(true); });
        EXPECT_EQ(CallsOfOneFrame(), c.FirstFrame);
        EXPECT_EQ(CallsOfOneFrame(), c.SecondFrame);
        scene.Destroy(target);
        scene.Destroy(actor);
        runner.Step(1);
    }
}

// A component that ran, was switched off for a while and is switched on again takes back its place
// among the ones made before and after it, in the very phase where it is switched on if the walk
// has not passed it yet. Switched off and on again within one walk, it runs once, in its place.
TEST_F(ScenePhaseTest, AComponentSwitchedOnAgainRunsInItsOldPlace) {
    struct Case {
        const char* What;
        int ActorOrder;
        bool WholeObject;
        bool OffFirst;  // off for two frames before the actor switches it on; else the actor flips it off and on
        Calls Frame;
    };
    const Calls fromBefore{"actor.Update",    "middle.OnEnable",  "first.Update",     "middle.Update",
                           "last.Update",     "first.LateUpdate", "middle.LateUpdate", "last.LateUpdate"};
    const Calls fromAfter{"first.Update",     "last.Update",       "actor.Update",    "middle.OnEnable",
                          "first.LateUpdate", "middle.LateUpdate", "last.LateUpdate"};
    const Case cases[] = {
        {"component, from before it", -1, false, true, fromBefore},
        {"component, from after it", 1, false, true, fromAfter},
        {"object, from before it", -1, true, true, fromBefore},
        {"object, from after it", 1, true, true, fromAfter},
        {"component flipped within the walk", -1, false, false, fromBefore},
        {"object flipped within the walk", 1, true, false,
         {"first.Update", "middle.Update", "last.Update", "actor.Update", "middle.OnEnable", "first.LateUpdate",
          "middle.LateUpdate", "last.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        GameObject* first = scene.CreateGameObject("first");
        first->AddComponent<Recorder>("first");
        GameObject* middle = scene.CreateGameObject("middle");
        auto* recorder = middle->AddComponent<Recorder>("middle");
        GameObject* last = scene.CreateGameObject("last");
        last->AddComponent<Recorder>("last");
        const auto switchTo = [&c, middle, recorder](bool on) {
            if (c.WholeObject) {
                middle->SetActive(on);
            } else {
                recorder->SetEnabled(on);
            }
        };
        runner.Step(1);
        if (c.OffFirst) {
            switchTo(false);
            runner.Step(2);
        }
        GameObject* actor = scene.CreateGameObject("actor");
        actor->AddComponent<Actor>(c.ActorOrder, [&c, &switchTo] {
            if (!c.OffFirst) switchTo(false);
            switchTo(true);
        });
        EXPECT_EQ(CallsOfOneFrame(), c.Frame);
        Calls next = c.ActorOrder < 0 ? Calls{"actor.Update", "first.Update", "middle.Update", "last.Update"}
                                      : Calls{"first.Update", "middle.Update", "last.Update", "actor.Update"};
        next.insert(next.end(), {"first.LateUpdate", "middle.LateUpdate", "last.LateUpdate"});
        EXPECT_EQ(CallsOfOneFrame(), next);
        for (GameObject* object : {first, middle, last, actor}) scene.Destroy(object);
        runner.Step(1);
    }
}

TEST_F(ScenePhaseTest, AComponentDestroyedAndFlushedByAnEarlierOneInThePhaseIsNotCalled) {
    GameObject* victim = scene.CreateGameObject("victim");
    victim->AddComponent<Recorder>("victim", 1);
    scene.CreateGameObject("actor")->AddComponent<Actor>(0, [this, victim] {
        scene.Destroy(victim);
        scene.FlushDestroyed();
    });
    runner.Step(1);
    EXPECT_EQ(g_Calls, (Calls{"victim.OnEnable", "victim.Start", "actor.Update", "victim.OnDestroy"}));
    g_Calls.clear();
    runner.Step(1);
    EXPECT_EQ(g_Calls, (Calls{"actor.Update"}));
}

}  // namespace
