/*
 * Builds the vocabulary for reading the game's input scripts, and makes and recognises the setup
 * line of an autopilot session, with one shared constant keeping the three in step.
 */
#include "game/input/GameScriptWords.h"

#include "engine/input/InputScript.h"
#include "framework/input/ScreenControlLine.h"

engine::ScriptVocabulary GameScriptWords::Vocabulary() {
    engine::ScriptVocabulary vocabulary;
    CopperleafSDK::ScreenControlLine::AddWords(vocabulary);
    vocabulary.Add(k_Autopilot, engine::ScriptVocabulary::Timing::Setup, [](const engine::ControlLine& i_Line) {
        // 'autopilot fast' has one word too many and gets the message.
        return i_Line.Words.empty() ? std::string() : std::string("'autopilot' takes nothing more");
    });
    return vocabulary;
}

engine::ControlLine GameScriptWords::AutopilotLine() { return {k_Autopilot, {}}; }

bool GameScriptWords::PlayedByAutopilot(const engine::InputScript& i_Script) { return i_Script.HasSetup(k_Autopilot); }
