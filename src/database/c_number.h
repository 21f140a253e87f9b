#pragma once
// Numbers read from cell texts the way the C library's atoi and atof read them (leading
// blanks skipped, the longest valid prefix taken, 0 when there is none), but always
// with a point as the decimal mark, whatever the user's locale says.

#include <cstdint>
#include <optional>
#include <string_view>

namespace gpsu::db {

// atoi: optional sign and decimal digits. A value beyond 32 bits is held at the nearest
// 32-bit limit, as the Windows C library does.
std::int32_t textToInt(std::string_view text);

// atof: optional sign, then a decimal number with optional exponent, a 0x hexadecimal
// number, "inf"/"infinity" or "nan".
double textToDouble(std::string_view text);

// The number atof reads from text, in ten-thousandths of it, rounded half away from zero
// from its decimal digits (decimal_places.h) rather than from the nearest double; what the
// image builder, the merge and the map make of a coordinate cell. An infinity, or a value
// beyond SATURATED, is held at ±SATURATED; nullopt for NaN.
std::optional<std::int64_t> textToTenThousandths(std::string_view text);

} // namespace gpsu::db
