/*
 * Builds a Player in a small test world and checks how it takes up its settings and reacts to the
 * game around it. Tests write the config and the stored prefs first and build the fighter
 * afterwards, because its health and look are checked as soon as it exists. From then on the
 * player is mostly driven indirectly: a change of game state, a shop selection or a raised level
 * event has to reach it without a direct call. The results are read from the rig, the animator,
 * the transform, the pool's lists and the log.
 */
#include "FighterWorld.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/services/PoolManager.h"
#include "framework/shop/ShopManager.h"
#include "game/fighters/Player.h"
#include "game/level/CharacterSpot.h"
#include "game/level/Level.h"
#include "game/scene/FighterTemplates.h"

#include <filesystem>

namespace fighter_tests {
namespace {

using CopperleafSDK::eGameState;
using CopperleafSDK::ePoolType;
using CopperleafSDK::GameManagerBase;
using CopperleafSDK::PoolManager;
namespace math = engine::math;

// The using declarations make both members public here, so a test can write them directly, as the
// pool test does before it checks that a reset has cleared them.
class PlayerProbe : public Probe<Player> {
public:
    using Player::m_IsActionButtonDown;
    using Player::m_KillCount;
};

class PlayerTest : public FighterWorld {};

TEST_F(PlayerTest, ReadsThePlayersOwnRecords) {
    // Player and enemy get different values in both records, so a read from the wrong one would
    // show up as 70 health or as twice the turning speed.
    config().GamePlay.PlayerMouvement.RotationSpeed = 4.0f;
    config().GamePlay.EnemyMouvement.RotationSpeed = 8.0f;
    config().GamePlay.PlayerAttacks.StartHealth = 30;
    config().GamePlay.EnemyAttacks.StartHealth = 70;
    PlayerProbe* player = MakeFighter<PlayerProbe>("Player");
    EXPECT_EQ(player->m_MaxHealth, 30);
    player->RotatePlayer(Vector3(1.0f, 0.0f, 0.0f));
    // With the player's 4 the expected value is 4 * 91 = 364; the enemy's 8 would give 728, far
    // outside the tolerance.
    EXPECT_NEAR(player->m_DummyRotationSpeed, 4.0f * 91.0f, 1e-2f);

    // Read at each use: an edit takes effect at once.
    config().GamePlay.PlayerMouvement.MouvementSpeed = 2.0f;
    player->MovePlayer();
    EXPECT_FLOAT_EQ(player->CurrentSpeed, 2.0f);
}

// One row of the table: the three flags are the input, the last three fields the expected look. In
// each row Coloured follows UsingColors, whether the skins are locked or not.
struct SkinCase {
    const char* Name;
    bool LockSkins;
    bool UsingColors;
    bool ShopOpen;  // the game is paused while the shop is open
    int Outfit;     // expected
    int Fist;
    bool Coloured;
};

class PlayerSkinTest : public PlayerTest, public testing::WithParamInterface<SkinCase> {};

// Stored selection: outfit 2, fist 3. Locked skins: outfit 1, fist 0.
TEST_P(PlayerSkinTest, WearsTheStoredOrTheLockedSkins) {
    const SkinCase& c = GetParam();
    // The stored and the locked selection differ in both slots, so the worn pair tells which
    // source was used: 2 and 3 come from the prefs, 1 and 0 from the level config.
    engine::PlayerPrefs::SetInt("Outfit", 2);
    engine::PlayerPrefs::SetInt("Fist", 3);
    auto& levels = config().Levels;
    levels.LockSkins = c.LockSkins;
    levels.UsingColors = c.UsingColors;
    levels.OutfitIndex = 1;
    levels.FistIndex = 0;
    levels.PlayerColor = engine::MaterialLibrary::Get("Blue");
    levels.PlayerColor->SetMainColor(engine::Color(0.1f, 0.2f, 0.9f, 1.0f));
    GameManager* flow = GameFlow();
    // The pause comes before the fighter is built, so it dresses for the first time while the shop
    // is open. The locked pair must be worn even then.
    if (c.ShopOpen) flow->SetGameState(eGameState::Paused);

    PlayerProbe* player = MakeFighter<PlayerProbe>("Player");

    EXPECT_EQ(ShownOutfit(*player), c.Outfit);
    EXPECT_EQ(ShownFist(*player), c.Fist);
    if (c.Coloured) {
        EXPECT_EQ(player->CharacterMaterial, levels.PlayerColor);
        EXPECT_EQ(Rig(*player).m_CharacterCanvas->CircleColor(), levels.PlayerColor->MainColor());
    } else {
        // PlayerColor is set in every case, so a null material here shows that UsingColors decides
        // and not the mere presence of a colour.
        EXPECT_EQ(player->CharacterMaterial, nullptr);
    }
}

// The last argument turns each row's Name into the test's suffix. GoogleTest needs these names to
// be unique and made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerSkinTest,
                         testing::Values(SkinCase{"Stored", false, false, false, 2, 3, false},
                                         SkinCase{"StoredInColour", false, true, false, 2, 3, true},
                                         SkinCase{"Locked", true, false, false, 1, 0, false},
                                         SkinCase{"LockedInColour", true, true, false, 1, 0, true},
                                         SkinCase{"LockedWhileShopOpen", true, false, true, 1, 0, false},
                                         SkinCase{"LockedInColourWhileShopOpen", true, true, true, 1, 0, true}),
                         [](const testing::TestParamInfo<SkinCase>& info) { return std::string(info.param.Name); });

// Outfits 0..3 and fists 0..3 in the catalogue, as on the rig.
class PlayerShopTest : public PlayerTest {
protected:
    using ShopItemData = CopperleafSDK::Shop::ShopItemData;
    using ShopManager = CopperleafSDK::Shop::ShopManager;

