#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// A place in a text file as editors show it: line and column, both from 1.
struct TextPosition {
    int Line = 1;
    int Column = 1;
};

// The position of the character at `offset` (0-based byte index); an offset past the end gives
// the position just after the last character.
TextPosition TextPositionAt(std::string_view text, std::size_t offset);

}  // namespace engine
