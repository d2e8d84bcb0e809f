/*
 * Reads one script word as a number with std::from_chars, which takes no notice of the locale, and
 * gives nullopt unless the word is used up to its end.
 */
#include "engine/input/ScriptNumbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

std::optional<float> ReadScriptFloat(std::string_view word) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars reads "inf" and "nan" too; isfinite refuses them.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ReadScriptInt(std::string_view word) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

}  // namespace engine
