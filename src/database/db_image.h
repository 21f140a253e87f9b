#pragma once
// The database image a Convert makes for the update page: the camera database area of
// the unit's external flash as bytes (date stamp, header, camera records, end mark), in a
// single-element image of a .dfu file named after the KML file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "database/database_row.h"
#include "database/db_date.h"
#include "database/db_records.h"
#include "device/dfu_image_edit.h"
#include "util/atomic_file.h"

namespace gpsu::db {

inline constexpr std::uint32_t DB_IMAGE_TAIL_SIZE = 528; // erased bytes after the last record
inline constexpr std::uint8_t DB_IMAGE_ALTERNATE = 1;
inline constexpr const char* DB_IMAGE_NAME = "ST...";
// The most rows whose image still ends below the settings block.
inline constexpr std::size_t DB_IMAGE_MAX_ROWS =
    (SETTINGS_BLOCK_ADDRESS - DB_HEADER_SIZE - DB_IMAGE_TAIL_SIZE) / DB_RECORD::SIZE;

// month × 100 + year mod 100 (July 2013 gives 713).
std::uint16_t dateStamp(const DbDate& date);

// A row as a camera record: each text read as atoi or atof would read it, integers cut
// to their field's low bits, coordinates times 10000 rounded to the nearest integer.
DB_RECORD rowToRecord(const DatabaseRow& row);

// 17·n + 548 bytes: stamp, 18 zero bytes, the records in row order, 528 bytes of 0xFF.
std::vector<std::uint8_t> buildDatabaseImage(const std::vector<DatabaseRow>& rows, const DbDate& date);

// The KML path with its file name's ".kml" extension made ".dfu"; a name without that
// extension gets ".dfu" added, so the KML file is never overwritten. Only the file name
// changes: the image always lands in the KML file's folder.
std::filesystem::path dfuPathForKml(const std::filesystem::path& kmlPath);

// Why an image of rowCount rows is refused, for the user; empty when it fits. Checked before
// anything is built from the rows.
std::string imageSizeRefusal(std::size_t rowCount);

// An image for the alternate setting, without name or elements.
Result<DfuImage> newDfuImage(std::uint8_t alternate);

// The calls the builder makes, replaceable to see how it meets their failures.
struct DfuFileCalls {
    Result<DfuImage> (*createImage)(std::uint8_t) = newDfuImage;
    Status (*setImageName)(DfuImage&, const std::string&) = nameImage;
    Status (*setImageElement)(DfuImage&, std::size_t, bool, DfuElement) = putImageElement;
    // The whole file in one write, complete or not at all.
    FileWriteResult (*writeFile)(const std::filesystem::path&, std::span<const std::uint8_t>) = writeOutputFile;
};

struct DfuBuildResult {
    std::filesystem::path dfuPath; // set when the .dfu file was made completely
    std::string message;           // for a message box; empty when none is to be shown
    std::string detail;            // why it failed, for logs and the command line
    bool ok() const { return !dfuPath.empty(); }
};

// Builds the image of rows and the .dfu file around it in memory, then writes the file that
// belongs to kmlPath in one go. On failure a .dfu file already there is left as it was, and
// none is made.
DfuBuildResult writeDatabaseDfu(const std::vector<DatabaseRow>& rows, const DbDate& date,
                                const std::filesystem::path& kmlPath, const DfuFileCalls& calls = {});

} // namespace gpsu::db
