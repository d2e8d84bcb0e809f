#pragma once

#include "engine/core/Ref.h"
#include "framework/menus/MenuScreenBase.h"

namespace engine {
class Button;
}

namespace CopperleafSDK {
class CoinHolder;
class ExtendedButton;
class MenuVariablesEditor;
}  // namespace CopperleafSDK

// The won level's reward: taken plainly ("no thanks", offered after a delay) or doubled by a
// rewarded video; the coins then fly to the money counter and the next level loads. One click is
// accepted per arming, and the reward is paid once per showing whatever the video reports and
// however late.
class Screen_LevelCompleted : public CopperleafSDK::MenuScreenBase {
public:
    static constexpr const char* k_DoubleRv = "Double_RV";

    engine::Ref<CopperleafSDK::ExtendedButton> m_DoubleRvButton;
    engine::Ref<engine::Button> m_NoThanksButton;
    engine::Ref<CopperleafSDK::CoinHolder> m_CoinGroup;

    static const CopperleafSDK::MenuVariablesEditor& m_MenuVars();
    // LevelCompleteMoneyReward + i_CurrentLevel x RevenuePerLevel, kept between the reward and
    // RevenueCap (the reward winning when the cap is below it).
    static int RewardFor(int i_CurrentLevel);

    void onDoubleRvClick();
    void onDoubleRvSuccess();
    void onDoubleRvFailed();
    void onNoThanksClick();
    void OnAnimationFinished();

    // The reward has started on its way to the counter (it is never paid twice).
    bool IsRewardPaid() const { return m_RewardPaid; }
    // A click on "no thanks" or the video would be taken now.
    bool CanClickButtons() const { return m_CanClickButtons; }
    // The coins this showing pays (doubled after a watched video).
    int MoneyToReceive() const { return m_MoneyToReceive; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PayReward();

    bool m_CanClickButtons = false;
    int m_MoneyToReceive = 0;
    bool m_RewardPaid = false;
    // A won level's reward is pending in the store; without one the coins fly but pay nothing.
    bool m_HasReward = false;
};
