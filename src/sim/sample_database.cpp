/*
 * Fills an external flash image with a fixed data set, so the same model gives the same bytes each
 * time. Coordinates are kept as offsets from one centre and added to it while the fields are
 * packed, without padding, into records. Three areas are written: header and camera records from
 * address 0, user points at an address of their own, and two model bytes. The span has to reach
 * past the highest of these addresses, since the writes index it directly.
 */
#include "sim/sample_database.h"

#include <array>

#include "sim/sim_unit.h"

namespace gpsu::sim {

namespace {

// Fixed rather than today's date, so two new folders are byte for byte the same.
constexpr std::uint16_t SAMPLE_DATE_STAMP = 12 * 100 + 25; // December 2025

// 45.7640 degrees north: a camera's dLat of 112 gives 457752, or 45.7752 degrees.
constexpr std::int32_t CENTRE_LAT = 457640; // Lyon, 1e-4 degrees
constexpr std::int32_t CENTRE_LON = 48357;

// The layout in memory does not matter: writeSampleContents places each field by its own offset in
// the 17-byte record.
struct Camera {
    std::uint8_t type;
    std::int32_t dLat; // from the centre, 1e-4 degrees
    std::int32_t dLon;
    std::uint16_t direction;
    std::uint8_t speed;
    std::int32_t idx;
    std::uint8_t dirType;
};

// In the order the firmware's database builder left them: not sorted by anything.
constexpr std::array<Camera, 30> CAMERAS{{
    {1, 112, -87, 90, 50, 17, 0},   {2, -45, 230, 180, 50, 3, 1},    {1, 380, 415, 0, 90, 25, 0},
    {4, -212, -160, 270, 70, 8, 2}, {3, 57, 32, 45, 30, 12, 1},      {1, -530, 610, 135, 110, 29, 0},
    {2, 20, -15, 225, 50, 1, 0},    {5, 295, -340, 315, 70, 21, 1},  {1, -98, 77, 0, 50, 6, 0},
    {6, 640, 120, 90, 110, 30, 2},  {2, -33, -58, 180, 30, 14, 1},   {1, 205, 188, 270, 80, 19, 0},
    {3, -410, -275, 10, 90, 26, 0}, {4, 76, 301, 200, 50, 9, 2},     {1, -150, 12, 350, 70, 4, 0},
    {2, 8, 95, 90, 50, 22, 1},      {5, 455, -512, 160, 110, 28, 0}, {1, -260, 330, 75, 70, 11, 0},
    {3, 130, -220, 300, 30, 15, 1}, {1, -5, -300, 0, 50, 2, 0},      {6, -620, 48, 245, 90, 27, 2},
    {2, 318, 62, 120, 50, 20, 0},   {1, -72, -410, 30, 80, 7, 1},    {4, 188, -95, 210, 50, 16, 0},
    {1, 520, 270, 285, 110, 24, 0}, {3, -345, 150, 330, 70, 10, 1},  {2, 66, -140, 60, 30, 13, 0},
    {1, -180, -35, 150, 50, 5, 2},  {5, 240, 455, 100, 90, 23, 0},   {1, -120, 205, 190, 60, 18, 1},
}};

struct UserPoint {
    std::int32_t dLat;
    std::int32_t dLon;
    std::uint16_t direction;
    std::uint8_t type;
};

constexpr std::array<UserPoint, 5> USER_POINTS{{
    {150, -60, 90, 1},
    {-230, 310, 270, 2},
    {42, 18, 0, 1},
    {505, -430, 180, 3},
    {-87, -205, 45, 1},
}};

// The database is written big-endian, the user points little-endian: the firmware reads
// each the way the tool that first wrote it did.
void putBig(std::span<std::uint8_t> out, std::size_t at, std::uint32_t value, int bytes) {
    // The highest byte goes first: the date stamp 1225 is 0x04C9 and is stored as 04 C9.
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * (bytes - 1 - i)));
}

void putLittle(std::span<std::uint8_t> out, std::size_t at, std::uint32_t value, int bytes) {
    // The lowest byte goes first: direction 270 is 0x010E and is stored as 0E 01.
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

// An unknown model leaves out untouched, which writeSampleContents relies on for its default.
bool modelIdentification(int model, std::uint8_t out[2]) {
    switch (model) {
    case 1:
        out[0] = 0x88;
        out[1] = 0x77;
        return true;
    case 2:
        out[0] = 0x30;
        out[1] = 0x06;
        return true;
    default: return false;
    }
}

void writeSampleContents(std::span<std::uint8_t> external, int model) {
    putBig(external, SAMPLE_HEADER_ADDRESS, SAMPLE_DATE_STAMP, 2);
    // The date takes bytes 0 and 1; clearing 2 to 19 keeps the erased image's contents out of the
    // header.
    for (std::size_t i = 2; i < SAMPLE_RECORDS_ADDRESS; ++i) external[SAMPLE_HEADER_ADDRESS + i] = 0;

    std::size_t at = SAMPLE_RECORDS_ADDRESS;
    for (const Camera& c : CAMERAS) {
        external[at] = c.type;
        putBig(external, at + 1, static_cast<std::uint32_t>(CENTRE_LAT + c.dLat), 4);
        putBig(external, at + 5, static_cast<std::uint32_t>(CENTRE_LON + c.dLon), 4);
        putBig(external, at + 9, c.direction, 2);
        external[at + 11] = c.speed;
        putBig(external, at + 12, static_cast<std::uint32_t>(c.idx), 4);
        external[at + 16] = c.dirType;
        // 30 records of 17 bytes from 20 end at 530, well short of the user points at 400000.
        at += SAMPLE_RECORD_SIZE;
    }

    at = SAMPLE_USER_POINTS_ADDRESS;
    for (const UserPoint& p : USER_POINTS) {
        putLittle(external, at, static_cast<std::uint32_t>(CENTRE_LAT + p.dLat), 4);
        putLittle(external, at + 4, static_cast<std::uint32_t>(CENTRE_LON + p.dLon), 4);
        putLittle(external, at + 8, p.direction, 2);
        external[at + 10] = p.type;
        at += SAMPLE_USER_POINT_SIZE;
    }

    // Kept when the model is unknown, so the two bytes then read like erased flash.
    std::uint8_t id[2] = {0xFF, 0xFF};
    modelIdentification(model, id);
    external[SIM_MODEL_ADDRESS] = id[0];
    external[SIM_MODEL_ADDRESS + 1] = id[1];
}

} // namespace gpsu::sim
