/*
 * Reads and writes OV2 files, a run of binary records that each start with a type byte and a
 * little-endian length. recordProblem checks a record's frame before anything else in it is read,
 * both for recognising the format and for parsing. Readers step over only the head of a skipper,
 * so the records in its block are then read like others. The writer goes the other way: rows
 * become Poi values, which appendBlock puts out in groups behind a skipper holding their bounds.
 */
#include "database/ov2_file.h"

#include <algorithm>
#include <cstdint>

#include "database/camera_values.h"
#include "database/poi_name.h"
#include "database/row_values.h"
#include "util/atomic_file.h"
#include "util/translation.h"

namespace gpsu::db {

namespace {

// The values are the type bytes in the file. recordProblem takes EXTENDED as the highest known
// type, so a new one must keep the order.
enum RecordType : unsigned char { DELETED = 0, SKIPPER = 1, SIMPLE = 2, EXTENDED = 3 };

constexpr std::uint32_t POI_HEADER = 13; // type, length, longitude, latitude
// Type, length and four edges of 4 bytes: 1 + 4 + 16.
constexpr std::uint32_t SKIPPER_SIZE = 21;
constexpr std::int64_t UNITS_PER_DEGREE = 100000;

// Lowest byte first. The caller makes sure that 4 bytes follow at. Without the cast to unsigned
// char, a byte of 0x80 or more could be sign-extended and set the higher bits of value.
std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k) value |= std::uint32_t(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
    return value;
}

std::int32_t readI32(std::string_view bytes, std::size_t at) { return static_cast<std::int32_t>(readU32(bytes, at)); }

void appendU32(std::string& out, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) out += char((value >> (8 * k)) & 0xFF);
}

void appendI32(std::string& out, std::int32_t value) { appendU32(out, static_cast<std::uint32_t>(value)); }

// more tells a record that is wrong in itself, with bytes possibly left after it, from one cut off
// by the end of the file.
struct RecordProblem {
    std::string reason; // empty when the record can be read
    bool more = false;  // records may follow that are not read
};

// Why the record at offset cannot be read, else no reason with length set (for a
// skipper, the length of its block).
RecordProblem recordProblem(std::string_view bytes, std::size_t offset, std::uint32_t& length) {
    // offset must be below bytes.size(). The checks build on each other: the type needs one byte,
    // the length field needs five, and only then can the length be judged.
    const auto type = static_cast<unsigned char>(bytes[offset]);
    if (type > EXTENDED) return {fillIn(translate("Ov2File", "record of unknown type %1"), unsigned(type)), true};
    if (bytes.size() - offset < 5) return {translate("Ov2File", "record runs past the end of the file")};
    length = readU32(bytes, offset + 1);
    // The minimum lets readPoi read both coordinates without checks of its own. It also keeps a
    // length of 0 from holding parseOv2 at the same offset forever.
    const std::uint32_t least = type == SKIPPER ? SKIPPER_SIZE : POI_HEADER;
    if (length < least) return {fillIn(translate("Ov2File", "record length %1 is below %2"), length, least), true};
    // Compared with the bytes left rather than by adding length to offset, a sum that could wrap
    // where size_t has 32 bits.
    if (length > bytes.size() - offset)
        return {type == SKIPPER ? translate("Ov2File", "block runs past the end of the file")
                                : translate("Ov2File", "record runs past the end of the file")};
    return {};
}

// Degrees x 100000 to the unit's ten-thousandths, halves away from zero. Beyond the limit
// is out of range even where it would round onto it, as for decimal text.
std::string readUnits(std::int32_t units, std::int32_t limit, std::string_view name, std::int32_t& raw) {
    const std::int64_t value = units;
    if (value > limit * UNITS_PER_DEGREE || value < -limit * UNITS_PER_DEGREE)
        return coordinateProblemText(name, ValueProblem::OutOfRange, limit);
    // Division drops toward zero and the rest keeps the sign of value, so both signs need a test:
    // 1234565 gives 123456 with rest 5, then 123457; -1234565 gives -123456 with rest -5, then
    // -123457.
    std::int64_t rounded = value / 10;
    const std::int64_t rest = value % 10;
    if (rest >= 5) ++rounded;
    if (rest <= -5) --rounded;
    raw = std::int32_t(rounded);
    return {};
}

// The reason the POI record is no camera, else empty with values set.
std::string readPoi(std::string_view record, CameraValues& values) {
    if (std::string problem =
            readUnits(readI32(record, 5), LONGITUDE_LIMIT, translate("Ov2File", "longitude"), values.x);
        !problem.empty())
        return problem;
    if (std::string problem = readUnits(readI32(record, 9), LATITUDE_LIMIT, translate("Ov2File", "latitude"), values.y);
        !problem.empty())
        return problem;
    std::string_view name = record.substr(POI_HEADER);
    // The name ends at the first zero byte, or with the record when there is none. Further texts
    // in an extended record are thus left out.
    name = name.substr(0, name.find('\0'));
    return readPoiName(name, LoneSpeed::Taken, values);
}

std::string atByte(std::size_t offset, const std::string& reason) {
    return fillIn(translate("Ov2File", "byte %1: %2"), offset, reason);
}

struct Poi {
    std::int32_t lon = 0, lat = 0; // degrees x 100000
    std::string name;
    // The length field's value, with the name's closing zero byte: "TYPE 1 SPEED 50" has 15
    // characters, so 13 + 15 + 1 = 29.
    std::uint32_t size() const { return POI_HEADER + std::uint32_t(name.size()) + 1; }
};

