#include "database/garmin_csv.h"

#include <array>

#include "database/camera_description.h"
#include "database/camera_values.h"
#include "database/poi_name.h"
#include "database/row_values.h"
#include "database/text_lines.h"
#include "util/atomic_file.h"
#include "util/translation.h"

namespace gpsu::db {

namespace {

enum CsvField : std::size_t { CSV_LONGITUDE, CSV_LATITUDE, CSV_NAME, CSV_COMMENT, CSV_FIELDS };

// A line's fields: views into the line, or into a buffer of the field's own for a quoted
// field with doubled quotes, kept from line to line so that reading a file does not
// allocate for every such field.
struct CsvFields {
    std::array<std::string_view, CSV_FIELDS> text;
    std::array<bool, CSV_FIELDS> quoted{};
    std::array<std::string, CSV_FIELDS> unquoted;
    std::size_t count = 0;
};

bool isSpace(char c) { return c == ' ' || c == '\t'; }

std::size_t skipSpaces(std::string_view line, std::size_t at) {
    while (at < line.size() && isSpace(line[at])) ++at;
    return at;
}

// The quoted field that starts at at (on its quote) into field, with buffer for its text
// when a doubled quote is in it; at is left past the closing quote. Empty, or why the
// field is not well-formed.
std::string readQuoted(std::string_view line, std::size_t& at, std::string_view& field, std::string& buffer) {
    const std::size_t start = ++at;
    bool doubled = false;
    for (;;) {
        const std::size_t quote = line.find('"', at);
        if (quote == std::string_view::npos) return translate("GarminCsv", "a quote is not closed");
        if (doubled) buffer.append(line.substr(at, quote - at));
        at = quote + 1;
        if (at < line.size() && line[at] == '"') {
            if (!doubled) buffer.assign(line.substr(start, at - start));
            else buffer += '"';
            doubled = true;
            ++at;
            continue;
        }
        field = doubled ? std::string_view(buffer) : line.substr(start, quote - start);
        at = skipSpaces(line, at);
        if (at < line.size() && line[at] != ',') return translate("GarminCsv", "text follows a closing quote");
        return {};
    }
}

// Splits line into fields. An unquoted comment runs to the end of the line, commas and
// all, as hand-written comments hold commas without quotes; anything after a quoted one is
// ignored. Empty, or why the line is not well-formed.
std::string splitLine(std::string_view line, CsvFields& fields) {
    fields.count = 0;
    std::size_t at = 0;
    for (;;) {
        const std::size_t n = fields.count;
        at = skipSpaces(line, at);
        fields.quoted[n] = at < line.size() && line[at] == '"';
        if (fields.quoted[n]) {
            if (std::string problem = readQuoted(line, at, fields.text[n], fields.unquoted[n]); !problem.empty())
                return problem;
        } else {
            const std::size_t end = n == CSV_COMMENT ? line.size() : std::min(line.find(',', at), line.size());
            fields.text[n] = trimBlanks(line.substr(at, end - at));
            at = end;
        }
        ++fields.count;
        if (at >= line.size() || fields.count == CSV_FIELDS) return {};
        ++at; // the comma
    }
}

char lowerCommentByte(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Where the next key of the comment starts after its first byte: at a comma or semicolon
// (ours, and hand-written ones), or at the word "Direction" (converters that drop the
// commas leave "Direction Type : 1 Direction : 90").
std::size_t nextPiece(std::string_view comment) {
    constexpr std::string_view KEY = "direction";
    if (comment.starts_with(',') || comment.starts_with(';')) return 0;
    for (std::size_t at = 1; at < comment.size(); ++at) {
        const char c = comment[at];
        if (c == ',' || c == ';') return at;
        if (comment[at - 1] != ' ' && comment[at - 1] != '\t') continue;
        std::size_t k = 0;
        while (k < KEY.size() && at + k < comment.size() && lowerCommentByte(comment[at + k]) == KEY[k]) ++k;
        if (k == KEY.size()) return at;
    }
    return std::string_view::npos;
}

// The comment's keys as the description reader takes them; only the direction counts,
// the name holds the rest.
std::string readComment(std::string_view comment, CameraValues& values) {
    CameraValues found = values;
    while (!comment.empty()) {
        const std::size_t end = nextPiece(comment);
        if (DescriptionRead read = readCameraDescription(comment.substr(0, end), found); !read.problem.empty())
            return read.problem;
        if (end == std::string_view::npos) break;
        comment.remove_prefix(comment[end] == ',' || comment[end] == ';' ? end + 1 : end);
    }
    values.dirType = found.dirType;
    values.direction = found.direction;
    return {};
}

// The reason line is no camera, else empty with values set.
std::string readPoiLine(std::string_view line, CsvFields& fields, CameraValues& values) {
    if (std::string problem = splitLine(line, fields); !problem.empty()) return problem;
    if (fields.count < CSV_NAME + 1)
        return fields.count == 1
                   ? translate("GarminCsv", "%n field where 3 or 4 are expected", nullptr, int(fields.count))
                   : translate("GarminCsv", "%n fields where 3 or 4 are expected", nullptr, int(fields.count));
    if (auto p = readCoordinate(fields.text[CSV_LONGITUDE], LONGITUDE_LIMIT, values.x); p != ValueProblem::None)
        return coordinateProblemText(translate("GarminCsv", "longitude"), p, LONGITUDE_LIMIT);
    if (auto p = readCoordinate(fields.text[CSV_LATITUDE], LATITUDE_LIMIT, values.y); p != ValueProblem::None)
        return coordinateProblemText(translate("GarminCsv", "latitude"), p, LATITUDE_LIMIT);
    if (std::string problem = readPoiName(fields.text[CSV_NAME], LoneSpeed::Ignored, values); !problem.empty())
        return problem;
    return fields.count > CSV_COMMENT ? readComment(fields.text[CSV_COMMENT], values) : std::string();
}

// TomTom's text files start with comment lines.
bool passedOver(std::string_view content) { return content.empty() || content.front() == ';'; }

} // namespace

bool looksLikeGarminCsv(std::string_view bytes) {
    bytes = withoutByteOrderMark(bytes);
    while (!bytes.empty()) {
        const std::string_view line = takeLine(bytes);
        if (passedOver(trimBlanks(line))) continue;
        CsvFields fields;
        std::int32_t raw = 0;
        return splitLine(line, fields).empty() && fields.count > CSV_NAME &&
               readCoordinate(fields.text[CSV_LONGITUDE], LONGITUDE_LIMIT, raw) == ValueProblem::None &&
               readCoordinate(fields.text[CSV_LATITUDE], LATITUDE_LIMIT, raw) == ValueProblem::None &&
               (fields.quoted[CSV_NAME] ||
                readCoordinate(fields.text[CSV_NAME], LONGITUDE_LIMIT, raw) == ValueProblem::NotANumber);
    }
    return false;
}

CameraFileRead parseGarminCsv(std::string_view bytes) {
    CameraFileRead read;
    read.format = CameraFormat::GarminCsv;
    bytes = withoutByteOrderMark(bytes);
    // No camera line is shorter than "0,0,x" and its end.
    CameraGathering cameras(read);
    cameras.reserve(bytes.size() / 6 + 1);
    CsvFields fields;
    for (std::size_t lineNumber = 1; !bytes.empty(); ++lineNumber) {
        const std::string_view line = takeLine(bytes);
        if (passedOver(trimBlanks(line))) continue;
        cameras.add(lineNumber, [line, &fields](CameraValues& values) { return readPoiLine(line, fields, values); });
    }
    cameras.finish();
    return read;
}

std::string formatGarminCsv(const std::vector<DatabaseRow>& rows) {
    std::string text;
    text.reserve(rows.size() * 72);
    for (const DatabaseRow& row : rows) {
        CameraValues values;
        if (!cameraValuesOfRow(row, values)) continue;
        // The cells as the unit's rows show them: the reader of the name wants "TYPE 5",
        // not a "TYPE +5" that a typed cell may hold.
        const DatabaseRow cells = cameraRow(0, values);
        text.append(cells[COL_X]).append(",").append(cells[COL_Y]);
        text.append(",\"TYPE ").append(cells[COL_TYPE]).append("@").append(cells[COL_SPEED]);
        text.append("\",\"Direction Type : ").append(cells[COL_DIRTYPE]);
        text.append(", Direction : ").append(cells[COL_DIRECTION]).append("\"\r\n");
    }
    return text;
}

std::string writeGarminCsvFile(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows) {
    return writeTextAtomically(path, formatGarminCsv(rows));
}

} // namespace gpsu::db