    void SetUp() override {
        for (eItemType type : {eItemType::Outfit, eItemType::Fist}) {
            auto& list = config().Shop.ShopItemsLists.ItemLists[type];
            for (int i = 0; i < k_Skins; ++i) list.ItemDataList.push_back(Item(type, i));
        }
        // Locked skins would override the stored selection that the shop tests rely on, so they
        // are off. Colours are on so that a preview can be checked for the player's material as
        // well.
        auto& levels = config().Levels;
        levels.LockSkins = false;
        levels.UsingColors = true;
        levels.PlayerColor = engine::MaterialLibrary::Get("Blue");
        levels.PlayerColor->SetMainColor(k_Blue);
    }
    // The shop's events belong to the class and not to one shop, so handlers left in them would
    // outlive this test's scene and be called in the next test.
    void TearDown() override {
        ShopManager::OnSelectionChanged.Clear();
        ShopManager::OnShopClosed.Clear();
        ShopManager::OnTabChanged.Clear();
    }
    // Makes the catalogue entries as well as the arguments for ChangeSelection, so
    // Item(eItemType::Outfit, 3) matches the fourth outfit in the list field by field.
    static ShopItemData Item(eItemType i_Type, int i_Index) {
        ShopItemData item;
        item.ItemType = i_Type;
        item.Index = i_Index;
        item.Name = "Look" + std::to_string(i_Index);
        return item;
    }
    static constexpr engine::Color k_Blue{0.1f, 0.2f, 0.9f, 1.0f};
};

TEST_F(PlayerShopTest, WhileTheShopIsOpenThePlayerPreviewsTheItemUnderTheCursorAndWearsItsOwnAfter) {
    // The stored 1 and 2 differ from the 3 and 0 previewed below, so each check can tell a preview
    // from the player's own look.
    engine::PlayerPrefs::SetInt("Outfit", 1);
    engine::PlayerPrefs::SetInt("Fist", 2);
    GameManager* flow = GameFlow();
    PlayerProbe* player = MakeFighter<PlayerProbe>("Player");
    ShopManager* shop = scene().CreateGameObject("Shop")->AddComponent<ShopManager>();
    flow->PauseGame();

    // A selection changes only the slot of its own type: the outfit goes to 3 while the fist stays
    // at the stored 2.
    shop->ChangeSelection(Item(eItemType::Outfit, 3));
    EXPECT_EQ(ShownOutfit(*player), 3);
    EXPECT_EQ(ShownFist(*player), 2);
    EXPECT_EQ(player->CharacterMaterial, config().Levels.PlayerColor) << "the preview is in the player's colour";

    // The tab is switched before a fist is selected. The outfit preview has to survive the switch,
    // so both previews are worn together.
    shop->ChangeTab(eItemType::Fist);
    shop->ChangeSelection(Item(eItemType::Fist, 0));
    EXPECT_EQ(ShownFist(*player), 0);
    EXPECT_EQ(ShownOutfit(*player), 3);

    // Nothing was written to the prefs during the preview, so closing the shop brings back 1 and 2
    // and returns the game to Idle.
    shop->CloseShop();
    EXPECT_EQ(flow->GameState(), eGameState::Idle);
    EXPECT_EQ(ShownOutfit(*player), 1);
    EXPECT_EQ(ShownFist(*player), 2);
}

TEST_F(PlayerShopTest, InTheShopTheFightersLookTurnsSlowlyAndFacesAheadAgainAfter) {
    GameManager* flow = GameFlow();
    PlayerProbe* player = MakeFighter<PlayerProbe>("Player");
    ShopManager* shop = scene().CreateGameObject("Shop")->AddComponent<ShopManager>();
    const Vector3 facing = player->transform().Forward();
    flow->PauseGame();

    // The look has to keep turning although the game is paused. Sixty steps add up to
    // k_ShopTurnSpeed degrees of yaw on the rig, give or take one.
    m_Runner.Step(60);
    EXPECT_NEAR(Rig(*player).transform().LocalEulerAngles().y, Player::k_ShopTurnSpeed, 1.0f);
    EXPECT_TRUE(math::Equal(player->transform().Forward(), facing)) << "only the look turns";

    shop->CloseShop();
    EXPECT_TRUE(math::Equal(Rig(*player).transform().Forward(), player->transform().Forward()));
}

// The catalogue lost the stored item since the last run: the fighter is not left bare.
TEST_F(PlayerShopTest, AStoredIndexTheCatalogueNoLongerListsIsWornAsItemZero) {
    // Index 9 lies outside the catalogue's 0 to 3 while fist 1 is listed, so only the outfit may
    // fall back to 0.
    engine::PlayerPrefs::SetInt("Outfit", 9);
    engine::PlayerPrefs::SetInt("Fist", 1);
    // The capture must exist before the fighter is built, since the message is expected by the
    // time it is dressed. A count of exactly one also rules out a repeated message.
    engine::LogCapture log;

    PlayerProbe* player = MakeFighter<PlayerProbe>("Player");

    EXPECT_EQ(ShownOutfit(*player), 0);
    EXPECT_EQ(ShownFist(*player), 1);
    EXPECT_EQ(log.Count("Shop catalogue: no Outfit item has the stored index 9; the item with index 0 stands in"), 1);
}

TEST_F(PlayerTest, WinningTurnsThePlayerToTheCameraAndPlaysVictory) {
    GameManager* flow = GameFlow();
    PlayerProbe* player = MakeFighter<PlayerProbe>("Player");
    // The victory turn ends at the identity rotation, so this start leaves it 120 degrees to
    // cover.
    player->transform().SetRotation(math::Euler(0.0f, 120.0f, 0.0f));
    engine::Animator& animator = AnimatorOf(*player);
    // Run is switched on so that its clearing on Completed can be seen.
    player->Animate(eAnimator::Run, true);

    // These states are tried while the flag is still clear, so a victory that starts too early is
    // caught and reported with the name of its state.
    for (eGameState other : {eGameState::Playing, eGameState::GamePreOver, eGameState::GameOver}) {
        flow->SetGameState(other);
        EXPECT_FALSE(animator.GetBool("Victory")) << ToString(other);
    }
    flow->SetGameState(eGameState::Completed);
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_TRUE(animator.GetBool("Victory"));
    // At weight zero layers 1 and 2 no longer blend over the base layer.
    EXPECT_EQ(animator.GetLayerWeight(1), 0.0f);
    EXPECT_EQ(animator.GetLayerWeight(2), 0.0f);

    m_Runner.RunSeconds(0.5f);
    // The angle left shrinks from 120 towards 0. After half a second it must lie strictly between,
    // which rules out both a snap and a standstill; after 1.1 seconds in all the turn must be
    // done.
    const float halfway = math::Angle(player->transform().Rotation(), math::Identity());
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 119.0f);
    m_Runner.RunSeconds(0.6f);
    EXPECT_LT(math::Angle(player->transform().Rotation(), math::Identity()), 0.01f);
}

