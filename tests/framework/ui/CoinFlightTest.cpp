/*
 * Checks how an amount is split over a limited number of flying coins and when the completion
 * callback runs. A flight fixes its number of launches when it is built; Land then yields the
 * credit of one coin, and CallBackIfDone, called after each landing, fires once the last coin is
 * down.
 */
#include "framework/ui/CoinFlight.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CopperleafSDK::CoinFlight;

// Lands each launched coin without calling CallBackIfDone, so it yields the credits alone.
std::vector<int> LandAll(CoinFlight& flight) {
    std::vector<int> credits;
    for (int i = 0; i < flight.Launches(); ++i) credits.push_back(flight.Land());
    return credits;
}

TEST(CoinFlightTest, TheCoinsCreditExactlyTheAmountAndCallBackOnceAfterTheLast) {
    struct Case {
        int Amount;
        int MaxCoins;
        int Launches;
        std::vector<int> Credits;  // empty: only the total and the count are checked
    };
    // The share is rounded up and the last coin takes the remainder: 10 over 3 coins is 4 each, so
    // 4, 4 and 2. Rounding up can also need fewer coins than allowed, as with 100 over 30.
    const Case cases[] = {
        {100, 30, 25, {}},
        {10, 3, 3, {4, 4, 2}},
        {5, 30, 5, {1, 1, 1, 1, 1}},
        {7, 0, 1, {7}},  // a configuration of no coins sends one coin with everything
    };
    for (const Case& c : cases) {
        int calls = 0;
        CoinFlight flight(c.Amount, c.MaxCoins, [&] { ++calls; });
        ASSERT_EQ(flight.Launches(), c.Launches) << c.Amount << " in at most " << c.MaxCoins;
        std::vector<int> credits;
        int total = 0;
        for (int i = 0; i < flight.Launches(); ++i) {
            EXPECT_EQ(calls, 0) << "no callback before the last coin";
            credits.push_back(flight.Land());
            total += credits.back();
            flight.CallBackIfDone();
        }
        EXPECT_EQ(total, c.Amount);
        if (!c.Credits.empty()) {
            EXPECT_EQ(credits, c.Credits);
        }
        EXPECT_EQ(calls, 1);
        flight.CallBackIfDone();
        EXPECT_EQ(flight.Land(), 0) << "a stray coin after the end carries nothing";
        EXPECT_EQ(calls, 1);
    }
}

TEST(CoinFlightTest, AHundredInThirtyCoinsFliesTwentyFiveOfFour) {
    CoinFlight flight(100, 30, {});
    EXPECT_EQ(flight.PerCoin(), 4);
    EXPECT_EQ(LandAll(flight), std::vector<int>(25, 4));
}

TEST(CoinFlightTest, NothingToFlyCallsBackAtOnce) {
    // A negative amount counts as nothing to fly, like zero: no launches, yet the callback still
    // has to come.
    for (int amount : {0, -5}) {
        int calls = 0;
        CoinFlight flight(amount, 20, [&] { ++calls; });
        EXPECT_EQ(flight.Launches(), 0);
        flight.CallBackIfDone();
        EXPECT_EQ(calls, 1) << amount;
    }
}

}  // namespace
