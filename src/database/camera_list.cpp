/*
 * Holds the rows of one camera list and carries out loading, importing, editing and saving on
 * them. New rows from load and import pass through replaceRows, which turns their cells into UTF-8
 * and sorts them. Both get there only after the files were read, so a failed read leaves rows_
 * alone.
 */
#include "database/camera_list.h"

#include <utility>

#include "database/cell_text.h"
#include "database/db_image.h"
#include "database/row_sort.h"
#include "database/text_file.h"

namespace gpsu::db {

namespace {

void markImported(std::span<DatabaseRow> rows) {
    for (DatabaseRow& row : rows) row.origin = RowOrigin::Imported;
}

} // namespace

CameraList::CameraList(std::vector<DatabaseRow> rows) : rows_(std::move(rows)) {}

void CameraList::replaceRows(std::vector<DatabaseRow> rows) {
    // Kept as they are shown and typed: a file's Windows-1252 bytes become UTF-8 here, so
    // that what is saved is what the list showed.
    for (DatabaseRow& row : rows)
        for (std::string& cell : row.cells) cell = textAsUtf8(cell);
    rows_ = std::move(rows);
    sortByY();
}

bool CameraList::setCell(std::size_t row, std::size_t column, std::string text) {
    if (row >= rows_.size() || column >= COLUMN_COUNT) return false;
    std::string& cell = rows_[row][column];
    if (cell == text) return false;
    cell = std::move(text);
    return true;
}

void CameraList::sortByY() { sortRowsByY(rows_); }

std::size_t CameraList::capacity() { return DB_IMAGE_MAX_ROWS; }

std::size_t CameraList::overCapacity() const { return rows_.size() > capacity() ? rows_.size() - capacity() : 0; }

CameraFileRead CameraList::load(const std::filesystem::path& path) {
    OpenedCameraFile opened = openCameraFile(path, TextFileRows::AsTyped);
    if (!opened.ok()) return std::move(opened.read);
    // Done before replaceRows, while the rows are still apart from the list.
    if (opened.read.format != CameraFormat::DatabaseText) markImported(opened.rows);
    replaceRows(std::move(opened.rows));
    return std::move(opened.read);
}

CameraImport CameraList::import(std::span<const std::filesystem::path> files, const MergeOptions& options) {
    std::vector<DatabaseRow> merged = rows_;
    // Marks where the added rows begin: with 3 rows listed and 2 added, subspan(3) covers just the
    // new two. The origin has to be set before replaceRows sorts, as sorting mixes new rows with
    // old.
    const std::size_t before = merged.size();
    CameraImport result = importCameraFiles(merged, files, options);
    if (!result.ok()) return result;
    // The merge appends what it adds after the rows it was given.
    markImported(std::span(merged).subspan(before));
    replaceRows(std::move(merged));
    return result;
}

std::string CameraList::save(const std::filesystem::path& path) const { return exportDatabaseText(path, rows_); }

} // namespace gpsu::db