// The row's place and name, false when the row is no camera.
bool poiOf(const DatabaseRow& row, Poi& poi) {
    CameraValues values;
    if (!cameraValuesOfRow(row, values)) return false;
    // Ten-thousandths to hundred-thousandths. The last digit is then always 0, so readUnits gets
    // the same value back without rounding.
    poi.lon = values.x * 10;
    poi.lat = values.y * 10;
    poi.name = "TYPE " + std::to_string(values.type) + " SPEED " + std::to_string(values.speed);
    return true;
}

// The range must not be empty, as the edges start from its first point. Length and edges stand
// ahead of the records, hence a first pass to gather them and a second to write.
void appendBlock(std::string& out, const Poi* first, const Poi* last) {
    // The length counts the skipper itself: a block with one record of 29 bytes has length 50.
    std::uint32_t length = SKIPPER_SIZE;
    std::int32_t east = first->lon, west = first->lon, north = first->lat, south = first->lat;
    for (const Poi* p = first; p != last; ++p) {
        length += p->size();
        east = std::max(east, p->lon);
        west = std::min(west, p->lon);
        north = std::max(north, p->lat);
        south = std::min(south, p->lat);
    }
    out += char(SKIPPER);
    appendU32(out, length);
    for (std::int32_t edge : {east, north, west, south}) appendI32(out, edge);
    for (const Poi* p = first; p != last; ++p) {
        out += char(SIMPLE);
        appendU32(out, p->size());
        appendI32(out, p->lon);
        appendI32(out, p->lat);
        out += p->name;
        out += '\0';
    }
}

} // namespace

bool looksLikeOv2(std::string_view bytes) {
    // A few records more than the first: a text in UTF-16 without its byte-order mark may
    // start with a zero byte and what reads as a length that fits a large file.
    constexpr int RECORDS_LOOKED_AT = 8;
    std::size_t offset = 0;
    for (int k = 0; k < RECORDS_LOOKED_AT && offset < bytes.size(); ++k) {
        std::uint32_t length = 0;
        if (!recordProblem(bytes, offset, length).reason.empty()) return false;
        // Steps must match those of parseOv2, so that the records tested here are the ones it will
        // read. A file that ends cleanly before the eighth record passes too.
        offset += static_cast<unsigned char>(bytes[offset]) == SKIPPER ? SKIPPER_SIZE : length;
    }
    return !bytes.empty();
}

CameraFileRead parseOv2(std::string_view bytes) {
    CameraFileRead read;
    read.format = CameraFormat::Ov2;
    CameraGathering cameras(read);
    cameras.reserve(bytes.size() / (POI_HEADER + 1) + 1);
    std::size_t offset = 0;
    // The number counts skippers and deleted records as well, so it is a record's place in the
    // file, not among the cameras.
    for (std::size_t record = 1; offset < bytes.size(); ++record) {
        std::uint32_t length = 0;
        if (RecordProblem problem = recordProblem(bytes, offset, length); !problem.reason.empty()) {
            // A bad first record refuses the whole file. Further on, the cameras read so far are
            // kept and the bad record becomes the last skipped entry, since without a usable
            // length the next record cannot be found.
            if (record == 1) {
                read.error = fillIn(translate("Ov2File", "not an OV2 file (%1)"), atByte(offset, problem.reason));
                return read;
            }
            if (problem.more)
                problem.reason = fillIn(translate("Ov2File", "%1; the rest of the file is not read"), problem.reason);
            cameras.finish();
            read.skipped.push_back({record, atByte(offset, problem.reason)});
            return read;
        }
        const auto type = static_cast<unsigned char>(bytes[offset]);
        if (type == SIMPLE || type == EXTENDED) {
            const std::string_view poi = bytes.substr(offset, length);
            // offset is captured by value, so the message names this record's start whatever the
            // loop does to offset later.
            cameras.add(record, [poi, offset](CameraValues& values) {
                std::string problem = readPoi(poi, values);
                return problem.empty() ? problem : atByte(offset, problem);
            });
        }
        // A skipper's length covers its block: the records inside come next.
        offset += type == SKIPPER ? SKIPPER_SIZE : length;
    }
    cameras.finish();
    return read;
}

std::string buildOv2(const std::vector<DatabaseRow>& rows) {
    std::vector<Poi> pois;
    pois.reserve(rows.size());
    std::size_t size = 0;
    for (const DatabaseRow& row : rows) {
        Poi poi;
        if (!poiOf(row, poi)) continue;
        // The size is taken before the move, which may leave the name empty.
        size += poi.size();
        pois.push_back(std::move(poi));
    }
    std::string out;
    out.reserve(size + (pois.size() / OV2_BLOCK_RECORDS + 1) * SKIPPER_SIZE);
    // With no cameras the loop does not run: the result is an empty text, and appendBlock never
    // gets an empty range.
    for (std::size_t first = 0; first < pois.size(); first += OV2_BLOCK_RECORDS) {
        const std::size_t last = std::min(pois.size(), first + OV2_BLOCK_RECORDS);
        appendBlock(out, pois.data() + first, pois.data() + last);
    }
    return out;
}

std::string writeOv2File(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows) {
    return writeTextAtomically(path, buildOv2(rows));
}

} // namespace gpsu::db
