/*
 * Holds an ad network's error as a number and a text, reading the number from a string where the
 * network gives one.
 */
#include "framework/ads/IAdNetworkError.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace CopperleafSDK {
namespace {

std::int32_t ParseDecimal(const std::string& i_Text) {
    std::size_t begin = 0;
    std::size_t end = i_Text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(i_Text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(i_Text[end - 1]))) --end;
    if (begin < end && i_Text[begin] == '+') ++begin;  // from_chars takes a minus only
    std::int32_t value = 0;
    const char* first = i_Text.data() + begin;
    const char* last = i_Text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    // The whole trimmed text must be a number that fits 32 bits: " 42 " gives 42, but "12x" stops
    // at the x and "2147483648" is out of range, so both give 0, the same as a real code of 0.
    return error == std::errc() && stop == last && first != last ? value : 0;
}

}  // namespace

IAdNetworkError::IAdNetworkError(const std::string& errorCode, const std::string& errorDescription)
    : description(errorDescription), code(ParseDecimal(errorCode)) {}

IAdNetworkError::IAdNetworkError(std::int32_t errorCode, const std::string& errorDescription)
    : description(errorDescription), code(errorCode) {}

std::string IAdNetworkError::ToString() const { return fmt::format("{} : {}", code, description); }

}  // namespace CopperleafSDK