TEST_F(PlayerTest, ALevelResetStopsTheVictoryTurn) {
    GameManager* flow = GameFlow();
    PlayerProbe* player = MakeFighter<PlayerProbe>("Player");
    player->transform().SetRotation(math::Euler(0.0f, 120.0f, 0.0f));
    flow->SetGameState(eGameState::Completed);
    // The turn is still under way at this point: the test above finds it unfinished even after 0.5
    // seconds.
    m_Runner.RunSeconds(0.3f);

    GameManagerBase::OnLevelReset.Raise();
    // Taken from its pool for the next level, facing its new spot's way.
    player->gameObject().SetActive(true);
    player->transform().SetRotation(math::Euler(0.0f, -90.0f, 0.0f));
    // A full second is long enough for a leftover turn to drag the fighter visibly from -90
    // degrees towards identity, so an unchanged heading shows that the turn has ended.
    m_Runner.RunSeconds(1.0f);
    EXPECT_LT(math::Angle(player->transform().Rotation(), math::Euler(0.0f, -90.0f, 0.0f)), 0.01f);
}

// Points the asset root at the repository's assets and registers the shipped fighter templates.
class ShippedTemplates {
public:
    // The object holds no state; constructing it is what counts, and that has to happen before the
    // template is instantiated.
    ShippedTemplates() {
        engine::AssetDatabase::SetRoot(std::filesystem::path(BRAWL_SOURCE_DIR) / "assets");
        FighterTemplates::Register();
    }
};

