#pragma once
// The values of a camera as files of other programs give them, read strictly: a reader
// that takes "abc" as 0 would put a camera at the equator without a word. What passes is
// written into the cells the way the unit's own rows show them (coordinates with four
// decimals, whole numbers without sign or leading zeros), so imported rows look, sort and
// convert like uploaded ones.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "database/camera_file.h"
#include "database/database_row.h"
#include "database/db_records.h"

namespace gpsu::db {

inline constexpr std::int32_t LONGITUDE_LIMIT = 180;
inline constexpr std::int32_t LATITUDE_LIMIT = 90;

// The largest values the unit's camera record holds: 255, 255, 255 and 65535.
inline constexpr std::uint32_t TYPE_MAX = std::numeric_limits<decltype(DB_RECORD::type)>::max();
inline constexpr std::uint32_t SPEED_MAX = std::numeric_limits<decltype(DB_RECORD::speed)>::max();
inline constexpr std::uint32_t DIRTYPE_MAX = std::numeric_limits<decltype(DB_RECORD::dirType)>::max();
inline constexpr std::uint32_t DIRECTION_MAX = std::numeric_limits<decltype(DB_RECORD::direction)>::max();

enum class ValueProblem { None, Empty, NotANumber, OutOfRange };

// Degrees as decimal text (blanks around it, a sign, any number of decimals, an exponent)
// into ten-thousandths, rounded to the nearest (halves away from zero). A value whose
// magnitude is beyond limit is OutOfRange, even when it would round onto the limit.
ValueProblem readCoordinate(std::string_view text, std::int32_t limit, std::int32_t& raw);

// A whole number from 0 to max (blanks around it and a leading '+' allowed).
ValueProblem readWholeNumber(std::string_view text, std::uint32_t max, std::uint32_t& value);

// "X is not a number", "Y is out of range (-90 to 90)", "SPEED is out of range (0 to 255)".
std::string coordinateProblemText(std::string_view name, ValueProblem problem, std::int32_t limit);
std::string numberProblemText(std::string_view name, ValueProblem problem, std::uint32_t max);

struct CameraValues {
    std::int32_t x = 0; // longitude, 1e-4 degrees
    std::int32_t y = 0; // latitude, 1e-4 degrees
    std::uint32_t type = 1;
    std::uint32_t speed = 0;
    std::uint32_t dirType = 0;
    std::uint32_t direction = 0;
};

// A camera row numbered idx, its cells as the unit's rows show them.
DatabaseRow cameraRow(std::size_t idx, const CameraValues& values);

// The rows of values, numbered 1, 2, … Readers gather the compact values first and build
// the rows once they know how many: a row's seven strings take ten times the room.
std::vector<DatabaseRow> cameraRows(const std::vector<CameraValues>& values);

// The most cameras one file gives: some four times the largest lists handed out, and a
// quarter of a gigabyte once they are rows. A file of short lines within the byte limit
// could otherwise ask for gigabytes.
inline constexpr std::size_t CAMERA_FILE_MAX_CAMERAS = 1'000'000;

// What a reader gathers into read, line by line: the values of each camera beside the
// line it came from, and each line it skips with why. Past CAMERA_FILE_MAX_CAMERAS the
// cameras are only counted, and finish refuses the file.
class CameraGathering {
public:
    explicit CameraGathering(CameraFileRead& read) : read_(read) {}
    void reserve(std::size_t cameras) {
        cameras_.reserve(std::min(cameras, CAMERA_FILE_MAX_CAMERAS));
        read_.rowLines.reserve(cameras_.capacity());
    }
    // The camera of line, its values set by read, which returns why the line is no camera
    // (empty when it is one).
    template <class Read>
    void add(std::size_t line, Read read) {
        CameraValues values;
        take(line, values, read(values));
    }
    // The rows of all the cameras added, into read.rows; or read.error when there were
    // more than CAMERA_FILE_MAX_CAMERAS.
    void finish();

private:
    void take(std::size_t line, const CameraValues& values, std::string reason);

    CameraFileRead& read_;
    std::vector<CameraValues> cameras_;
    std::size_t beyond_ = 0; // cameras past the most taken, counted only
};

// Why row cannot stand for a camera, by the rules the readers apply to its six value
// cells (IDX may hold anything); empty when it can, and then values (if given) holds what
// they read. For rows read from the unit's own text file, which takes every line as it
// stands.
std::string cameraRowProblem(const DatabaseRow& row, CameraValues* values = nullptr);

// Blanks (space, tab, carriage return, line feed) off both ends.
std::string_view trimBlanks(std::string_view text);

} // namespace gpsu::db
