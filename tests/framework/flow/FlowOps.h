#pragma once

#include "game/level/GameManager.h"

namespace brawl_tests {

// What the game flow's callers do: the screens, the level, the shop and the revive video.
enum class FlowOp { Start, Pause, UnPause, Win, Lose, LoseForGood, Revive, Reset };

inline void Apply(GameManager& i_Flow, FlowOp i_Op) {
    switch (i_Op) {
        case FlowOp::Start: i_Flow.StartGame(); break;
        case FlowOp::Pause: i_Flow.PauseGame(); break;
        case FlowOp::UnPause: i_Flow.UnPauseGame(); break;
        case FlowOp::Win: i_Flow.LevelCompleted(); break;
        case FlowOp::Lose: i_Flow.GameOver(false); break;
        case FlowOp::LoseForGood: i_Flow.GameOver(true); break;
        case FlowOp::Revive: i_Flow.LevelContinue(); break;
        case FlowOp::Reset: i_Flow.ResetGame(); break;
    }
}

}  // namespace brawl_tests