// The shipped template, rig, ragdoll bones and controller included, walks like the small fighters.
TEST_F(PlayerTest, ThePlayerTemplateWalksMouvementSpeedUnitsInASecond) {
    ShippedTemplates templates;
    Ground();
    GameObject* root = scene().Instantiate(FighterTemplates::k_Player);
    ASSERT_NE(root, nullptr);
    auto* player = root->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->Character.Get(), nullptr) << "the rig is found on activation";
    // The fighter gets ten steps to settle on the ground before the start is taken, so that a
    // small drop is not measured as part of the walk.
    m_Runner.Step(10);
    const Vector3 start = root->transform().Position();

    // Fifty steps make up the one second, so 5 units along z mean 0.1 units a step.
    RunSteps(*player, 50, [&] { player->MoveAndRotatePlayer(Vector3(0.0f, 0.0f, 1.0f)); });

    const Vector3 walked = root->transform().Position() - start;
    EXPECT_NEAR(walked.z, 5.0f, 0.02f);
    EXPECT_NEAR(walked.x, 0.0f, 1e-3f);
    EXPECT_NEAR(walked.y, 0.0f, 0.01f);
    EXPECT_LT(math::Angle(root->transform().Rotation(), math::Identity()), 0.01f) << "upright, same heading";
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
}

class PlayerPoolTest : public PlayerTest {
protected:
    PlayerPoolTest() {
        // The builder captures the fixture, so the template may be instantiated only while this
        // test is alive.
        engine::Templates::Register("TestPlayer", [this](GameObject& root) { Wire<PlayerProbe>(root); });
    }

