#pragma once

#include "engine/input/ScriptVocabulary.h"

#include <fmt/format.h>

#include <string>

namespace input_tests {

// A made-up game's script words: a timed "lamp on|off" and a setup line "mode NAME".
inline engine::ScriptVocabulary LampWords() {
    engine::ScriptVocabulary words;
    words.Add("lamp", engine::ScriptVocabulary::Timing::Timed, [](const engine::ControlLine& line) -> std::string {
        if (line.Words.size() == 1 && (line.Words[0] == "on" || line.Words[0] == "off")) return {};
        return line.Words.empty() ? "lamp needs on or off" : fmt::format("lamp needs on or off, found '{}'", line.Words[0]);
    });
    words.Add("mode", engine::ScriptVocabulary::Timing::Setup, [](const engine::ControlLine& line) -> std::string {
        return line.Words.size() == 1 ? "" : "mode takes one name";
    });
    return words;
}

}  // namespace input_tests
