/*
 * Checks camera values given as text and writes checked values back as cells in one fixed form.
 * cameraRowProblem runs the six value cells of a row through readCoordinate and readWholeNumber,
 * and the problem texts word what these refuse. In the other direction cameraRow and cameraRows
 * format numbers into cells. CameraGathering collects values line by line and builds the rows only
 * in finish, which has to follow the last add.
 */
#include "database/camera_values.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "database/decimal_places.h"
#include "util/translation.h"

namespace gpsu::db {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string_view trimBlanks(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

ValueProblem readCoordinate(std::string_view text, std::int32_t limit, std::int32_t& raw) {
    text = trimBlanks(text);
    if (text.empty()) return ValueProblem::Empty;
    const std::optional<TenThousandths> value = decimalTenThousandths(text);
    if (!value) return ValueProblem::NotANumber;
    // Beyond the limit by any amount, even one that would round onto it.
    const auto limitOnGrid = std::uint64_t(limit) * 10000;
    // The part cut off counts too: for a limit of 90 the grid value is 900000, and 90.00001
    // truncates to exactly that with digits dropped, so it is refused although it would round to
    // 90.0000.
    if (value->truncated > limitOnGrid || (value->truncated == limitOnGrid && value->dropped))
        return ValueProblem::OutOfRange;
    // Written only on success; every earlier return leaves raw as the caller had it. The limit
    // check keeps the value well within 32 bits.
    raw = std::int32_t(value->value());
    return ValueProblem::None;
}

ValueProblem readWholeNumber(std::string_view text, std::uint32_t max, std::uint32_t& value) {
    text = trimBlanks(text);
    if (text.empty()) return ValueProblem::Empty;
    const bool negative = text[0] == '-';
    if (text[0] == '+' || text[0] == '-') text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return ValueProblem::NotANumber;
    unsigned long long v = 0;
    for (char c : text) {
        v = v * 10 + unsigned(c - '0');
        // Checked after each digit, so v is at most max before it is multiplied and cannot
        // overflow, however long the text. With a max of 255, "256" passes at 25 and stops at 256;
        // "007" is read as 7.
        if (v > max) return ValueProblem::OutOfRange;
    }
    // "-0" counts as 0, while "-5" is a proper whole number and so out of range rather than not a
    // number.
    if (negative && v != 0) return ValueProblem::OutOfRange;
    value = std::uint32_t(v);
    return ValueProblem::None;
}

namespace {

// The text of a value's problem; whole says the value should have been a whole number, and
// range (as "0 to 255") is only worked out for a value outside it.
template <class Range>
std::string problemText(std::string_view name, ValueProblem problem, bool whole, Range range) {
    switch (problem) {
    case ValueProblem::None: return {};
    //: %1 names a value, as a column name (SPEED) or "Speed Limit in the description"
    case ValueProblem::Empty: return fillIn(translate("CameraValues", "%1 is empty"), name);
    case ValueProblem::NotANumber:
        return fillIn(whole ? translate("CameraValues", "%1 is not a whole number")
                            : translate("CameraValues", "%1 is not a number"),
                      name);
    //: %2 is the range the value must be in, as "0 to 255"
    case ValueProblem::OutOfRange: return fillIn(translate("CameraValues", "%1 is out of range (%2)"), name, range());
    }
    return {};
}

} // namespace

std::string coordinateProblemText(std::string_view name, ValueProblem problem, std::int32_t limit) {
    return problemText(name, problem, false, [limit] {
        return fillIn(translate("CameraValues", "%1 to %2", "a range of values"), "-" + std::to_string(limit), limit);
    });
}

std::string numberProblemText(std::string_view name, ValueProblem problem, std::uint32_t max) {
    return problemText(name, problem, true,
                       [max] { return fillIn(translate("CameraValues", "%1 to %2", "a range of values"), 0, max); });
}

namespace {

void setNumber(std::string& cell, unsigned long long value) {
    // Room for the 20 digits of the largest 64-bit value. to_chars writes no terminating zero, so
    // the end it returns sets the length.
    char text[24];
    cell.assign(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// coordinateText's digits ("%.4f" of raw / 10000), written straight into the cell.
void setCoordinate(std::string& cell, std::int32_t raw) {
    char text[24];
    char* end = text + sizeof text;
    char* p = end;
    // Negated as an unsigned number, which is defined for every raw, the lowest 32-bit value
    // included.
    unsigned long long magnitude =
        raw < 0 ? 0ull - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
    // Digits are made from the last to the first, so the text grows backwards from end. For raw =
    // -5 this loop writes 0005, then come the point, one 0 and the sign: "-0.0005".
    for (int i = 0; i < 4; ++i, magnitude /= 10) *--p = char('0' + magnitude % 10);
    *--p = '.';
    // Runs at least once, so that a value below one degree still has a 0 before the point.
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (raw < 0) *--p = '-';
    cell.assign(p, end);
}

void fillCameraRow(DatabaseRow& row, std::size_t idx, const CameraValues& values) {
    row.origin = RowOrigin::Camera;
    setNumber(row[COL_IDX], idx);
    setCoordinate(row[COL_X], values.x);
    setCoordinate(row[COL_Y], values.y);
    setNumber(row[COL_TYPE], values.type);
    setNumber(row[COL_SPEED], values.speed);
    setNumber(row[COL_DIRTYPE], values.dirType);
    setNumber(row[COL_DIRECTION], values.direction);
}

} // namespace

DatabaseRow cameraRow(std::size_t idx, const CameraValues& values) {
    DatabaseRow row;
    fillCameraRow(row, idx, values);
    return row;
}

std::vector<DatabaseRow> cameraRows(const std::vector<CameraValues>& values) {
    std::vector<DatabaseRow> rows(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) fillCameraRow(rows[i], i + 1, values[i]);
    return rows;
}

void CameraGathering::take(std::size_t line, const CameraValues& values, std::string reason) {
    // Tested before the camera limit: a line that is no camera is recorded as skipped even when
    // the limit is reached, and never counts as a camera beyond it.
    if (!reason.empty()) {
        read_.skip(line, std::move(reason));
        return;
    }
    if (cameras_.size() == CAMERA_FILE_MAX_CAMERAS) {
        ++beyond_;
        return;
    }
    // Both grow together, so that rowLines[i] is the line of the row finish builds from
    // cameras_[i].
    cameras_.push_back(values);
    read_.rowLines.push_back(line);
}

void CameraGathering::finish() {
    // A file over the limit gives no rows at all, only the error with the full count; the line
    // numbers and skipped lines gathered so far are dropped with it.
    if (beyond_ > 0) {
        read_.error = fillIn(translate("CameraValues", "it holds %1 cameras; at most %2 are taken"),
                             cameras_.size() + beyond_, CAMERA_FILE_MAX_CAMERAS);
        read_.rowLines.clear();
        read_.skipped.clear();
        return;
    }
    read_.rows = cameraRows(cameras_);
}

// Reports the first problem only, in the order X, Y and then the table below. The cells are read
// into a local, so values is left untouched unless all six pass.
std::string cameraRowProblem(const DatabaseRow& row, CameraValues* values) {
    CameraValues read;
    if (auto p = readCoordinate(row[COL_X], LONGITUDE_LIMIT, read.x); p != ValueProblem::None)
        return coordinateProblemText("X", p, LONGITUDE_LIMIT);
    if (auto p = readCoordinate(row[COL_Y], LATITUDE_LIMIT, read.y); p != ValueProblem::None)
        return coordinateProblemText("Y", p, LATITUDE_LIMIT);
    struct Whole {
        DatabaseColumn column;
        std::uint32_t max;
        std::uint32_t CameraValues::*value;
    };
    // Each entry ties a column to its limit and to the member that takes the number; the loop
    // needs nothing else to check a further whole-number cell.
    static constexpr Whole wholes[] = {{COL_TYPE, TYPE_MAX, &CameraValues::type},
                                       {COL_SPEED, SPEED_MAX, &CameraValues::speed},
                                       {COL_DIRTYPE, DIRTYPE_MAX, &CameraValues::dirType},
                                       {COL_DIRECTION, DIRECTION_MAX, &CameraValues::direction}};
    for (const Whole& w : wholes)
        if (auto p = readWholeNumber(row[w.column], w.max, read.*w.value); p != ValueProblem::None)
            return numberProblemText(COLUMN_HEADERS[w.column], p, w.max);
    if (values) *values = read;
    return {};
}

} // namespace gpsu::db
