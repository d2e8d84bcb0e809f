#pragma once

#include <string>
#include <vector>

namespace engine {

// A control line of an input script: a name the layers above added to the script's vocabulary
// (see ScriptVocabulary) and the words after it, as they were written.
struct ControlLine {
    std::string Name;
    std::vector<std::string> Words;

    bool operator==(const ControlLine&) const = default;
};

}  // namespace engine
