/*
 * Offers a won level's reward plainly or doubled by a video, then moves the game on. Opening the
 * screen fixes the amount and arms the buttons; an accepted click disarms them and leads to
 * PayReward, directly for "no thanks" and through the video's success callback for the double.
 * When the coins have landed, or at once without a HUD, OnAnimationFinished schedules the reset of
 * the game. Two flags keep this in order: m_CanClickButtons stops overlapping clicks, and
 * m_RewardPaid stops video results that come after payment.
 */
#include "game/screens/Screen_LevelCompleted.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "framework/ui/CoinHolder.h"
#include "framework/ui/ExtendedButton.h"
#include "framework/ui/HUDManager.h"
#include "game/level/GameManager.h"
#include "game/ui/FeedbackManager.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

using CopperleafSDK::AdsManager;
using CopperleafSDK::GameConfig;

const CopperleafSDK::MenuVariablesEditor& Screen_LevelCompleted::m_MenuVars() { return GameConfig::OrDefaults().Menus; }

// With a base of 50, 10 per level and a cap of 100, level 3 gives 80, while level 9 reaches 140
// and is cut to 100. With a cap of 30 the upper limit becomes the base, so the result is 50.
int Screen_LevelCompleted::RewardFor(int i_CurrentLevel) {
    const GameConfig& config = GameConfig::OrDefaults();
    const int base = config.GamePlay.LevelCompleteMoneyReward;
    // Widened before multiplying, so a high level cannot overflow int; the limits below bring the
    // sum back into int range before the cast.
    const long long reward = base + static_cast<long long>(i_CurrentLevel) * config.Levels.RevenuePerLevel;
    // A negative level or a negative revenue per level cannot push the reward below the base.
    if (reward < base) return base;
    return static_cast<int>(std::min<long long>(reward, std::max(config.Levels.RevenueCap, base)));
}

void Screen_LevelCompleted::OnEnable() {
    AdsManager* ads = AdsManager::Instance();
    if (CopperleafSDK::ExtendedButton* button = m_DoubleRvButton.Get()) {
        // Read once at opening; onDoubleRvClick checks again, as the video may no longer be loaded
        // by then.
        button->SetInteractable(ads && ads->IsRewardVideoLoaded());
    }
    if (engine::Button* noThanks = m_NoThanksButton.Get()) {
        noThanks->gameObject().SetActive(false);
        // The delayed call holds a Ref and not a raw pointer, because the button's object may be
        // gone when the delay ends.
        engine::Ref<engine::GameObject> shown(&noThanks->gameObject());
        platform::TweenManager::Of(scene()).DelayedCall(m_MenuVars().TimeToShowNoThanks, [shown] {
            if (engine::GameObject* object = shown.Get()) object->SetActive(true);
        });
    }
    m_CanClickButtons = true;
    m_RewardPaid = false;
    // The win stored its reward as pending; a screen opened only to be looked at has none and
    // shows the level's reward without paying it.
    const int pending = CopperleafSDK::StorageManager::PendingReward();
    // Remembered for onDoubleRvSuccess, which doubles the stored reward only if there was one at
    // opening.
    m_HasReward = pending > 0;
    m_MoneyToReceive = m_HasReward ? pending : RewardFor(CopperleafSDK::StorageManager::CurrentLevel());
    if (CopperleafSDK::CoinHolder* coins = m_CoinGroup.Get()) coins->SetMoney(m_MoneyToReceive, false);
    if (CopperleafSDK::ExtendedButton* button = m_DoubleRvButton.Get()) {
        button->OnClick.Add(this, &Screen_LevelCompleted::onDoubleRvClick);
    }
    if (engine::Button* button = m_NoThanksButton.Get()) button->OnClick.Add(this, &Screen_LevelCompleted::onNoThanksClick);
}

void Screen_LevelCompleted::OnDisable() {
    // OnEnable adds the handlers at each showing, so they are cleared here to keep them from
    // piling up.
    if (CopperleafSDK::ExtendedButton* button = m_DoubleRvButton.Get()) button->OnClick.Clear();
    if (engine::Button* button = m_NoThanksButton.Get()) button->OnClick.Clear();
}

