/*
 * Converts camera and user point records between their packed bytes and number fields, and from
 * there into the texts of a row. Camera records take 17 bytes with the high byte first, user
 * records 11 bytes with the low byte first. Each encode mirrors its decode, so an offset changed
 * in one must change in the other. The spans are not checked for length: callers pass at least a
 * whole record.
 */
#include "database/db_records.h"

#include <charconv>

namespace gpsu::db {

namespace {

std::uint32_t bigEndian(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + i];
    return v;
}

std::uint32_t littleEndian(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

void putBigEndian(std::span<std::uint8_t> out, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = std::uint8_t(v >> (8 * (bytes - 1 - i)));
}

void putLittleEndian(std::span<std::uint8_t> out, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = std::uint8_t(v >> (8 * i));
}

// The longest 64-bit number takes 20 characters with its sign, so to_chars cannot run out of room
// and its error code is not looked at.
std::string decimal(long long value) {
    char text[24];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace

std::string coordinateText(std::int32_t raw) {
    // Integer arithmetic gives exactly the digits "%.4f" prints for raw / 10000.0, whose
    // error is far below the last decimal, without the cost of printf for 16000 rows.
    const long long value = raw;
    // Negating in unsigned arithmetic is defined for every value.
    const unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
    // The sign is written apart from the digits because the whole part may be 0: raw -5000 gives
    // "-0.5000", which -5000 / 10000 alone would turn into "0".
    std::string text = value < 0 ? "-" : "";
    text += decimal(static_cast<long long>(magnitude / 10000));
    char fraction[5];
    unsigned long long rest = magnitude % 10000;
    // Filled from the last digit back, always four of them, so leading zeros stay: raw 1230050 has
    // the rest 50 and gives "123.0050".
    for (int i = 3; i >= 0; --i) {
        fraction[i] = char('0' + rest % 10);
        rest /= 10;
    }
    text += '.';
    text.append(fraction, 4);
    return text;
}

DB_RECORD DB_RECORD::decode(std::span<const std::uint8_t> b) {
    DB_RECORD r;
    r.type = b[0];
    // The bytes are gathered unsigned and then cast, which brings negative coordinates back: FF FF
    // FF FF becomes -1.
    r.y = std::int32_t(bigEndian(b, 1, 4));
    r.x = std::int32_t(bigEndian(b, 5, 4));
    r.direction = std::uint16_t(bigEndian(b, 9, 2));
    r.speed = b[11];
    r.idx = std::int32_t(bigEndian(b, 12, 4));
    r.dirType = b[16];
    return r;
}

void DB_RECORD::encode(std::span<std::uint8_t> out) const {
    out[0] = type;
    putBigEndian(out, 1, std::uint32_t(y), 4);
    putBigEndian(out, 5, std::uint32_t(x), 4);
    putBigEndian(out, 9, direction, 2);
    out[11] = speed;
    putBigEndian(out, 12, std::uint32_t(idx), 4);
    out[16] = dirType;
}

DatabaseRow DB_RECORD::toRow() const {
    DatabaseRow row;
    row.origin = RowOrigin::Camera;
    row[COL_IDX] = decimal(idx);
    row[COL_X] = coordinateText(x);
    row[COL_Y] = coordinateText(y);
    row[COL_TYPE] = decimal(type);
    row[COL_SPEED] = decimal(speed);
    row[COL_DIRTYPE] = decimal(dirType);
    row[COL_DIRECTION] = decimal(direction);
    return row;
}

USER_RECORD USER_RECORD::decode(std::span<const std::uint8_t> b) {
    USER_RECORD r;
    r.y = std::int32_t(littleEndian(b, 0, 4));
    r.x = std::int32_t(littleEndian(b, 4, 4));
    r.direction = std::uint16_t(littleEndian(b, 8, 2));
    r.type = b[10];
    return r;
}

void USER_RECORD::encode(std::span<std::uint8_t> out) const {
    putLittleEndian(out, 0, std::uint32_t(y), 4);
    putLittleEndian(out, 4, std::uint32_t(x), 4);
    putLittleEndian(out, 8, direction, 2);
    out[10] = type;
}

DatabaseRow USER_RECORD::toRow(std::size_t rowIndex) const {
    DatabaseRow row;
    row.origin = RowOrigin::UserPoint;
    // The record holds no number of its own, so the row's place, counted from 0, gives it: the
    // first row shows 1.
    row[COL_IDX] = decimal(static_cast<long long>(rowIndex) + 1);
    row[COL_X] = coordinateText(x);
    row[COL_Y] = coordinateText(y);
    row[COL_TYPE] = decimal(type);
    // Neither speed nor dirType is among the record's bytes; fixed texts fill both columns so that
    // the row has all seven cells.
    row[COL_SPEED] = "0";
    row[COL_DIRTYPE] = "1";
    row[COL_DIRECTION] = decimal(direction);
    return row;
}

} // namespace gpsu::db
