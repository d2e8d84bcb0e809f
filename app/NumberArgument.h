#pragma once

#include <charconv>
#include <string_view>

namespace brawl {

// A command-line number: the whole text must be an integer within [min, max].
template <typename T>
bool ParseWholeNumber(std::string_view text, T min, T max, T& out) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace brawl
