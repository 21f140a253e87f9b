#pragma once
// The unit's two tables in its external flash: camera records (big-endian) and the
// user's own points (little-endian, as the firmware has always kept them), and how each
// record becomes a row of the list.

#include <cstddef>
#include <cstdint>
#include <span>

#include "database/database_row.h"

namespace gpsu::db {

// Where the tables lie and how the list reads them: whole blocks of 40 records.
inline constexpr std::uint32_t DB_HEADER_ADDRESS = 0;
inline constexpr std::uint32_t DB_HEADER_SIZE = 20;
inline constexpr std::uint32_t DB_RECORDS_ADDRESS = DB_HEADER_ADDRESS + DB_HEADER_SIZE;
inline constexpr std::uint32_t USER_RECORDS_ADDRESS = 400000;
inline constexpr std::uint32_t RECORDS_PER_BLOCK = 40;
inline constexpr std::uint32_t DB_MAX_BLOCKS = 400;
inline constexpr std::uint32_t USER_MAX_BLOCKS = 4;
// The settings block follows the camera database; an image must stay below it.
inline constexpr std::uint32_t SETTINGS_BLOCK_ADDRESS = 0x00060000;

struct DB_RECORD {
    static constexpr std::size_t SIZE = 17;
    static constexpr std::uint32_t BLOCK_SIZE = SIZE * RECORDS_PER_BLOCK; // 680

    std::uint8_t type = 0;
    std::int32_t y = 0; // latitude, 1e-4 degrees
    std::int32_t x = 0; // longitude, 1e-4 degrees
    std::uint16_t direction = 0;
    std::uint8_t speed = 0;
    std::int32_t idx = 0;
    std::uint8_t dirType = 0;

    // bytes holds at least SIZE bytes.
    static DB_RECORD decode(std::span<const std::uint8_t> bytes);
    void encode(std::span<std::uint8_t> out) const;
    // TYPE 255 with a top latitude byte of 0xFF: what erased flash reads as.
    static bool isEndMark(std::span<const std::uint8_t> bytes) { return bytes[0] == 0xFF && bytes[1] == 0xFF; }

    DatabaseRow toRow() const;
    bool operator==(const DB_RECORD&) const = default;
};

struct USER_RECORD {
    static constexpr std::size_t SIZE = 11;
    static constexpr std::uint32_t BLOCK_SIZE = SIZE * RECORDS_PER_BLOCK; // 440

    std::int32_t y = 0;
    std::int32_t x = 0;
    std::uint16_t direction = 0;
    std::uint8_t type = 0;

    static USER_RECORD decode(std::span<const std::uint8_t> bytes);
    void encode(std::span<std::uint8_t> out) const;
    // The two low bytes of Y both 0xFF.
    static bool isEndMark(std::span<const std::uint8_t> bytes) { return bytes[0] == 0xFF && bytes[1] == 0xFF; }

    // A user point has no number of its own: it shows its position in the list.
    DatabaseRow toRow(std::size_t rowIndex) const;
    bool operator==(const USER_RECORD&) const = default;
};

// Ten-thousandths of a degree as the list shows them: "%.4f" of raw / 10000, so always
// four decimals and a minus sign for any negative value (-5 gives "-0.0005").
std::string coordinateText(std::int32_t raw);

} // namespace gpsu::db
