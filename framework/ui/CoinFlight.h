#pragma once

#include <functional>

namespace CopperleafSDK {

// The money of one coin fly, split over its coins: each coin carries the amount divided by the
// number of coins, rounded up, and the last one carries what is left, so the coins together
// credit exactly the amount. The callback runs once, when the last coin has landed.
class CoinFlight {
public:
    // At most i_MaxCoins coins (at least one); none for an amount of 0 or less.
    CoinFlight(int i_Amount, int i_MaxCoins, std::function<void()> i_Callback);

    // Coins of the won level's reward: each landing moves its share from the stored pending
    // reward instead of adding new money.
    bool PaysPendingReward() const { return m_PaysPendingReward; }
    void SetPaysPendingReward(bool i_Pays) { m_PaysPendingReward = i_Pays; }

    int Amount() const { return m_Amount; }
    int PerCoin() const { return m_PerCoin; }
    int Launches() const { return m_Launches; }
    // Still to be credited.
    int Remaining() const { return m_Remaining > 0 ? m_Remaining : 0; }
    bool IsDone() const { return m_Remaining <= 0; }

    // One coin landed: the money it carries (0 once everything is credited).
    int Land();
    // Once everything is credited (at once for an amount of 0 or less): the callback, only the
    // first time.
    void CallBackIfDone();

private:
    int m_Amount = 0;
    int m_PerCoin = 0;
    int m_Launches = 0;
    int m_Remaining = 0;
    std::function<void()> m_Callback;
    bool m_CalledBack = false;
    bool m_PaysPendingReward = false;
};

}  // namespace CopperleafSDK
