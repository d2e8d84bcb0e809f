/*
 * Turns each pair of colons in a C++ name into one dot, so A::B becomes A.B; a lone colon is
 * copied unchanged.
 */
#include "engine/core/TypeName.h"

namespace engine::detail {

std::string DotQualified(std::string_view cppName) {
    std::string result;
    result.reserve(cppName.size());
    for (std::size_t i = 0; i < cppName.size(); ++i) {
        if (cppName[i] == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += cppName[i];
        }
    }
    return result;
}

}  // namespace engine::detail
