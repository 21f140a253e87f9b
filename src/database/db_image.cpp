#include "database/db_image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

#include "database/c_number.h"
#include "device/dfu_error.h"

namespace gpsu::db {

namespace {

std::int32_t coordinateValue(const std::string& text) {
    const double scaled = std::round(textToDouble(text) * 10000.0);
    if (std::isnan(scaled)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(scaled, lowest, highest));
}

// Destroys the image on every way out: the library keeps it until told.
struct ImageGuard {
    const DfuFileCalls& calls;
    DFU_IMAGE image = nullptr;
    ~ImageGuard() {
        if (image) calls.destroyImage(&image);
    }
};

} // namespace

std::uint16_t dateStamp(const DbDate& date) { return std::uint16_t(date.month * 100 + date.year % 100); }

DB_RECORD rowToRecord(const DatabaseRow& row) {
    DB_RECORD r;
    r.type = std::uint8_t(textToInt(row[COL_TYPE]));
    r.y = coordinateValue(row[COL_Y]);
    r.x = coordinateValue(row[COL_X]);
    r.direction = std::uint16_t(textToInt(row[COL_DIRECTION]));
    r.speed = std::uint8_t(textToInt(row[COL_SPEED]));
    r.idx = textToInt(row[COL_IDX]);
    r.dirType = std::uint8_t(textToInt(row[COL_DIRTYPE]));
    return r;
}

std::vector<std::uint8_t> buildDatabaseImage(const std::vector<DatabaseRow>& rows, const DbDate& date) {
    std::vector<std::uint8_t> image(DB_HEADER_SIZE + DB_RECORD::SIZE * rows.size() + DB_IMAGE_TAIL_SIZE, 0xFF);
    const std::uint16_t stamp = dateStamp(date);
    image[0] = std::uint8_t(stamp >> 8);
    image[1] = std::uint8_t(stamp);
    std::fill(image.begin() + 2, image.begin() + DB_HEADER_SIZE, std::uint8_t(0));
    std::span<std::uint8_t> records(image.data() + DB_HEADER_SIZE, DB_RECORD::SIZE * rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rowToRecord(rows[i]).encode(records.subspan(i * DB_RECORD::SIZE, DB_RECORD::SIZE));
    return image;
}

std::filesystem::path dfuPathForKml(const std::filesystem::path& kmlPath) {
    std::string path = kmlPath.string();
    const std::string from = ".kml", to = ".dfu";
    std::size_t at = path.find(from);
    if (at == std::string::npos) return path + to;
    for (; at != std::string::npos; at = path.find(from, at + to.size())) path.replace(at, from.size(), to);
    return path;
}

DfuBuildResult writeDatabaseDfu(const std::vector<DatabaseRow>& rows, const DbDate& date,
                                const std::filesystem::path& kmlPath, const DfuFileCalls& calls) {
    DfuBuildResult result;
    auto fail = [&](std::string message, std::string detail) {
        result.message = std::move(message);
        result.detail = std::move(detail);
        return result;
    };
    if (rows.size() > DB_IMAGE_MAX_ROWS) {
        // Written at 0, a longer image would erase and overwrite the unit's settings block.
        const std::string text = "The database has " + std::to_string(rows.size()) + " rows; at most " +
                                 std::to_string(DB_IMAGE_MAX_ROWS) +
                                 " fit below the settings block at 0x00060000. No DFU file was made.";
        return fail(text, text);
    }
    std::vector<std::uint8_t> bytes = buildDatabaseImage(rows, date);

    ImageGuard image{calls};
    if (calls.createImage(&image.image, DB_IMAGE_ALTERNATE) != DFU_OK) {
        image.image = nullptr;
        return fail(MSG_CANNOT_CREATE_IMAGE, dfuLastError());
    }
    calls.setImageName(image.image, DB_IMAGE_NAME);
    DFUIMAGEELEMENT element;
    element.dwAddress = 0;
    element.dwDataLength = std::uint32_t(bytes.size());
    element.Data = bytes.data();
    if (calls.setImageElement(image.image, 0, true, element) != DFU_OK)
        return fail(MSG_CANNOT_INSERT_ELEMENT, dfuLastError());
    // The library keeps its own copy.
    std::vector<std::uint8_t>().swap(bytes);

    const std::filesystem::path dfuPath = dfuPathForKml(kmlPath);
    DFU_FILE file = nullptr;
    if (calls.createNewDfuFile(dfuPath.string(), &file, 0, 0, 0) != DFU_OK)
        return fail({}, "Cannot create " + dfuPath.string() + ": " + dfuLastError());
    if (calls.appendImageToDfuFile(file, image.image) != DFU_OK) {
        std::string detail = "Cannot write " + dfuPath.string() + ": " + dfuLastError();
        calls.closeDfuFile(file);
        // The file holds no image: left there, it would look like a database to update with.
        std::error_code ignored;
        std::filesystem::remove(dfuPath, ignored);
        return fail(MSG_DFU_NOT_MADE, std::move(detail));
    }
    result.dfuPath = dfuPath;
    calls.closeDfuFile(file);
    return result;
}

} // namespace gpsu::db
