#pragma once
// The database text file: a header line, then one comma-separated line of the seven cell
// texts per row, each line ended by "\r\n", no quoting of any kind. Reading is lenient:
// line feeds alone are fine, missing fields are empty, extra fields are dropped, and a
// header line is skipped wherever it stands.

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "database/database_row.h"

namespace gpsu::db {

inline constexpr std::string_view DATABASE_TEXT_HEADER = "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n";

// The file's bytes for rows, in their order.
std::string formatDatabaseText(const std::vector<DatabaseRow>& rows);

// The rows of a file's bytes, in file order (not sorted); all count as camera rows.
std::vector<DatabaseRow> parseDatabaseText(std::string_view bytes);
// How many rows parseDatabaseText would give, without building them.
std::size_t countDatabaseTextRows(std::string_view bytes);

// Writes the file so that it is complete or not there: a failure leaves an existing file
// as it was. Empty on success, else a message for the user.
std::string exportDatabaseText(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows);

struct TextImportResult {
    enum class Status {
        Ok,
        CannotOpen,  // the Open command ignores this silently; the list keeps its rows
        ReadError,   // opened, but reading failed part way: no rows are taken
        TooLarge,    // larger than CAMERA_FILE_MAX_BYTES: not read at all
        TooManyRows, // more rows than the caller takes: none are built
    };
    Status status = Status::Ok;
    std::vector<DatabaseRow> rows; // sorted with CompareRowsByY
    std::size_t rowCount = 0;      // the rows the file holds, once it was read
    std::string error;             // a message for the user, unless Ok
};

TextImportResult importDatabaseText(const std::filesystem::path& path,
                                    std::size_t maxRows = std::numeric_limits<std::size_t>::max());

} // namespace gpsu::db
