#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gpsu::db {

// Decimal numbers rounded to the unit's grid of ten-thousandths from their own digits.
// Going through a binary double first rounds the product, not the number: 12.34565 is
// 12.3456499… as a double, so "12.34565" and "12.34565e0" could land 1e-4 degrees (about
// 11 m) apart depending on which path read them. Every reader of a coordinate comes here.

struct TenThousandths {
    bool negative = false;
    std::uint64_t rounded = 0;   // half away from zero; held at SATURATED
    std::uint64_t truncated = 0; // toward zero; held at SATURATED
    bool dropped = false;        // digits beyond the fourth decimal that were not all 0
    std::int64_t value() const { return negative ? -std::int64_t(rounded) : std::int64_t(rounded); }
};

// Far beyond any coordinate and still far from the 64-bit limit, so sums and comparisons
// of held values never overflow.
inline constexpr std::uint64_t SATURATED = 1'000'000'000'000'000'000ull;

// The whole of number, which must be [+-]digits[.digits][(e|E)[+-]digits] (digits on at
// least one side of the point); nullopt for anything else, blanks included.
std::optional<TenThousandths> decimalTenThousandths(std::string_view number);

} // namespace gpsu::db
