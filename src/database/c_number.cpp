#include "database/c_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "database/decimal_places.h"

namespace gpsu::db {

namespace {

// The blanks isspace() knows in the "C" locale.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view skipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return text.substr(i);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Splits off one leading '+' or '-'; true for '-'.
bool takeSign(std::string_view& text) {
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
    const bool negative = text[0] == '-';
    text.remove_prefix(1);
    return negative;
}

// What strtod gives for a decimal number beyond the range of a double: HUGE_VAL when it
// is too large, zero when too small. Its decimal exponent decides which.
double outOfRange(std::string_view number) {
    std::size_t i = 0;
    long long order = 0;
    while (i < number.size() && number[i] == '0') ++i;
    long long integerDigits = 0;
    while (i < number.size() && isDigit(number[i])) ++i, ++integerDigits;
    if (i < number.size() && number[i] == '.') {
        ++i;
        long long zeros = 0;
        while (integerDigits == 0 && i < number.size() && number[i] == '0') ++i, ++zeros;
        order = integerDigits > 0 ? integerDigits : -zeros;
        while (i < number.size() && isDigit(number[i])) ++i;
    } else {
        order = integerDigits;
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        std::string_view exponent = number.substr(i + 1);
        const bool negative = takeSign(exponent);
        long long e = 0;
        for (char c : exponent) e = std::min<long long>(e * 10 + (c - '0'), 1'000'000'000);
        order += negative ? -e : e;
    }
    return order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace

std::int32_t textToInt(std::string_view text) {
    text = skipBlanks(text);
    const bool negative = takeSign(text);
    // Accumulate as a negative number so that INT32_MIN itself fits.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    bool overflow = false;
    for (char c : text) {
        if (!isDigit(c)) break;
        if (!overflow) {
            value = value * 10 - (c - '0');
            if (value < lowest) overflow = true;
        }
    }
    if (overflow) return negative ? std::int32_t(lowest) : std::int32_t(highest);
    if (negative) return std::int32_t(value);
    return -value > highest ? std::int32_t(highest) : std::int32_t(-value);
}

double textToDouble(std::string_view text) {
    text = skipBlanks(text);
    const bool negative = takeSign(text);
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // "0x" with nothing hexadecimal after it still reads as its "0".
        // A sign after the prefix is no number either: from_chars would take it.
        const char* digits = first + 2;
        auto r = std::from_chars(digits, last, value, std::chars_format::hex);
        if (r.ec == std::errc::invalid_argument || (digits != last && (*digits == '+' || *digits == '-'))) {
            value = 0;
        } else if (r.ec == std::errc::result_out_of_range) {
            const std::string_view number(digits, std::size_t(r.ptr - digits));
            const std::size_t p = number.find_first_of("pP");
            const bool tiny = p != std::string_view::npos && p + 1 < number.size() && number[p + 1] == '-';
            value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        }
    } else {
        // from_chars takes no sign of its own, which is what keeps "-+5" at 0 as atof does.
        if (first != last && (*first == '+' || *first == '-')) return 0;
        auto r = std::from_chars(first, last, value, std::chars_format::general);
        if (r.ec == std::errc::invalid_argument) value = 0;
        else if (r.ec == std::errc::result_out_of_range)
            value = outOfRange(std::string_view(first, std::size_t(r.ptr - first)));
    }
    return negative ? -value : value;
}

std::optional<std::int64_t> textToTenThousandths(std::string_view text) {
    text = skipBlanks(text);
    std::string_view magnitude = text;
    takeSign(magnitude);
    const std::size_t signLength = text.size() - magnitude.size();
    const char first = magnitude.empty() ? '\0' : magnitude[0];
    if (magnitude.starts_with("0x") || magnitude.starts_with("0X") || first == 'i' || first == 'I' || first == 'n' ||
        first == 'N') {
        // Hexadecimal fractions are exact in binary; infinities and NaN have no digits.
        const double value = textToDouble(text);
        if (std::isnan(value)) return std::nullopt;
        constexpr double held = double(SATURATED);
        return std::int64_t(std::clamp(std::round(value * 10000.0), -held, held));
    }
    // The longest prefix atof would take: digits with at most one point, then an exponent
    // only when digits follow its letter and sign.
    std::size_t i = 0;
    bool digits = false;
    while (i < magnitude.size() && isDigit(magnitude[i])) ++i, digits = true;
    if (i < magnitude.size() && magnitude[i] == '.')
        for (++i; i < magnitude.size() && isDigit(magnitude[i]);) ++i, digits = true;
    if (!digits) return 0;
    if (i < magnitude.size() && (magnitude[i] == 'e' || magnitude[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < magnitude.size() && (magnitude[e] == '+' || magnitude[e] == '-')) ++e;
        if (e < magnitude.size() && isDigit(magnitude[e]))
            for (i = e; i < magnitude.size() && isDigit(magnitude[i]);) ++i;
    }
    const std::optional<TenThousandths> value = decimalTenThousandths(text.substr(0, signLength + i));
    return value ? value->value() : 0;
}

} // namespace gpsu::db
