/*
 * Checks how a bot configures, dresses, celebrates and resets itself, by building small fighters
 * in the headless world and reading their state through a probe. Tests that depend on the
 * configuration fill it first and make their bots afterwards, since the bots take their records
 * and skins from it as they are built. Reactions to the game flow are provoked by changing its
 * state or raising its reset event, not by calling the bot's handlers.
 */
#include "FighterWorld.h"

#include "engine/core/Templates.h"
#include "framework/services/PoolManager.h"
#include "game/fighters/Enemy.h"

#include <set>

namespace fighter_tests {
namespace {

using CopperleafSDK::eGameState;
using CopperleafSDK::ePoolType;
using CopperleafSDK::GameManagerBase;
using CopperleafSDK::PoolManager;

using EnemyProbe = Probe<Enemy>;

class EnemyTest : public FighterWorld {
protected:
    // Three bots side by side under one node, as in their pool holder.
    std::vector<EnemyProbe*> ThreeBots() {
        GameObject* holder = scene().CreateGameObject("Enemy");
        std::vector<EnemyProbe*> bots;
        for (int i = 0; i < 3; ++i) {
            // The slot is pushed before Build so that the callback has a place to write the
            // fighter to. Build order also fixes each bot's place under the holder, 0 to 2.
            bots.push_back(nullptr);
            scene().Build("Bot " + std::to_string(i), [&](GameObject& root) { bots.back() = Wire<EnemyProbe>(root); },
                          &holder->transform());
        }
        return bots;
    }
};

TEST_F(EnemyTest, ReadsTheBotsOwnRecords) {
    // The player's values differ from the bots', so a bot reading the wrong record fails: with the
    // player's 4 the rotation speed below would be 364 rather than 728.
    config().GamePlay.PlayerMouvement.RotationSpeed = 4.0f;
    config().GamePlay.EnemyMouvement.RotationSpeed = 8.0f;
    config().GamePlay.EnemyMouvement.MouvementSpeed = 3.0f;
    config().GamePlay.PlayerAttacks.StartHealth = 30;
    config().GamePlay.EnemyAttacks.StartHealth = 70;
    EnemyProbe* bot = MakeFighter<EnemyProbe>("Bot");
    EXPECT_EQ(bot->m_MaxHealth, 70);
    bot->MoveAndRotatePlayer(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(bot->m_DummyRotationSpeed, 8.0f * 91.0f, 1e-2f);
    EXPECT_FLOAT_EQ(bot->CurrentSpeed, 3.0f);
}

TEST_F(EnemyTest, WithoutLockedSkinsEachBotWearsARandomOutfitAndFistInItsColour) {
    config().Levels.LockSkins = false;
    config().Levels.UsingColors = true;
    config().Levels.EnemyColors = {engine::MaterialLibrary::Get("Green")};
    std::set<int> outfits;
    std::set<int> fists;
    // With four skins of each kind, 24 even and independent draws all land on one skin with a
    // chance of 4 to the power of -23, so the size checks after the loop do not fail by bad luck.
    for (int i = 0; i < 24; ++i) {
        EnemyProbe* bot = MakeFighter<EnemyProbe>("Bot");
        // Shown gives -1 for several visible skins as well as for none, so this also proves that
        // just one outfit is worn.
        ASSERT_GE(ShownOutfit(*bot), 0);
        ASSERT_GE(ShownFist(*bot), 0);
        outfits.insert(ShownOutfit(*bot));
        fists.insert(ShownFist(*bot));
        EXPECT_EQ(bot->CharacterMaterial, config().Levels.EnemyColors[0]) << "random skins in the bot's colour";
    }
    EXPECT_GT(outfits.size(), 1u);
    EXPECT_GT(fists.size(), 1u);
}

TEST_F(EnemyTest, LockedSkinsDressEveryBotAlike) {
    config().Levels.LockSkins = true;
    config().Levels.UsingColors = false;
    config().Levels.OutfitIndex = 3;
    config().Levels.FistIndex = 1;
    for (EnemyProbe* bot : ThreeBots()) {
        EXPECT_EQ(ShownOutfit(*bot), 3);
        EXPECT_EQ(ShownFist(*bot), 1);
        EXPECT_EQ(bot->CharacterMaterial, nullptr);
    }
}

TEST_F(EnemyTest, LockedSkinsInColourGiveEachBotTheColourOfItsPlace) {
    auto& levels = config().Levels;
    levels.LockSkins = true;
    levels.UsingColors = true;
    levels.OutfitIndex = 2;
    levels.FistIndex = 2;
    levels.PlayerColor = engine::MaterialLibrary::Get("Blue");
    levels.EnemyColors = {engine::MaterialLibrary::Get("Red"), engine::MaterialLibrary::Get("Yellow"),
                          engine::MaterialLibrary::Get("Green")};
    levels.EnemyColors[1]->SetMainColor(engine::Color(1.0f, 1.0f, 0.0f, 1.0f));

    const std::vector<EnemyProbe*> bots = ThreeBots();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ShownOutfit(*bots[i]), 2);
        EXPECT_EQ(ShownFist(*bots[i]), 2);
        EXPECT_EQ(bots[i]->CharacterMaterial, levels.RandomEnemyColor(i)) << i;
        EXPECT_EQ(Rig(*bots[i]).m_CharacterCanvas->CircleColor(), bots[i]->CharacterMaterial->MainColor());
    }
    // The loop compares with RandomEnemyColor itself; this ties place 1 to the second list entry
    // independently of that method.
    EXPECT_EQ(bots[1]->CharacterMaterial->Name(), "Yellow");
}

TEST_F(EnemyTest, BotsCelebrateOnlyWhenThePlayerHasLostForGood) {
    GameManager* flow = GameFlow();
    EnemyProbe* bot = MakeFighter<EnemyProbe>("Bot");
    engine::Animator& animator = AnimatorOf(*bot);
    bot->Animate(eAnimator::Run, true);

    for (eGameState other : {eGameState::Playing, eGameState::GamePreOver, eGameState::Completed, eGameState::Paused}) {
        flow->SetGameState(other);
        EXPECT_FALSE(animator.GetBool("Victory")) << ToString(other);
        EXPECT_TRUE(animator.GetBool("Run"));
    }
    flow->SetGameState(eGameState::GameOver);
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_TRUE(animator.GetBool("Victory"));
    // Layers 1 and 2 are Arms and Face in the controller; at weight 0 they leave the base layer's
    // Victory pose unaltered.
    EXPECT_EQ(animator.GetLayerWeight(1), 0.0f);
    EXPECT_EQ(animator.GetLayerWeight(2), 0.0f);
}

TEST_F(EnemyTest, ALevelResetSendsEveryBotBackToItsPool) {
    engine::Templates::Register("TestBot", [this](GameObject& root) { Wire<EnemyProbe>(root); });
    GameObject* object = scene().CreateGameObject("PoolManager");
    // Inactive until the definition is filled in, so the pool starts up knowing its Enemy kind.
    object->SetActive(false);
    auto* pool = object->AddComponent<PoolManager>();
    CopperleafSDK::PoolConfig kind;
    kind.Template = "TestBot";
    // One fewer than the three taken below, so the third copy has to be made on demand and must
    // still come back to the pool.
    kind.InitialQuantity = 2;
    pool->PoolItemsDefinition[ePoolType::Enemy] = kind;
    object->SetActive(true);

    std::vector<GameObject*> copies;
    for (int i = 0; i < 3; ++i) copies.push_back(pool->Dequeue(ePoolType::Enemy, Vector3(float(i), 0.0f, 0.0f)));
    // The reset meets one dead bot, one untouched and one knocked out.
    copies[0]->GetComponent<EnemyProbe>()->Die();
    copies[2]->GetComponent<EnemyProbe>()->m_knockdownTime = 1.0f;

    GameManagerBase::OnLevelReset.Raise();

    EXPECT_EQ(pool->AvailableObjects[ePoolType::Enemy].List.size(), 3u);
    EXPECT_TRUE(pool->ActiveObjects[ePoolType::Enemy].List.empty());
    for (GameObject* copy : copies) {
        EXPECT_FALSE(copy->ActiveSelf()) << copy->Name();
        EXPECT_FALSE(copy->GetComponent<EnemyProbe>()->IsDead);
        EXPECT_FALSE(copy->GetComponent<EnemyProbe>()->IsKnockedOut());
    }
}

}  // namespace
}  // namespace fighter_tests
