#pragma once

#include "engine/input/ControlLine.h"
#include "engine/input/ScriptVocabulary.h"

namespace engine {
class InputScript;
}

// The game's words in input scripts, beside the engine's devices and setup: the on-screen
// controls' timed lines (see CopperleafSDK::ScreenControlLine) and one setup line,
//
//     autopilot                   the autopilot played the player (a recording's replay runs it)
//
// Whoever reads a script for the game reads it with Vocabulary(), before anything is built.
class GameScriptWords {
public:
    static constexpr const char* k_Autopilot = "autopilot";

    static engine::ScriptVocabulary Vocabulary();
    // The setup line a recording of an autopilot session carries.
    static engine::ControlLine AutopilotLine();
    static bool PlayedByAutopilot(const engine::InputScript& i_Script);
};