void Screen_LevelCompleted::onDoubleRvClick() {
    if (!m_CanClickButtons) return;
    // Disarmed before the video is requested, so neither a second click nor "no thanks" is
    // accepted while it plays.
    m_CanClickButtons = false;
    AdsManager* ads = AdsManager::Instance();
    // With nothing loaded the advertising manager reports nothing at all; that is a failure here,
    // or the screen would wait for ever.
    if (!ads || !ads->IsRewardVideoLoaded()) {
        onDoubleRvFailed();
        return;
    }
    engine::Ref<Screen_LevelCompleted> self(this);
    ads->ShowRewardVideo(
        [self] {
            if (Screen_LevelCompleted* screen = self.Get()) screen->onDoubleRvSuccess();
        },
        [self] {
            if (Screen_LevelCompleted* screen = self.Get()) screen->onDoubleRvFailed();
        },
        k_DoubleRv);
}

void Screen_LevelCompleted::onDoubleRvSuccess() {
    // A reward that comes after the plain reward was taken, or after the screen was left, pays nothing.
    if (m_RewardPaid || !gameObject().ActiveInHierarchy()) return;
    // A failure reported earlier may have armed the buttons again, so they are disarmed before
    // paying.
    m_CanClickButtons = false;
    if (m_HasReward) {
        // Adding the same amount again doubles what is pending: 80 becomes 160. The total is then
        // read back, so the coins shown match the store.
        CopperleafSDK::StorageManager::AddPendingReward(m_MoneyToReceive);
        m_MoneyToReceive = CopperleafSDK::StorageManager::PendingReward();
    } else {
        // Nothing is pending, so only the displayed amount doubles; the sum stops at the int limit
        // and does not wrap.
        m_MoneyToReceive = engine::SaturatingAdd(m_MoneyToReceive, m_MoneyToReceive);
    }
    if (CopperleafSDK::CoinHolder* coins = m_CoinGroup.Get()) coins->SetMoney(m_MoneyToReceive, true);
    PayReward();
    if (EnableDebug()) engine::Log::Error("onDoubleRvSuccess");
}

void Screen_LevelCompleted::onDoubleRvFailed() {
    if (EnableDebug()) engine::Log::Error("onDoubleRvFailed");
    // The reward follows at once: arming now would let a second click in before it.
    const AdsManager* ads = AdsManager::Existing();
    if (ads && ads->IsRewardFollowing()) return;
    // A failure reported after payment must leave the buttons disarmed.
    if (!m_RewardPaid) m_CanClickButtons = true;
}

void Screen_LevelCompleted::onNoThanksClick() {
    if (!m_CanClickButtons) return;
    m_CanClickButtons = false;
    PayReward();
}

void Screen_LevelCompleted::PayReward() {
    // Set before anything else, so a video result arriving during the coin flight finds the reward
    // already taken.
    m_RewardPaid = true;
    CopperleafSDK::HUDManager* hud = CopperleafSDK::HUDManager::Instance();
    const CopperleafSDK::CoinHolder* coins = m_CoinGroup.Get();
    engine::Ref<Screen_LevelCompleted> self(this);
    auto finished = [self] {
        if (Screen_LevelCompleted* screen = self.Get()) screen->OnAnimationFinished();
    };
    // Without a HUD there is no flight to wait for: the pending reward is paid here and the
    // closing step runs immediately.
    if (!hud) {
        CopperleafSDK::StorageManager::PayPendingReward();
        finished();
        return;
    }
    hud->AnimateReward(m_MoneyToReceive, coins ? coins->MoneyTarget() : nullptr, finished);
}

void Screen_LevelCompleted::OnAnimationFinished() {
    m_CanClickButtons = false;
    if (FeedbackManager* feedback = FeedbackManager::Existing()) feedback->OnRewardLanded();
    // The manager is looked up when the delay ends and nothing of the screen is captured, so the
    // callback does not depend on the screen still existing.
    platform::TweenManager::Of(scene()).DelayedCall(GameConfig::OrDefaults().HUD.HideLevelCompleteDelay, [] {
        if (GameManager* flow = GameManager::Instance()) flow->ResetGame();
    });
}
