#pragma once

#include <cstdint>

namespace CopperleafSDK {

// A decimal amount of money with 2 places. Built from a double it rounds the way decimal
// arithmetic does, halves away from zero, working on the shortest decimal text of the double:
// 1.005 becomes 1.01 although the double nearest 1.005 lies just below it. The amount is kept as
// a whole number of hundredths, so it stays exactly what was rounded. Amounts beyond
// ±90 000 000 000 000 000 are held at that limit; NaN becomes 0.
class Money {
public:
    Money(double i_Value = 0.0);
    Money(const Money& i_Other) = default;
    Money& operator=(const Money& i_Other) = default;

    double Value() const;
    operator double() const { return Value(); }

private:
    std::int64_t m_Hundredths = 0;
};

}  // namespace CopperleafSDK
