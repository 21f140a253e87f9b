#include "database/db_image.h"

#include <algorithm>
#include <limits>

#include "database/c_number.h"
#include "device/dfu_file.h"
#include "util/translation.h"

namespace gpsu::db {

namespace {

std::int32_t coordinateValue(const std::string& text) {
    const std::optional<std::int64_t> scaled = textToTenThousandths(text);
    if (!scaled) return 0;
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(*scaled, lowest, highest));
}

} // namespace

Result<DfuImage> newDfuImage(std::uint8_t alternate) {
    DfuImage image;
    image.alternate = alternate;
    return image;
}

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
    if (kmlPath.extension() == ".kml") return std::filesystem::path(kmlPath).replace_extension(".dfu");
    std::filesystem::path dfuPath = kmlPath;
    dfuPath += ".dfu";
    return dfuPath;
}

std::string imageSizeRefusal(std::size_t rowCount) {
    if (rowCount <= DB_IMAGE_MAX_ROWS) return {};
    // Written at 0, a longer image would erase and overwrite the unit's settings block.
    return fillIn(translate("DatabaseImage", "The database has %1 rows; at most %2 fit below the settings block at "
                                             "0x00060000. No DFU file was made."),
                  rowCount, DB_IMAGE_MAX_ROWS);
}

DfuBuildResult writeDatabaseDfu(const std::vector<DatabaseRow>& rows, const DbDate& date,
                                const std::filesystem::path& kmlPath, const DfuFileCalls& calls) {
    DfuBuildResult result;
    auto fail = [&](std::string message, std::string detail) {
        result.message = std::move(message);
        result.detail = std::move(detail);
        return result;
    };
    if (std::string refusal = imageSizeRefusal(rows.size()); !refusal.empty()) return fail(refusal, refusal);
    std::vector<std::uint8_t> bytes = buildDatabaseImage(rows, date);

    Result<DfuImage> image = calls.createImage(DB_IMAGE_ALTERNATE);
    if (!image) return fail(translate("DatabaseImage", "Unable to create image from this file..."), image.text());
    // The name always fits; a refused one would only leave the image unnamed.
    static_cast<void>(calls.setImageName(*image, DB_IMAGE_NAME));
    // The element takes the bytes over.
    if (Status put = calls.setImageElement(*image, 0, true, DfuElement{0, std::move(bytes)}); !put)
        return fail(translate("DatabaseImage", "Unable to insert one element in the image..."), put.text());

    // The file is made whole in memory and written once: a file emptied first and then
    // filled would cost the user the image already there whenever the filling fails.
    DfuFile file;
    file.images.push_back(std::move(*image));
    file.images.front().prepared.reset();
    bytes = serializeDfuFile(file);
    file = {};

    const std::filesystem::path dfuPath = dfuPathForKml(kmlPath);
    FileWriteResult written = calls.writeFile(dfuPath, bytes);
    // A file that cannot even be created shows no message, as a Convert always did; a write
    // that fails part way is a failed image.
    if (!written.ok())
        return fail(written.failure == FileWriteResult::Failure::Create
                        ? std::string()
                        : translate("DatabaseImage", "Making DFU is not succesful!!"),
                    std::move(written.error));
    result.dfuPath = dfuPath;
    return result;
}

} // namespace gpsu::db
