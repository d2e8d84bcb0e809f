#pragma once

#include "engine/assets/Json.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every JSON document the game reads goes through here. Copying or destroying a value nested tens
// of thousands deep overflows the stack, so a document nested deeper than kMaxDepth, or longer
// than the caller's size limit, is refused before it is built.
class JsonLimits {
public:
    static constexpr int kMaxDepth = 256;
    // An asset or a --set value; the shipped ones are a few kilobytes.
    static constexpr std::size_t kMaxDocumentBytes = 16u << 20;

    struct Failure {
        std::size_t Offset = 0;  // from 0, the character where reading stopped
        std::string Reason;      // without the position
    };

    static std::optional<Json> Parse(std::string_view text, std::size_t maxBytes, Failure& failure);
    // The offset of the first bracket that opens level kMaxDepth + 1, if any; strings are skipped.
    static std::optional<std::size_t> TooDeepAt(std::string_view text);
};

}  // namespace engine
