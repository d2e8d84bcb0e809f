/*
 * Works out how many coins to launch and what each carries, then counts the money down as coins
 * land. The caller launches Launches() coins, calls Land() for each arrival and then
 * CallBackIfDone().
 */
#include "framework/ui/CoinFlight.h"

#include <algorithm>
#include <cmath>

namespace CopperleafSDK {

CoinFlight::CoinFlight(int i_Amount, int i_MaxCoins, std::function<void()> i_Callback)
    : m_Amount(i_Amount), m_Remaining(std::max(i_Amount, 0)), m_Callback(std::move(i_Callback)) {
    if (i_Amount <= 0) return;
    // A configuration of no coins would divide by zero; one coin carries it all instead.
    const int coins = std::max(1, std::min(i_MaxCoins, i_Amount));
    m_PerCoin = static_cast<int>(std::ceil(static_cast<double>(i_Amount) / coins));
    // Recounted because of the rounding: 10 over at most 6 coins gives 2 each, so 5 coins fly, not
    // 6.
    m_Launches = static_cast<int>(std::ceil(static_cast<double>(i_Amount) / m_PerCoin));
}

int CoinFlight::Land() {
    if (m_Remaining <= 0) return 0;
    const int credit = std::min(m_Remaining, m_PerCoin);
    // May drop below 0 on the last coin, for example 1 - 3 = -2, which is why Remaining() and
    // IsDone() test against 0.
    m_Remaining -= m_PerCoin;
    return credit;
}

void CoinFlight::CallBackIfDone() {
    if (m_Remaining > 0 || m_CalledBack) return;
    // Set before the call, so a callback that comes back in here does not run twice.
    m_CalledBack = true;
    if (m_Callback) m_Callback();
}

}  // namespace CopperleafSDK
