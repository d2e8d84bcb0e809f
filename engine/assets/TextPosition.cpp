/*
 * Finds a line and column by counting the newlines before a byte offset.
 */
#include "engine/assets/TextPosition.h"

#include <algorithm>

namespace engine {

TextPosition TextPositionAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    TextPosition position;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.Line;
            lineStart = i + 1;
        }
    }
    position.Column = static_cast<int>(offset - lineStart) + 1;
    return position;
}

}  // namespace engine
