/*
 * Reads and writes camera lists as comma-separated text. Reading takes the bytes line by line:
 * blank lines and headers are passed over, and each other line goes to the gathering with a
 * callback that splits and checks it. A missing header ends the reading with an error, while a bad
 * camera line only yields a reason. Writing joins the cells unchecked and leaves the file handling
 * to writeTextAtomically.
 */
#include "database/community_text.h"

#include <array>

#include "database/camera_values.h"
#include "database/text_lines.h"
#include "util/atomic_file.h"
#include "util/translation.h"

namespace gpsu::db {

namespace {

constexpr std::size_t FIELD_COUNT = 6;
constexpr std::array<std::string_view, FIELD_COUNT> FIELD_NAMES{"X", "Y", "TYPE", "SPEED", "DIRTYPE", "DIRECTION"};

// The first fields of line, up to FIELD_COUNT; how many there were.
std::size_t splitFields(std::string_view line, std::array<std::string_view, FIELD_COUNT>& fields) {
    std::size_t n = 0;
    while (n < FIELD_COUNT) {
        const std::size_t comma = line.find(',');
        // Without a further comma, substr takes the rest of the line, so even an empty line counts
        // as one field. The loop stops at six: in "1,2,3,4,5,6,7" the 7 is never looked at.
        fields[n++] = trimBlanks(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return n;
}

// Only field is folded to upper case, ASCII letters alone, so name must be given in upper case.
bool sameName(std::string_view field, std::string_view name) {
    if (field.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((field[i] >= 'a' && field[i] <= 'z' ? char(field[i] - 'a' + 'A') : field[i]) != name[i]) return false;
    return true;
}

// The reason line is no camera, else empty with values set.
std::string readCamera(std::string_view line, CameraValues& values) {
    // Checks run in column order and the first problem is the one reported; values may then be
    // partly set, so they count only when the returned reason is empty.
    std::array<std::string_view, FIELD_COUNT> fields;
    const std::size_t n = splitFields(line, fields);
    if (n < FIELD_COUNT)
        return n == 1 ? translate("CommunityText", "%n field where 6 are expected", nullptr, int(n))
                      : translate("CommunityText", "%n fields where 6 are expected", nullptr, int(n));
    if (auto p = readCoordinate(fields[0], LONGITUDE_LIMIT, values.x); p != ValueProblem::None)
        return coordinateProblemText("X", p, LONGITUDE_LIMIT);
    if (auto p = readCoordinate(fields[1], LATITUDE_LIMIT, values.y); p != ValueProblem::None)
        return coordinateProblemText("Y", p, LATITUDE_LIMIT);
    struct Whole {
        std::uint32_t CameraValues::*value;
        std::uint32_t max;
    };
    // The order must follow fields 2 to 5 and FIELD_NAMES: entry k belongs to field 2 + k, so k =
    // 1 reads SPEED against SPEED_MAX.
    static constexpr Whole wholes[] = {{&CameraValues::type, TYPE_MAX},
                                       {&CameraValues::speed, SPEED_MAX},
                                       {&CameraValues::dirType, DIRTYPE_MAX},
                                       {&CameraValues::direction, DIRECTION_MAX}};
    for (std::size_t k = 0; k < 4; ++k)
        if (auto p = readWholeNumber(fields[2 + k], wholes[k].max, values.*wholes[k].value); p != ValueProblem::None)
            return numberProblemText(FIELD_NAMES[2 + k], p, wholes[k].max);
    return {};
}

} // namespace

bool isCommunityTextHeader(std::string_view line) {
    std::array<std::string_view, FIELD_COUNT> fields;
    if (splitFields(line, fields) < FIELD_COUNT) return false;
    for (std::size_t k = 0; k < FIELD_COUNT; ++k)
        if (!sameName(fields[k], FIELD_NAMES[k])) return false;
    return true;
}

CameraFileRead parseCommunityText(std::string_view bytes) {
    CameraFileRead read;
    read.format = CameraFormat::CommunityText;
    bytes = withoutByteOrderMark(bytes);
    // No camera line is shorter than "0,0,0,0,0,0" and its end: room for as many as the
    // file could hold is only reserved, and spares the copies of growing step by step.
    CameraGathering cameras(read);
    cameras.reserve(bytes.size() / 12 + 1);
    bool headerSeen = false;
    // takeLine shortens bytes, which ends the loop. The number also rises on lines passed over, so
    // messages name the line as an editor counts it.
    for (std::size_t lineNumber = 1; !bytes.empty(); ++lineNumber) {
        const std::string_view line = takeLine(bytes);
        const std::string_view content = trimBlanks(line);
        if (content.empty()) continue;
        // Files joined one after the other repeat the header; a line is split into names
        // only when it starts as the header does.
        if ((content[0] == 'X' || content[0] == 'x') && isCommunityTextHeader(line)) {
            headerSeen = true;
            continue;
        }
        if (!headerSeen) {
            read.error = fillIn(
                translate("CommunityText", "line %1 is not the header X,Y,TYPE,SPEED,DIRTYPE,DIRECTION"), lineNumber);
            return read;
        }
        // The whole line is handed on, since splitFields trims each field itself.
        cameras.add(lineNumber, [line](CameraValues& values) { return readCamera(line, values); });
    }
    cameras.finish();
    return read;
}

std::string formatCommunityText(const std::vector<DatabaseRow>& rows) {
    std::size_t size = COMMUNITY_TEXT_HEADER.size();
    // Six cells need five commas and CR LF, seven characters: the 1 added per cell covers six of
    // them, and rows.size() in the reserve adds the seventh.
    for (const DatabaseRow& row : rows)
        for (std::size_t k = COL_X; k < COLUMN_COUNT; ++k) size += row[k].size() + 1;
    std::string text;
    text.reserve(size + rows.size());
    text += COMMUNITY_TEXT_HEADER;
    for (const DatabaseRow& row : rows) {
        // Starting at COL_X leaves IDX out; the reader numbers the rows anew.
        for (std::size_t k = COL_X; k < COLUMN_COUNT; ++k) {
            if (k != COL_X) text += ',';
            text += row[k];
        }
        text += "\r\n";
    }
    return text;
}

std::string exportCommunityText(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows) {
    return writeTextAtomically(path, formatCommunityText(rows));
}

} // namespace gpsu::db
