#pragma once

#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// Asks the player to rate the game after the configured levels, until the player rates it or
// says never (both stored, so across runs too); "later" only closes the prompt. Whether it is due
// is decided at the win; it opens once the completed screen's coins have landed, so it never
// covers the reward.
class FeedbackManager : public CopperleafSDK::Singleton<FeedbackManager> {
public:
    engine::Ref<engine::GameObject> m_RateUsCanvas;
    engine::Ref<engine::Button> m_RateItButton;
    engine::Ref<engine::Button> m_LaterButton;
    engine::Ref<engine::Button> m_NeverButton;

    // At the win, before the stored level index advances: notes whether the prompt is due.
    void ShowRateUs();
    // The won level's reward has landed: a due prompt opens now.
    void OnRewardLanded();
    bool IsRateUsDue() const { return m_RateUsDue; }
    void OnRateIt();
    void OnLater();
    void OnNever();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
    void ForgetDuePrompt();

    bool m_RateUsDue = false;
};
