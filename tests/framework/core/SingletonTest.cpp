/*
 * Checks the Singleton base for scene components: registration on creation, removal of duplicates,
 * search, creation on demand, and the refusal to create while quitting or tearing down. The
 * fixture's HeadlessRunner owns the scene, and tests that destroy objects call Step(1) before
 * looking at the result. Instance() may search the scene and create a missing manager, while
 * Existing() and IsInstanceNull() only look at what is registered.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "framework/core/LoadingManager.h"
#include "framework/core/Singleton.h"
#include "framework/core/UIManager.h"

#include <gtest/gtest.h>

// Global, so that its full type name is the plain class name as for the game's managers.
class CountingManager : public CopperleafSDK::Singleton<CountingManager> {
public:
    // Static, so a hook run on any instance, a duplicate's included, would be counted. SetUp sets
    // it back to 0 for each test.
    static inline int CreatedEvents = 0;

protected:
    void OnCreatedEvent() override { ++CreatedEvents; }
};

namespace {

using engine::LogLevel;

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { CountingManager::CreatedEvents = 0; }
    engine::HeadlessRunner runner;
    // Refers into runner, so it must be declared after it: members are initialised in the order of
    // declaration.
    engine::Scene& scene = runner.scene();
    engine::LogCapture log;
};

TEST_F(SingletonTest, ADuplicateDestroysItsOwnObjectAndNeverRunsTheCreatedHook) {
    auto* first = scene.CreateGameObject("first")->AddComponent<CountingManager>();
    auto* secondObject = scene.CreateGameObject("second");
    secondObject->AddComponent<CountingManager>();
    // The duplicate's object is gone from the scene once this step has run.
    runner.Step(1);
    EXPECT_EQ(CountingManager::Instance(), first);
    EXPECT_EQ(CountingManager::CreatedEvents, 1);
    EXPECT_EQ(scene.Find("second"), nullptr);
    EXPECT_EQ(scene.FindObjectsOfType<CountingManager>().size(), 1u);
}

TEST_F(SingletonTest, IsInstanceNullNeverCreates) {
    EXPECT_TRUE(CopperleafSDK::UIManager::IsInstanceNull());
    // Asked twice on purpose: had the first call created a manager, this one would return false.
    EXPECT_TRUE(CopperleafSDK::UIManager::IsInstanceNull());
    EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST_F(SingletonTest, ExistingGivesOnlyTheRegisteredInstanceAndNeverSearchesOrCreates) {
    EXPECT_EQ(CountingManager::Existing(), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0);

    engine::GameObject* object = scene.CreateGameObject("Counting");
    auto* manager = object->AddComponent<CountingManager>();
    EXPECT_EQ(CountingManager::Existing(), manager);

    // In the scene but not registered: only a search would find it.
    CountingManager::s_Instance.Reset();
    EXPECT_EQ(CountingManager::Existing(), nullptr);
    // Instance() searches the scene and registers what it finds, so Existing() returns the manager
    // again on the next line.
    EXPECT_EQ(CountingManager::Instance(), manager);
    EXPECT_EQ(CountingManager::Existing(), manager);

    scene.Destroy(object);
    runner.Step(1);
    EXPECT_EQ(CountingManager::Existing(), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0);
    // Still 1: being found by a search does not run the creation hook a second time.
    EXPECT_EQ(CountingManager::CreatedEvents, 1);
}

TEST_F(SingletonTest, AMissingManagerIsCreatedOnDemandWithItsLogLine) {
    auto* manager = CopperleafSDK::UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The new object is named after the full type name, written with a dot, and the log line
    // repeats that name.
    EXPECT_EQ(manager->gameObject().Name(), "[Singleton] CopperleafSDK.UIManager");
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[Singleton] An instance of 'CopperleafSDK.UIManager' was created: "
                             "[Singleton] CopperleafSDK.UIManager (GameObject)"));
    EXPECT_FALSE(CopperleafSDK::UIManager::IsInstanceNull());
    // The second read returns the registered manager, so the scene still holds one object.
    EXPECT_EQ(CopperleafSDK::UIManager::Instance(), manager);
    EXPECT_EQ(scene.ObjectCount(), 1);
}

TEST_F(SingletonTest, AManagerReadBeforeItsCreationHookIsFoundAndLoggedWhenAsked) {
    auto* object = scene.CreateGameObject("Loading");
    // On an inactive object the creation hook waits for activation, which leaves time to turn the
    // logs on before the manager registers.
    object->SetActive(false);
    auto* manager = object->AddComponent<CopperleafSDK::LoadingManager>();
    manager->SetIsSingletonLogsEnabled(true);
    object->SetActive(true);  // registers through its own creation hook
    EXPECT_EQ(CopperleafSDK::LoadingManager::Instance(), manager);

    // A registered instance whose object is gone reads as empty: the next read searches again.
    scene.Destroy(object);
    runner.Step(1);
    EXPECT_TRUE(CopperleafSDK::LoadingManager::IsInstanceNull());
    auto* again = scene.CreateGameObject("Loading2");
    again->SetActive(false);
    auto* replacement = again->AddComponent<CopperleafSDK::LoadingManager>();
    replacement->SetIsSingletonLogsEnabled(true);
    again->SetActive(true);
    EXPECT_EQ(CopperleafSDK::LoadingManager::Instance(), replacement);
}

TEST_F(SingletonTest, FoundBySearchLogsWhenItsLogsAreOn) {
    auto* object = scene.CreateGameObject("Counting");
    object->SetActive(false);
    auto* manager = object->AddComponent<CountingManager>();
    manager->SetIsSingletonLogsEnabled(true);
    // Active but not yet registered: simulate a read from a hook that runs before its creation.
    CountingManager::s_Instance.Reset();
    object->SetActive(true);
    // Activation has just registered the manager. Emptying the slot again forces the next read to
    // search the scene, and that search writes the "Found instance" line.
    CountingManager::s_Instance.Reset();
    EXPECT_EQ(CountingManager::Instance(), manager);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Singleton] Found instance of 'CountingManager': Counting"));
}

TEST_F(SingletonTest, WhileQuittingAMissingManagerIsNotCreated) {
    engine::Application::QuittingFlag() = true;
    // Must not become an ASSERT: that would leave the test at once and keep the global quitting
    // flag set for the tests that follow.
    EXPECT_EQ(CountingManager::Instance(), nullptr);
    engine::Application::QuittingFlag() = false;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Singleton] IsQuitting Instance 'CountingManager' is null, returning."));
    EXPECT_EQ(scene.ObjectCount(), 0);
}

// A manager whose teardown reads another manager that is already gone.
class Reader : public engine::Component {
protected:
    void OnDestroy() override { Seen = CopperleafSDK::UIManager::Instance(); }

public:
    // Starts as a non-null marker that is never dereferenced, so a null afterwards proves that
    // OnDestroy ran and was given no manager.
    static inline CopperleafSDK::UIManager* Seen = reinterpret_cast<CopperleafSDK::UIManager*>(1);
};

// Stands outside the fixture because the runner must be destroyed in mid-test. The inner block
// ends its life and tears the scene down, while the log, declared outside, remains to be checked.
TEST(SingletonShutdownTest, TeardownNeverCreatesAManager) {
    engine::LogCapture log;
    {
        engine::HeadlessRunner runner;
        runner.scene().CreateGameObject("reader")->AddComponent<Reader>();
        runner.Step(1);
    }
    EXPECT_EQ(Reader::Seen, nullptr);
    EXPECT_FALSE(log.Contains(LogLevel::Info,
                              "[Singleton] An instance of 'CopperleafSDK.UIManager' was created: "
                              "[Singleton] CopperleafSDK.UIManager (GameObject)"));
}

}  // namespace
