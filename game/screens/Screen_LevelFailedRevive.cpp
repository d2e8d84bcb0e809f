/*
 * Tells the player how the level was lost and offers two ways on. Opening picks the title from the
 * current level's player and connects the buttons, which closing disconnects. "No thanks" resets
 * the game at once, while a revive goes through a rewarded video and continues the level only if
 * the game is still waiting in GamePreOver.
 */
#include "game/screens/Screen_LevelFailedRevive.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/fighters/Player.h"
#include "game/level/Level.h"
#include "framework/ads/AdsManager.h"
#include "game/level/GameManager.h"

void Screen_LevelFailedRevive::OnEnable() {
    if (engine::Text* title = m_Title.Get()) {
        const Level* level = Level::Current();
        const Player* player = level ? level->Player.Get() : nullptr;
        // The fall title needs a player who is dead and did not die of a blow. With no level, no
        // player or a player not marked dead, the knocked-out title is used.
        title->SetText(player && player->IsDead && !player->DiedOfABlow() ? k_FellOffTitle : k_KnockedOutTitle);
    }
    if (engine::Button* button = m_TapToRestartButton.Get()) {
        button->OnClick.Add(this, &Screen_LevelFailedRevive::onClickNoThanks);
    }
    if (engine::Button* button = m_ReviveButton.Get()) button->OnClick.Add(this, &Screen_LevelFailedRevive::onClickRevive);
}

void Screen_LevelFailedRevive::OnDisable() {
    if (engine::Button* button = m_TapToRestartButton.Get()) button->OnClick.Clear();
    if (engine::Button* button = m_ReviveButton.Get()) button->OnClick.Clear();
}

void Screen_LevelFailedRevive::onClickNoThanks() {
    if (GameManager* flow = GameManager::Instance()) flow->ResetGame();
}

void Screen_LevelFailedRevive::onClickRevive() {
    CopperleafSDK::AdsManager* ads = CopperleafSDK::AdsManager::Instance();
    if (!ads) return;
    ads->ShowRewardVideo(
        [] {
            // A reward that arrives after the player gave up must not revive the next level.
            GameManager* flow = GameManager::Instance();
            if (flow && flow->GameState() == CopperleafSDK::eGameState::GamePreOver) flow->LevelContinue();
        },
        {}, k_ReviveRv);
}
