/*
 * Checks how a pool manager fills its pools, hands out copies and takes them back, using a single
 * Enemy pool in most cases. MakeManager sets the pool up on an inactive object and then activates
 * it, either with copies already built by CreateHolders or leaving the building to activation.
 * From there a copy moves from AvailableObjects to ActiveObjects through Dequeue, and back through
 * Queue or a level reset. Templates are registered by name in a registry shared by all tests, and
 * errors are read from the captured log.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "framework/flow/GameManagerBase.h"
#include "framework/services/PoolManager.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::ePoolType;
using CopperleafSDK::PoolConfig;
using CopperleafSDK::PoolManager;
using engine::GameObject;

class PoolManagerTest : public ::testing::Test {
protected:
    // The two templates differ only in their tag, which is how a test can tell which one a copy
    // came from.
    void SetUp() override {
        engine::Templates::Register("TestBot", [](GameObject& root) { root.SetTag("Bot"); });
        engine::Templates::Register("TestBotB", [](GameObject& root) { root.SetTag("BotB"); });
    }

    // A manager configured before its creation hook, as the scene stores it.
    PoolManager* MakeManager(PoolConfig config, bool prebaked = false) {
        GameObject* object = runner.scene().CreateGameObject("PoolManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<PoolManager>();
        manager->PoolItemsDefinition[ePoolType::Enemy] = std::move(config);
        // Builds the copies while the object is still inactive, so activation finds them in place.
        if (prebaked) manager->CreateHolders();
        object->SetActive(true);
        return manager;
    }

    static PoolConfig Single(int quantity) {
        PoolConfig config;
        config.Template = "TestBot";
        config.InitialQuantity = quantity;
        return config;
    }

    // Keeps the list's order, which matters because Dequeue takes from the end.
    std::vector<std::string> AvailableNames(PoolManager& manager) {
        std::vector<std::string> names;
        for (const auto& ref : manager.AvailableObjects[ePoolType::Enemy].List) names.push_back(ref->Name());
        return names;
    }

    engine::HeadlessRunner runner;
    engine::LogCapture log;
};

TEST_F(PoolManagerTest, BuiltAtStartUpWithTheErrorThatItWasNotPrebaked) {
    PoolManager* manager = MakeManager(Single(3));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Instantiating on Init. Please prebake to save some resources."));
    // Each built copy is named after its kind with its index appended, counting from 0.
    EXPECT_EQ(AvailableNames(*manager), (std::vector<std::string>{"Enemy Pool 0", "Enemy Pool 1", "Enemy Pool 2"}));
    GameObject* holder = manager->PoolHolderType[ePoolType::Enemy].Get();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Name(), "Enemy");
    // The hierarchy is "Pool Holder", then one holder for each kind, then the inactive copies.
    EXPECT_EQ(holder->transform().Parent()->gameObject().Name(), "Pool Holder");
    for (const auto& copy : manager->AvailableObjects[ePoolType::Enemy].List) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->transform().Parent(), &holder->transform());
    }
}

TEST_F(PoolManagerTest, PrebakedCopiesAreAdoptedWithoutRebuilding) {
    PoolManager* manager = MakeManager(Single(2), true);
    // No error means activation did not build anything itself, and two names instead of four mean
    // the existing copies were not doubled.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(AvailableNames(*manager), (std::vector<std::string>{"Enemy Pool 0", "Enemy Pool 1"}));
}

TEST_F(PoolManagerTest, AKindFindsItsOwnHolderEvenWhenAnEarlierKindsCopyHasAChildOfThatName) {
    // Each coin copy brings along a child called "Enemy", the same name as the enemy pool's
    // holder. Searching the whole hierarchy by name could find that child first.
    engine::Templates::Register("TestCoinWithEnemyChild", [](GameObject& root) {
        root.scene().CreateGameObject("Enemy", &root.transform());
    });
    GameObject* object = runner.scene().CreateGameObject("PoolManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<PoolManager>();
    PoolConfig coins;
    coins.Template = "TestCoinWithEnemyChild";
    coins.InitialQuantity = 1;
    manager->PoolItemsDefinition[ePoolType::CoinUI] = coins;
    manager->PoolItemsDefinition[ePoolType::Enemy] = Single(2);
    manager->CreateHolders();
    object->SetActive(true);
    // The registry is shared between tests, so this one's template is taken out again once the
    // copies exist.
    engine::Templates::Remove("TestCoinWithEnemyChild");

    GameObject* holder = manager->PoolHolderType[ePoolType::Enemy].Get();
    ASSERT_NE(holder, nullptr);
    // The coin's child would have the coin copy as its parent, so this tells the two apart.
    EXPECT_EQ(holder->transform().Parent()->gameObject().Name(), "Pool Holder");
    EXPECT_EQ(AvailableNames(*manager), (std::vector<std::string>{"Enemy Pool 0", "Enemy Pool 1"}));
}

TEST_F(PoolManagerTest, TakingMoreThanStoredHandsOutTheLastFirstThenGrows) {
    PoolManager* manager = MakeManager(Single(3), true);
    // Counted after the pool was built, so the difference below is only what Dequeue creates.
    const auto created = runner.scene().ObjectsCreated();
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        GameObject* copy = manager->Dequeue(ePoolType::Enemy, {1.0f, 0.0f, float(i)});
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->ActiveInHierarchy());
        names.push_back(copy->Name());
    }
    // Three stored copies come out as 2, 1, 0. The fourth request finds the pool empty and builds
    // a new copy, whose name has no number.
    EXPECT_EQ(names, (std::vector<std::string>{"Enemy Pool 2", "Enemy Pool 1", "Enemy Pool 0", "Enemy Pool "}));
    EXPECT_EQ(runner.scene().ObjectsCreated(), created + 1);
    EXPECT_EQ(manager->ActiveObjects[ePoolType::Enemy].List.size(), 4u);
}

TEST_F(PoolManagerTest, ReturningTwiceKeepsOneEntry) {
    PoolManager* manager = MakeManager(Single(1), true);
    GameObject* copy = manager->Dequeue(ePoolType::Enemy);
    manager->Queue(ePoolType::Enemy, copy);
    // A second entry for the same object would let it be handed out to two users at once.
    manager->Queue(ePoolType::Enemy, copy);
    EXPECT_EQ(manager->AvailableObjects[ePoolType::Enemy].List.size(), 1u);
    EXPECT_TRUE(manager->ActiveObjects[ePoolType::Enemy].List.empty());
}

TEST_F(PoolManagerTest, ALevelResetReturnsEverythingDeactivatedAtTheOrigin) {
    PoolManager* manager = MakeManager(Single(2), true);
    GameObject* a = manager->Dequeue(ePoolType::Enemy, {3, 0, 3});
    GameObject* b = manager->Dequeue(ePoolType::Enemy, {5, 0, 1});
    // Takes one copy out of the holder, so the reset has to put it back under its parent as well
    // as deactivate it.
    b->transform().SetParent(nullptr);
    // The event is static and can be raised without a game manager in the scene.
    CopperleafSDK::GameManagerBase::OnLevelReset.Raise();
    for (GameObject* copy : {a, b}) {
        EXPECT_FALSE(copy->ActiveSelf());
        // Returning a copy renames it, so the number it was built with is gone.
        EXPECT_EQ(copy->Name(), "Enemy Pool ");
        EXPECT_EQ(copy->transform().Position(), engine::Vector3(0.0f));
        EXPECT_EQ(copy->transform().Parent(), &manager->PoolHolderType[ePoolType::Enemy]->transform());
    }
    EXPECT_EQ(manager->AvailableObjects[ePoolType::Enemy].List.size(), 2u);
    EXPECT_TRUE(manager->ActiveObjects[ePoolType::Enemy].List.empty());
}

TEST_F(PoolManagerTest, AListKindBuildsEachTemplateTheGivenNumberOfTimes) {
    PoolConfig config;
    config.UseList = true;
    config.TemplateList = {"TestBot", "TestBotB"};
    config.InitialQuantity = 2;
    PoolManager* manager = MakeManager(config, true);
    int a = 0, b = 0;
    // The conditional picks which counter to increment. Two templates at a quantity of 2 give four
    // copies, two with each tag.
    for (const auto& copy : manager->AvailableObjects[ePoolType::Enemy].List) (copy->Tag() == "Bot" ? a : b)++;
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
}

TEST_F(PoolManagerTest, AMissingTemplateIsReportedAndNothingIsHandedOut) {
    PoolConfig config;
    config.Template = "NoSuchTemplate";
    config.InitialQuantity = 1;
    PoolManager* manager = MakeManager(config, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Template is Null. Check Pool Manager dictionary Enemy template."));
    // Nothing was built, so Dequeue tries to grow the pool, finds no template and returns null
    // with an error of its own.
    EXPECT_EQ(manager->Dequeue(ePoolType::Enemy), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Template is Null. Check Pool Manager dictionary -Enemy entry."));
}

}  // namespace
