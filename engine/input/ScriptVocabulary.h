#pragma once

#include "engine/input/ControlLine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The words the layers above add to input scripts, besides the engine's own (device lines,
// `end`, `seed`, `set`). A script names one as `control NAME WORDS...`, or as `NAME WORDS...`
// alone. Each entry checks its words when the script is read, so a broken line is named with its
// file and line before anything runs; what the line does is up to the script's controls (see
// ScriptControls). A vocabulary is a plain value: whoever reads a script passes the one it uses.
class ScriptVocabulary {
public:
    // Timed lines fire at their time; setup lines carry no time and say how the run is set up.
    enum class Timing { Timed, Setup };
    // What is wrong with the line's words, or empty when they are good.
    using Check = std::function<std::string(const ControlLine& line)>;

    struct Entry {
        std::string Name;
        Timing When = Timing::Timed;
        Check Accepts;
    };

    // False, with an error naming it, for a name that is empty, would read as a time, holds a
    // space or '#', is one of the engine's own words, or was added before.
    bool Add(std::string name, Timing when, Check check);
    // Null when no entry has that name.
    const Entry* Find(std::string_view name) const;
    // The names of one timing, in the order they were added.
    std::vector<std::string> Names(Timing when) const;
    std::vector<std::string> Names() const;

    // The words the engine reads itself, which no entry may take.
    static bool IsEngineWord(std::string_view word);

private:
    std::vector<Entry> m_Entries;
};

// "a, b and c"; "a"; empty for none.
std::string JoinWithAnd(const std::vector<std::string>& words);

}  // namespace engine