    PoolManager* Pool() {
        GameObject* object = scene().CreateGameObject("PoolManager");
        // The object is off while the component is added and filled, so the pool finds its Player
        // definition in place when it is activated. Activation therefore has to stay the last
        // step.
        object->SetActive(false);
        auto* pool = object->AddComponent<PoolManager>();
        CopperleafSDK::PoolConfig kind;
        kind.Template = "TestPlayer";
        kind.InitialQuantity = 1;
        pool->PoolItemsDefinition[ePoolType::Player] = kind;
        object->SetActive(true);
        return pool;
    }
};

TEST_F(PlayerPoolTest, ALevelResetSendsThePlayerBackToItsPoolAsAFreshFighter) {
    PoolManager* pool = Pool();
    GameObject* copy = pool->Dequeue(ePoolType::Player, Vector3(2.0f, 0.0f, 2.0f));
    auto* player = copy->GetComponent<PlayerProbe>();
    // Every value is moved away from its fresh state first, so the checks after the reset cannot
    // pass merely because nothing had changed.
    player->m_KillCount = 3;
    player->m_IsActionButtonDown = true;
    player->m_HandScaleR = player->m_HandScaleL = 0.5f;
    player->Die();

    // No call hands the copy back to the pool; the event alone has to do it. The copy must then be
    // listed as available, no longer as active, and be the same object that was dequeued.
    GameManagerBase::OnLevelReset.Raise();

    EXPECT_FALSE(copy->ActiveSelf());
    ASSERT_EQ(pool->AvailableObjects[ePoolType::Player].List.size(), 1u);
    EXPECT_EQ(pool->AvailableObjects[ePoolType::Player].List[0].Get(), copy);
    EXPECT_TRUE(pool->ActiveObjects[ePoolType::Player].List.empty());
    EXPECT_EQ(player->KillCount(), 0);
    EXPECT_FALSE(player->IsActionButtonDown());
    EXPECT_FALSE(player->IsDead);
    EXPECT_EQ(player->TotalScale(), 0.0f);
}

TEST_F(PlayerTest, AContinuedLevelRevivesThePlayerOnTheFirstSpot) {
    GameManager* flow = GameFlow();
    // Kept inactive: an active level would take its fighters from the pools.
    GameObject* levelObject = scene().CreateGameObject("Level");
    levelObject->SetActive(false);
    GameObject* spot = scene().CreateGameObject("Spot 0", &levelObject->transform());
    // The level object is left at the origin, so this local position is also the world position
    // expected of the revived player.
    spot->transform().SetLocalPosition(Vector3(3.0f, 0.0f, -4.0f));
    auto* level = levelObject->AddComponent<Level>();
    level->m_Spots = {spot->AddComponent<CharacterSpot>()};
    // The player reaches the first spot through CurrentLevel, so it has to be set before the
    // continue event is raised.
    flow->CurrentLevel = level;

    PlayerProbe* player = MakeFighter<PlayerProbe>("Player", Vector3(9.0f, 0.0f, 9.0f));
    // The player is knocked out and dead at once, and away from the spot, so the revival has to
    // clear both states and move it as well.
    player->m_knockdownTime = 2.0f;
    player->Die();

    GameManagerBase::OnLevelContinue.Raise();

    EXPECT_FALSE(player->IsDead);
    EXPECT_FALSE(player->IsKnockedOut());
    EXPECT_TRUE(math::Equal(player->transform().Position(), Vector3(3.0f, 0.0f, -4.0f)));
}

TEST_F(PlayerTest, ARevivalWithoutALevelSaysSo) {
    // The game flow exists but gets no CurrentLevel. The player must come back to life all the
    // same; only the move to a spot is given up, and the error reports it.
    GameFlow();
    PlayerProbe* player = MakeFighter<PlayerProbe>("Player", Vector3(9.0f, 0.0f, 9.0f));
    player->Die();
    GameManagerBase::OnLevelContinue.Raise();
    EXPECT_FALSE(player->IsDead);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "Player: no current level to revive 'Player' in; it stays where it fell"));
}

}  // namespace
}  // namespace fighter_tests
