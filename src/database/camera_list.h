#pragma once
// The database page's rows: each row's cells as typed and where it came from, in the order
// the page shows them. Every load sorts them as the unit's list is sorted, northernmost
// first; an edit changes one cell of one row and nothing else. A value: a worker fills or
// merges a copy, and the page takes it whole once the work succeeded.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "database/camera_file.h"
#include "database/camera_import.h"
#include "database/database_row.h"
#include "database/row_merge.h"

namespace gpsu::db {

class CameraList {
public:
    CameraList() = default;
    // The rows in the order given; load order is the caller's (see replaceRows).
    explicit CameraList(std::vector<DatabaseRow> rows);

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const DatabaseRow& row(std::size_t index) const { return rows_.at(index); }
    const std::vector<DatabaseRow>& rows() const { return rows_; }

    // The rows of a read (the unit's tables, a file), sorted as every load is, their
    // cells in UTF-8 (textAsUtf8).
    void replaceRows(std::vector<DatabaseRow> rows);
    // Sets one cell as typed; false when the cell held that text already (nothing
    // changed) or there is no such cell.
    bool setCell(std::size_t row, std::size_t column, std::string text);
    // Northernmost first; rows of equal latitude keep their order.
    void sortByY();

    // How many rows the unit's database holds at most, and how many of these rows lie
    // beyond that (0 when they all fit). A list past the room is kept; Convert refuses it.
    static std::size_t capacity();
    std::size_t overCapacity() const;

    // Takes a camera file's rows in place of these, sorted. The unit's text file gives
    // every line as a camera row; the other formats their cameras as imported rows. A
    // file that cannot be read leaves the rows as they were; the read says why, and which
    // lines were skipped (its rows are taken from it).
    CameraFileRead load(const std::filesystem::path& path);
    // Adds the rows of the files that are no duplicates of these, as imported rows, and
    // sorts; these rows keep their origin. All files or none: one that cannot be read
    // leaves the rows as they were.
    CameraImport import(std::span<const std::filesystem::path> files, const MergeOptions& options = {});
    // Writes the rows as the unit's text file; the error text, empty on success.
    std::string save(const std::filesystem::path& path) const;

private:
    std::vector<DatabaseRow> rows_;
};

} // namespace gpsu::db
