/*
 * Checks the coins that fly from the level-completed screen to the HUD counter: how a sum is split
 * among them, and that money and callbacks come out exact when flights overlap, are empty or are
 * cut short. Start builds the world with config overrides, AnimateCoins launches the coins, and
 * stepping the runner lands them. Stored money rises as coins land and not at launch, so the
 * amounts are read after the steps. The last test covers the HUD's level title instead.
 */
#include "tests/game/screens/ScreensWorld.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/services/PoolManager.h"
#include "framework/ui/CoinLerpAnim.h"
#include "framework/ui/HUDManager.h"
#include "framework/ui/MoneyUpdater.h"
#include "framework/ui/UIScaler.h"
#include "framework/ui/CoinHolder.h"
#include "game/screens/Screen_LevelCompleted.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using CopperleafSDK::HUDManager;
using CopperleafSDK::StorageManager;

class CoinFlyTest : public brawl_tests::ScreensWorld {
protected:
    HUDManager& hud() { return *HUDManager::Instance(); }
    // Where the completed screen's coins start.
    engine::RectTransform* Spawn() { return screen<Screen_LevelCompleted>().m_CoinGroup->MoneyTarget(); }

    // Steps until no coin is in the air; the most seen in the air at once.
    int LandAll() {
        int most = 0;
        // The first two frames run whatever the count says, so a flight that has not put a coin in
        // the air yet is not taken for a finished one. The limit of 600 frames ends the loop if a
        // coin never lands.
        for (int frame = 0; frame < 600 && (frame < 2 || hud().CoinsInFlight() > 0); ++frame) {
            m_Runner.Step(1);
            most = std::max(most, hud().CoinsInFlight());
        }
        return most;
    }
};

TEST_F(CoinFlyTest, AHundredInThirtyCoinsLandsTwentyFiveAndCreditsExactlyAHundred) {
    Start({"HUD.CoinUIAnimData.AmountCoins=30", "HUD.CoinUIAnimData.DelayBetweenCoins=0"});
    StorageManager::SetPlayerMoney(250);
    int calls = 0;
    hud().AnimateCoins(100, Spawn(), [&] { ++calls; });
    // 100 over 30 coins is 3.33, rounded up to 4 a coin, so 25 coins carry it all: 25 x 4 = 100.
    // Rounding down to 3 would pay only 90. With no delay between coins, all 25 are in the air
    // together.
    EXPECT_EQ(hud().AmountCoinsReceivedPerAnim(), 4);
    EXPECT_EQ(LandAll(), 25);
    EXPECT_EQ(StorageManager::PlayerMoney(), 350);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hud().m_CoinUpdater->m_CoinText->GetText(), "350") << "the counter follows each coin";
}

TEST_F(CoinFlyTest, ASecondFlyBeforeTheFirstLandsLosesNeitherMoneyNorCallback) {
    Start();
    std::vector<std::string> calls;
    hud().AnimateCoins(50, Spawn(), [&] { calls.emplace_back("first"); });
    // Three frames in, the first coins are still flying, so the second flight starts on top of
    // them. The total has to be 50 + 30 = 80.
    m_Runner.Step(3);
    hud().AnimateCoins(30, Spawn(), [&] { calls.emplace_back("second"); });
    LandAll();
    EXPECT_EQ(StorageManager::PlayerMoney(), 80);
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "each callback once, whichever lands last";
}

TEST_F(CoinFlyTest, NothingToFlyCallsBackAtOnce) {
    Start();
    int calls = 0;
    hud().AnimateCoins(0, Spawn(), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hud().CoinsInFlight(), 0);
    EXPECT_EQ(StorageManager::PlayerMoney(), 0);
}

TEST_F(CoinFlyTest, ACoinTakenBackMidFlightStopsAndPaysNothingLater) {
    Start({"HUD.CoinUIAnimData.AmountCoins=1"});
    int calls = 0;
    hud().AnimateCoins(10, Spawn(), [&] { ++calls; });
    m_Runner.Step(20);
    ASSERT_EQ(hud().CoinsInFlight(), 1);
    engine::GameObject* coin = &hud().DummyCoinLerpAnim()->gameObject();
    CopperleafSDK::PoolManager::Instance()->Queue(CopperleafSDK::ePoolType::CoinUI, coin);
    // Read after the coin went back to the pool, so only movement from the following steps would
    // show.
    const engine::Vector3 where = coin->transform().Position();
    m_Runner.Step(120);
    EXPECT_EQ(coin->transform().Position(), where);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(StorageManager::PlayerMoney(), 0);
}

TEST_F(CoinFlyTest, TheLevelTitleCountsFromOneAndChangesOnlyAtAReset) {
    Start({}, 0);
    EXPECT_EQ(hud().m_LevelText->GetText(), "Level 1");
    StorageManager::SetCurrentLevel(4);
    m_Runner.Step(2);
    EXPECT_EQ(hud().m_LevelText->GetText(), "Level 1");
    flow().ResetGame();
    EXPECT_EQ(hud().m_LevelText->GetText(), "Level 5");
    // The title shows the stored level plus one. For INT_MAX that is 2147483648, which no longer
    // fits in a 32-bit int, so the sum has to be made in a wider type.
    StorageManager::SetCurrentLevel(INT_MAX);
    flow().ResetGame();
    EXPECT_EQ(hud().m_LevelText->GetText(), "Level 2147483648") << "the last counter, not a wrapped one";
}

}  // namespace
