#include "framework/storage/Money.h"

#include <array>
#include <charconv>
#include <cmath>

namespace CopperleafSDK {
namespace {

constexpr double k_Limit = 9e16;
constexpr std::int64_t k_LimitHundredths = 9'000'000'000'000'000'000;

// Rounds the shortest decimal text of value to hundredths, so the rounding sees the digits the
// amount was written with rather than the binary value's expansion.
std::int64_t ToHundredths(double value) {
    if (std::isnan(value)) return 0;
    if (value >= k_Limit) return k_LimitHundredths;
    if (value <= -k_Limit) return -k_LimitHundredths;

    // Fixed notation: the smallest subnormal needs a few hundred places.
    std::array<char, 400> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr;
    const char* digit = text.data();
    const bool negative = *digit == '-';
    if (negative) ++digit;

    std::int64_t hundredths = 0;
    for (; digit != end && *digit != '.'; ++digit) hundredths = hundredths * 10 + (*digit - '0');
    if (digit != end) ++digit;
    for (int place = 0; place < 2; ++place) {
        hundredths = hundredths * 10;
        if (digit != end) hundredths += *digit++ - '0';
    }
    if (digit != end && *digit >= '5') ++hundredths;
    return negative ? -hundredths : hundredths;
}

}  // namespace

Money::Money(double i_Value) : m_Hundredths(ToHundredths(i_Value)) {}

double Money::Value() const { return static_cast<double>(m_Hundredths) / 100.0; }

}  // namespace CopperleafSDK
