/*
 * Ties the restart button to ResetGame while the screen is enabled; the handler is cleared on
 * disabling so that the next showing does not add a second one.
 */
#include "game/screens/Screen_LevelFailed.h"

#include "engine/ui/Button.h"
#include "game/level/GameManager.h"

void Screen_LevelFailed::OnEnable() {
    if (engine::Button* button = m_TapToRestart.Get()) button->OnClick.Add(this, &Screen_LevelFailed::onClickNoThanks);
}

void Screen_LevelFailed::OnDisable() {
    if (engine::Button* button = m_TapToRestart.Get()) button->OnClick.Clear();
}

void Screen_LevelFailed::onClickNoThanks() {
    if (GameManager* flow = GameManager::Instance()) flow->ResetGame();
}
