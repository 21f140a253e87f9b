#include "database/text_file.h"

#include <array>

#include "database/bounded_read.h"
#include "database/row_sort.h"
#include "database/text_lines.h"
#include "util/atomic_file.h"
#include "util/utf8_path.h"

namespace gpsu::db {

std::string formatDatabaseText(const std::vector<DatabaseRow>& rows) {
    std::size_t size = DATABASE_TEXT_HEADER.size();
    for (const DatabaseRow& row : rows)
        for (const std::string& cell : row.cells) size += cell.size() + 1;
    std::string text;
    text.reserve(size + rows.size());
    text += DATABASE_TEXT_HEADER;
    for (const DatabaseRow& row : rows) {
        for (std::size_t k = 0; k < COLUMN_COUNT; ++k) {
            if (k) text += ',';
            text += row[k];
        }
        text += "\r\n";
    }
    return text;
}

namespace {

// Takes the next line off bytes, without its line feed or a carriage return before it.
std::string_view nextLine(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    // A file cut after its last carriage return still gives no cell ending in one.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool isHeaderLine(std::string_view line) { return line.substr(0, line.find(',')) == "IDX"; }

} // namespace

std::size_t countDatabaseTextRows(std::string_view bytes) {
    std::size_t rows = 0;
    while (!bytes.empty()) rows += !isHeaderLine(nextLine(bytes));
    return rows;
}

std::vector<DatabaseRow> parseDatabaseText(std::string_view bytes) {
    std::vector<DatabaseRow> rows;
    // One allocation for all the rows: growing a vector of 16000 rows step by step costs
    // more than reading them. Counted, not guessed from the lines: a file of header lines
    // would otherwise reserve room for millions of rows it does not hold.
    rows.reserve(countDatabaseTextRows(bytes));
    while (!bytes.empty()) {
        std::string_view line = nextLine(bytes);
        if (isHeaderLine(line)) continue;
        std::array<std::string_view, COLUMN_COUNT> fields;
        for (std::size_t k = 0; k < COLUMN_COUNT; ++k) {
            const std::size_t comma = line.find(',');
            fields[k] = line.substr(0, comma);
            if (comma == std::string_view::npos) break;
            line.remove_prefix(comma + 1);
        }
        DatabaseRow& row = rows.emplace_back();
        for (std::size_t k = 0; k < COLUMN_COUNT; ++k) row[k] = fields[k];
    }
    return rows;
}

std::string exportDatabaseText(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows) {
    return writeTextAtomically(path, formatDatabaseText(rows));
}

TextImportResult importDatabaseText(const std::filesystem::path& path, std::size_t maxRows) {
    TextImportResult result;
    BoundedRead file = readBoundedFile(path);
    switch (file.status) {
    case BoundedRead::Status::Ok: break;
    case BoundedRead::Status::CannotOpen: result.status = TextImportResult::Status::CannotOpen; break;
    case BoundedRead::Status::ReadError: result.status = TextImportResult::Status::ReadError; break;
    case BoundedRead::Status::TooLarge: result.status = TextImportResult::Status::TooLarge; break;
    }
    if (result.status != TextImportResult::Status::Ok) {
        result.error = std::move(file.error);
        return result;
    }
    // Spreadsheets put a byte-order mark first; it would hide the header and make a row.
    const std::string_view bytes = withoutByteOrderMark(file.bytes);
    // Every line is a row, a blank one too, and a row takes some 230 bytes against a blank
    // line's one: rows beyond what the caller takes are counted, never built.
    result.rowCount = countDatabaseTextRows(bytes);
    if (result.rowCount > maxRows) {
        result.status = TextImportResult::Status::TooManyRows;
        result.error = utf8Of(path) + ": " + tooManyRowsReason(result.rowCount, maxRows) + ".";
        return result;
    }
    result.rows = parseDatabaseText(bytes);
    sortRowsByY(result.rows);
    return result;
}

} // namespace gpsu::db
