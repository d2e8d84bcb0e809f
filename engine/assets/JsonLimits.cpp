/*
 * Turns text into JSON under a size and a nesting limit. Parse tries the cheap checks first,
 * length and then a bracket scan, and only then lets nlohmann build the document. Exceptions from
 * the parser become a Failure holding an offset and a reason, which is written only when no
 * document is returned.
 */
#include "engine/assets/JsonLimits.h"

#include <fmt/format.h>

namespace engine {
namespace {

// nlohmann's message repeats the position it counted itself; keep only the reason after it.
std::string_view ParseErrorReason(std::string_view message) {
    const auto column = message.find("column ");
    if (column != std::string_view::npos) {
        const auto colon = message.find(": ", column);
        if (colon != std::string_view::npos) return message.substr(colon + 2);
    }
    // Without a column, only the "[json.exception...] " tag is cut off; a message without that tag
    // is returned whole.
    const auto bracket = message.find("] ");
    return bracket == std::string_view::npos ? message : message.substr(bracket + 2);
}

}  // namespace

std::optional<std::size_t> JsonLimits::TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so the quote in \" does not end the string and
                // expose later brackets to the count.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 256, the 257th bracket open at once is the one whose offset is
            // returned.
            if (++depth > kMaxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test above keeps stray closing brackets from pushing the count below
            // zero, which would let later nesting exceed the limit.
            --depth;
        }
    }
    return std::nullopt;
}

std::optional<Json> JsonLimits::Parse(std::string_view text, std::size_t maxBytes, Failure& failure) {
    if (text.size() > maxBytes) {
        failure = {maxBytes, fmt::format("longer than the limit of {} bytes", maxBytes)};
        return std::nullopt;
    }
    if (const auto at = TooDeepAt(text)) {
        failure = {*at, fmt::format("nested deeper than the limit of {} levels", kMaxDepth)};
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // `byte` counts from 1 and points at the character that could not be read.
        failure = {error.byte > 0 ? error.byte - 1 : 0, std::string(ParseErrorReason(error.what()))};
    } catch (const Json::out_of_range& error) {
        // "number overflow parsing '1e999'": no position, but the number is in the text.
        const std::string_view reason = ParseErrorReason(error.what());
        const auto open = reason.find('\'');
        const auto close = reason.rfind('\'');
        std::size_t offset = 0;
        if (open != std::string_view::npos && close > open) {
            // Searches for the quoted number, 1e999 in the example; if it is not found, npos is
            // clamped to the end of the text.
            offset = std::min(text.find(reason.substr(open + 1, close - open - 1)), text.size());
        }
        failure = {offset, std::string(reason)};
    } catch (const std::exception& error) {
        failure = {0, error.what()};
    }
    return std::nullopt;
}

}  // namespace engine
