#include "database/camera_file.h"

#include "database/bounded_read.h"
#include "database/camera_values.h"
#include "database/community_text.h"
#include "database/garmin_csv.h"
#include "database/gpx_file.h"
#include "database/kml_import.h"
#include "database/ov2_file.h"
#include "database/text_excerpt.h"
#include "database/text_file.h"
#include "database/text_lines.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::db {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

// Drops text up to and including the first end after from; false when there is none.
bool skipPast(std::string_view& text, std::size_t from, std::string_view end) {
    const std::size_t at = text.find(end, from);
    if (at == std::string_view::npos) return false;
    text.remove_prefix(at + end.size());
    return true;
}

// The local name of the root element, read past the declaration, comments, processing
// instructions and a document type; empty when the text does not get that far. A look at
// the first bytes, not a parse: the reader parses once, and says what is wrong.
std::string_view xmlRootName(std::string_view text) {
    for (;;) {
        text = skipBlanks(text);
        if (text.starts_with("<?")) {
            if (!skipPast(text, 2, "?>")) return {};
        } else if (text.starts_with("<!--")) {
            if (!skipPast(text, 4, "-->")) return {};
        } else if (text.starts_with("<!")) {
            // An internal subset may hold '>' of its own. Looked for before the first '>'
            // only, so that a file of many such lines stays linear.
            const std::size_t close = text.find('>');
            const std::size_t subset = text.substr(0, close).find('[');
            if (subset < close ? !skipPast(text, subset, "]") || !skipPast(text, 0, ">") : !skipPast(text, 2, ">"))
                return {};
        } else if (text.starts_with("<")) {
            text.remove_prefix(1);
            const std::string_view name = text.substr(0, text.find_first_of(" \t\r\n/>"));
            const std::size_t colon = name.find(':');
            return colon == std::string_view::npos ? name : name.substr(colon + 1);
        } else {
            return {};
        }
    }
}

bool isDatabaseTextHeader(std::string_view line) { return line.substr(0, line.find(',')) == "IDX"; }

CameraFormat formatOfContent(std::string_view bytes) {
    if (looksLikeOv2(bytes)) return CameraFormat::Ov2;
    bytes = skipBlanks(withoutByteOrderMark(bytes));
    if (bytes.starts_with("<")) {
        const std::string_view root = xmlRootName(bytes);
        if (root == "gpx") return CameraFormat::Gpx;
        if (root == "kml") return CameraFormat::Kml;
        return CameraFormat::Unknown;
    }
    const std::string_view text = bytes;
    const std::string_view line = takeLine(bytes);
    if (isDatabaseTextHeader(line)) return CameraFormat::DatabaseText;
    if (isCommunityTextHeader(line)) return CameraFormat::CommunityText;
    if (looksLikeGarminCsv(text)) return CameraFormat::GarminCsv;
    return CameraFormat::Unknown;
}

CameraFormat formatOfName(const std::filesystem::path& name) {
    std::string extension = utf8Of(name.extension());
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (extension == ".txt") return CameraFormat::DatabaseText;
    if (extension == ".csv") return CameraFormat::CommunityText;
    if (extension == ".gpx") return CameraFormat::Gpx;
    if (extension == ".kml") return CameraFormat::Kml;
    if (extension == ".ov2") return CameraFormat::Ov2;
    if (extension == ".asc") return CameraFormat::GarminCsv;
    return CameraFormat::Unknown;
}

// The unit's own file exactly as the Open command reads it, with the line of each row
// found by the same rules (lines end at LF, header lines give no row).
CameraFileRead readDatabaseText(std::string_view bytes) {
    CameraFileRead read;
    read.format = CameraFormat::DatabaseText;
    // Every line is a row here, a blank one too: counted before any is built, a file of
    // blank lines would otherwise take some 230 bytes of memory for each of its bytes.
    if (const std::size_t rows = countDatabaseTextRows(bytes); rows > TEXT_FILE_MAX_ROWS) {
        read.error = tooManyRowsReason(rows, TEXT_FILE_MAX_ROWS);
        return read;
    }
    read.rows = parseDatabaseText(bytes);
    read.rowLines.reserve(read.rows.size());
    for (std::size_t line = 1; !bytes.empty(); ++line) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (text.ends_with('\r')) text.remove_suffix(1);
        if (!isDatabaseTextHeader(text)) read.rowLines.push_back(line);
    }
    return read;
}

std::string unknownFormatReason(std::string_view bytes) {
    const std::string_view body = skipBlanks(withoutByteOrderMark(bytes));
    if (body.starts_with("<")) {
        const std::string_view root = xmlRootName(body);
        if (!root.empty())
            return fillIn(translate("CameraFile",
                                    "not a camera file: an XML document, but neither GPX nor KML (its root element "
                                    "is <%1>)"),
                          textExcerpt(root));
    }
    return translate("CameraFile",
                     "not a camera file: its first line is neither the header IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION nor "
                     "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION nor a point as longitude,latitude,name, and it is no GPX, KML "
                     "or OV2 file");
}

} // namespace

const char* cameraFormatName(CameraFormat format) {
    switch (format) {
    case CameraFormat::DatabaseText: return "database text";
    case CameraFormat::CommunityText: return "camera text";
    case CameraFormat::Gpx: return "GPX";
    case CameraFormat::Kml: return "KML";
    case CameraFormat::Ov2: return "OV2";
    case CameraFormat::GarminCsv: return "Garmin CSV";
    case CameraFormat::Unknown: break;
    }
    return "unknown";
}

std::string skippedLineText(const SkippedLine& skipped) {
    return fillIn(translate("CameraFile", "line %1: %2"), skipped.line, skipped.reason);
}

CameraFormat detectCameraFormat(std::string_view bytes, const std::filesystem::path& name) {
    const CameraFormat format = formatOfContent(bytes);
    return format != CameraFormat::Unknown ? format : formatOfName(name);
}

CameraFileRead readCameraBytes(std::string_view bytes, const std::filesystem::path& name) {
    const CameraFormat format = detectCameraFormat(bytes, name);
    const std::string_view body = withoutByteOrderMark(bytes);
    if (skipBlanks(body).empty()) {
        CameraFileRead empty;
        empty.format = format;
        return empty;
    }
    CameraFileRead read;
    switch (format) {
    case CameraFormat::DatabaseText: read = readDatabaseText(body); break;
    case CameraFormat::CommunityText: read = parseCommunityText(body); break;
    case CameraFormat::Gpx: read = parseGpx(bytes); break;
    case CameraFormat::Kml: read = parseKml(bytes); break;
    case CameraFormat::Ov2: read = parseOv2(bytes); break;
    case CameraFormat::GarminCsv: read = parseGarminCsv(body); break;
    case CameraFormat::Unknown: read.error = unknownFormatReason(bytes); break;
    }
    if (!read.ok()) {
        //: %1 is the file's name, %2 what is wrong with it
        read.error = fillIn(translate("CameraFile", "%1: %2."), utf8Of(name), read.error);
        read.rows.clear();
        read.rowLines.clear();
        read.skipped.clear();
        read.skippedUnlisted = 0;
        read.warnings.clear();
    }
    return read;
}

CameraFileRead readCameraFile(const std::filesystem::path& path) {
    BoundedRead file = readBoundedFile(path);
    if (file.status != BoundedRead::Status::Ok) {
        CameraFileRead read;
        read.error = std::move(file.error);
        return read;
    }
    return readCameraBytes(file.bytes, path);
}

} // namespace gpsu::db
