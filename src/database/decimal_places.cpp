#include "database/decimal_places.h"

#include <algorithm>

namespace gpsu::db {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// An exponent's value, held well beyond any that leaves a digit on the grid.
long long exponentValue(std::string_view digits, bool negative) {
    long long e = 0;
    for (char c : digits) e = std::min<long long>(e * 10 + (c - '0'), 1'000'000);
    return negative ? -e : e;
}

std::uint64_t appendDigit(std::uint64_t value, char digit) {
    if (value >= SATURATED / 10) return SATURATED;
    return std::min(SATURATED, value * 10 + std::uint64_t(digit - '0'));
}

} // namespace

std::optional<TenThousandths> decimalTenThousandths(std::string_view number) {
    TenThousandths result;
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) result.negative = number[i++] == '-';
    const std::size_t wholeStart = i;
    i = skipDigits(number, i);
    const std::string_view whole = number.substr(wholeStart, i - wholeStart);
    std::string_view fraction;
    if (i < number.size() && number[i] == '.') {
        const std::size_t fractionStart = ++i;
        i = skipDigits(number, i);
        fraction = number.substr(fractionStart, i - fractionStart);
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;
    long long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        std::size_t e = i + 1;
        const bool negative = e < number.size() && number[e] == '-';
        if (e < number.size() && (number[e] == '+' || number[e] == '-')) ++e;
        i = skipDigits(number, e);
        if (i == e) return std::nullopt;
        exponent = exponentValue(number.substr(e, i - e), negative);
    }
    if (i != number.size()) return std::nullopt;

    // The number is its digits × 10^(exponent - fraction's length). On the grid, the digits
    // before position `kept` are whole ten-thousandths, the one at `kept` rounds them.
    const auto count = static_cast<long long>(whole.size() + fraction.size());
    const auto digitAt = [&](long long k) {
        const auto w = static_cast<long long>(whole.size());
        return k < w ? whole[std::size_t(k)] : fraction[std::size_t(k - w)];
    };
    const long long kept = static_cast<long long>(whole.size()) + exponent + 4;
    for (long long k = 0; k < std::min(kept, count); ++k) result.truncated = appendDigit(result.truncated, digitAt(k));
    // Zeros the exponent adds; a value held at the limit or still 0 stays so.
    for (long long k = count; k < kept && result.truncated != 0 && result.truncated != SATURATED; ++k)
        result.truncated = appendDigit(result.truncated, '0');
    for (long long k = std::max(kept, 0ll); k < count && !result.dropped; ++k) result.dropped = digitAt(k) != '0';
    const bool roundUp = kept >= 0 && kept < count && digitAt(kept) >= '5';
    result.rounded = roundUp ? std::min(SATURATED, result.truncated + 1) : result.truncated;
    return result;
}

} // namespace gpsu::db
