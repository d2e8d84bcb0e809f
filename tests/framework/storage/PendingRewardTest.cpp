#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/StorageManager.h"
#include "tests/engine/prefs/FreezingStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace CopperleafSDK {
namespace {

using engine::PlayerPrefs;

// From level 4 with 50 coins: the win of a 100-coin reward, then its four coins of 25.
void WinAndLand() {
    StorageManager::AdvanceLevel(100);
    for (int coin = 0; coin < 4; ++coin) StorageManager::LandPendingReward(25);
}

class PendingRewardTest : public testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::SetStore(&m_Store);
        StorageManager::SetCurrentLevel(4);
        StorageManager::SetPlayerMoney(50);
    }
    void TearDown() override { StorageManager::OnMoneyAmountChanged.Clear(); }

    // The next run over what the killed one committed, through its start-up.
    void NextStart() {
        m_Next = m_Store.Committed();
        PlayerPrefs::SetStore(&m_Next);
        StorageManager::ResumeFurthestLevel();
        StorageManager::PayPendingReward();
    }

    engine::test::FreezingStore m_Store;
    engine::MemoryPreferenceStore m_Next;
};

// A kill after any write of the win or of its coins: the next start has either no win and the
// old money, or the win and all of its reward. Never the win without its money, never more.
TEST_F(PendingRewardTest, AKillAfterAnyWriteOfAWinLosesAndCreatesNothing) {
    const int writesBefore = m_Store.Writes();
    WinAndLand();
    const int writes = m_Store.Writes() - writesBefore;
    ASSERT_GT(writes, 4);
    for (int n = 0; n <= writes; ++n) {
        SCOPED_TRACE("killed after write " + std::to_string(n));
        TearDown();
        m_Store = engine::test::FreezingStore();
        SetUp();
        m_Store.FreezeAfter(n);
        WinAndLand();
        NextStart();
        const int level = StorageManager::CurrentLevel();
        const int money = StorageManager::PlayerMoney();
        EXPECT_TRUE((level == 4 && money == 50) || (level == 5 && money == 150)) << level << " " << money;
        EXPECT_EQ(StorageManager::HighScoreLevel(), level);
        EXPECT_EQ(StorageManager::PendingReward(), 0) << "the start pays it";
    }
}

TEST_F(PendingRewardTest, ADoubledRewardLandsInFullAndACoinNeverPaysMoreThanIsPending) {
    StorageManager::AdvanceLevel(100);
    StorageManager::AddPendingReward(100);
    EXPECT_EQ(StorageManager::PendingReward(), 200);
    EXPECT_EQ(StorageManager::LandPendingReward(150), 150);
    EXPECT_EQ(StorageManager::LandPendingReward(150), 50) << "the last coin carries what is left";
    EXPECT_EQ(StorageManager::LandPendingReward(150), 0);
    EXPECT_EQ(StorageManager::LandPendingReward(-5), 0);
    EXPECT_EQ(StorageManager::PlayerMoney(), 250);
    EXPECT_EQ(StorageManager::PayPendingReward(), 0);
}

struct LimitCase {
    const char* Name;
    int Money;
    int Pending;
    std::function<void()> Act;
    int MoneyAfter;
    int PendingAfter;
};

class PendingRewardLimitTest : public PendingRewardTest, public testing::WithParamInterface<LimitCase> {};

// Money and the pending reward stop at the largest int instead of wrapping negative.
TEST_P(PendingRewardLimitTest, SumsStopAtTheLimit) {
    const LimitCase& c = GetParam();
    StorageManager::SetPlayerMoney(c.Money);
    PlayerPrefs::SetInt("PendingReward", c.Pending);
    c.Act();
    EXPECT_EQ(StorageManager::PlayerMoney(), c.MoneyAfter);
    EXPECT_EQ(StorageManager::PendingReward(), c.PendingAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, PendingRewardLimitTest,
    testing::Values(
        LimitCase{"RewardOntoFullMoney", 2147483600, 0, [] { StorageManager::AdvanceLevel(100); StorageManager::PayPendingReward(); },
                  INT_MAX, 0},
        LimitCase{"CoinOntoFullMoney", INT_MAX - 10, 100, [] { StorageManager::LandPendingReward(25); }, INT_MAX, 75},
        LimitCase{"WinOntoFullPending", 0, INT_MAX - 1, [] { StorageManager::AdvanceLevel(2600); }, 0, INT_MAX},
        LimitCase{"DoublingAFullPending", 0, INT_MAX - 1, [] { StorageManager::AddPendingReward(INT_MAX); }, 0, INT_MAX},
        LimitCase{"SpendingBelowTheLimit", INT_MIN + 5, 0, [] { StorageManager::AddPlayerMoney(-100); }, INT_MIN, 0},
        LimitCase{"NegativePendingReadsAsNone", 10, -40, [] { StorageManager::PayPendingReward(); }, 10, 0}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace CopperleafSDK
