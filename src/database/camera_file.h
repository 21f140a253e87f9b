#pragma once
// Camera files of every format the database page takes in: the unit's own text file, the
// community speed-camera text file (X,Y,TYPE,SPEED,DIRTYPE,DIRECTION), GPX waypoints, KML
// placemarks, and the points of interest of navigation devices: TomTom OV2 and Garmin
// POI Loader CSV. The format is told by the content first: the header line of the text
// files, the root element of the XML ones, OV2's first record, a first line of two
// coordinates and a name. Only a file that shows none of them falls back on its extension
// (.txt the unit's file, .csv the community file, .gpx, .kml, .ov2, .asc a POI CSV), so a
// file renamed by mistake still reads as what it is.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database/database_row.h"

namespace gpsu::db {

enum class CameraFormat { Unknown, DatabaseText, CommunityText, Gpx, Kml, Ov2, GarminCsv };

// "database text", "camera text", "GPX", "KML", "OV2", "Garmin CSV", "unknown".
const char* cameraFormatName(CameraFormat format);

struct SkippedLine {
    // 1-based; the line of the waypoint or placemark in XML files, the record's number in
    // OV2 files
    std::size_t line = 0;
    std::string reason; // "X is not a number"
    bool operator==(const SkippedLine&) const = default;
};

// "line 12: X is not a number"
std::string skippedLineText(const SkippedLine& skipped);

// The skipped lines a read keeps with their reasons: more than anyone reads, and a file of
// millions of bad lines would otherwise take gigabytes for them. The rest are counted.
inline constexpr std::size_t SKIPPED_LINES_KEPT = 1000;

struct CameraFileRead {
    CameraFormat format = CameraFormat::Unknown;
    // In file order, all camera rows. The unit's text file keeps its own IDX and every line
    // as it stands (as the Open command loads it); the other formats number theirs 1, 2, …
    std::vector<DatabaseRow> rows;
    std::vector<std::size_t> rowLines; // the line each row came from, beside rows
    std::vector<SkippedLine> skipped;  // lines that gave no row, in line order, the first SKIPPED_LINES_KEPT
    std::size_t skippedUnlisted = 0;   // the lines skipped after those
    // What the reader should know of a file read all the same ("line 3 holds bytes that
    // are not UTF-8…"), without the file's name.
    std::vector<std::string> warnings;
    // Set when the file could not be read at all (missing, not a camera file, XML that is
    // not well-formed): then there are no rows. It names the file and says why.
    std::string error;
    bool ok() const { return error.empty(); }
    void skip(std::size_t line, std::string reason) {
        if (skipped.size() < SKIPPED_LINES_KEPT) skipped.push_back({line, std::move(reason)});
        else ++skippedUnlisted;
    }
    std::size_t skippedCount() const { return skipped.size() + skippedUnlisted; }
};

// The format bytes hold, else the one name's extension stands for, else Unknown.
CameraFormat detectCameraFormat(std::string_view bytes, const std::filesystem::path& name);

// bytes read in the format detectCameraFormat finds. An empty file (nothing but blanks and
// a byte-order mark) is no error: it has no rows. name is only used in messages and for
// its extension.
CameraFileRead readCameraBytes(std::string_view bytes, const std::filesystem::path& name);

CameraFileRead readCameraFile(const std::filesystem::path& path);

} // namespace gpsu::db
