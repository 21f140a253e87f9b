#include "database/camera_values.h"

#include <charconv>
#include <cmath>
#include <string>

namespace gpsu::db {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// The rare exponent form through the library's reader; plain decimals never come here,
// so their rounding stays exact.
ValueProblem readScientific(std::string_view text, std::int32_t limit, std::int32_t& raw) {
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small for a double is as good as zero; too large is out of range.
        const std::size_t e = text.find_first_of("eE");
        if (e + 1 < text.size() && text[e + 1] == '-') {
            raw = 0;
            return ValueProblem::None;
        }
        return ValueProblem::OutOfRange;
    }
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return ValueProblem::NotANumber;
    if (std::fabs(value) > limit) return ValueProblem::OutOfRange;
    raw = std::int32_t(std::llround(value * 10000.0));
    return ValueProblem::None;
}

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
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '+' || text[0] == '-') ++i;
    const std::size_t wholeStart = i;
    i = skipDigits(text, i);
    std::string_view whole = text.substr(wholeStart, i - wholeStart);
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        i = skipDigits(text, i);
        fraction = text.substr(fractionStart, i - fractionStart);
    }
    if (whole.empty() && fraction.empty()) return ValueProblem::NotANumber;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        if (skipDigits(text, e) == e || skipDigits(text, e) != text.size()) return ValueProblem::NotANumber;
        return readScientific(text, limit, raw);
    }
    if (i != text.size()) return ValueProblem::NotANumber;

    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    if (whole.size() > 9) return ValueProblem::OutOfRange;
    long long degrees = 0;
    for (char c : whole) degrees = degrees * 10 + (c - '0');
    long long tenThousandths = 0;
    for (std::size_t k = 0; k < 4; ++k)
        tenThousandths = tenThousandths * 10 + (k < fraction.size() ? fraction[k] - '0' : 0);
    const std::string_view rest = fraction.size() > 4 ? fraction.substr(4) : std::string_view{};
    const bool restIsZero = rest.find_first_not_of('0') == std::string_view::npos;
    if (degrees > limit || (degrees == limit && (tenThousandths > 0 || !restIsZero))) return ValueProblem::OutOfRange;
    const long long magnitude = degrees * 10000 + tenThousandths + (!rest.empty() && rest[0] >= '5' ? 1 : 0);
    raw = std::int32_t(negative ? -magnitude : magnitude);
    return ValueProblem::None;
}

ValueProblem readWholeNumber(std::string_view text, std::uint32_t max, std::uint32_t& value) {
    text = trimBlanks(text);
    if (text.empty()) return ValueProblem::Empty;
    const bool negative = text[0] == '-';
    if (text[0] == '+' || text[0] == '-') text.remove_prefix(1);
    if (text.empty() || skipDigits(text, 0) != text.size()) return ValueProblem::NotANumber;
    unsigned long long v = 0;
    for (char c : text) {
        v = v * 10 + unsigned(c - '0');
        if (v > max) return ValueProblem::OutOfRange;
    }
    if (negative && v != 0) return ValueProblem::OutOfRange;
    value = std::uint32_t(v);
    return ValueProblem::None;
}

namespace {

// The text of a value's problem; number says what the value should have been, and range
// (as "0 to 255") is only worked out for a value outside it.
template <class Range>
std::string problemText(std::string_view name, ValueProblem problem, const char* number, Range range) {
    std::string text(name);
    switch (problem) {
    case ValueProblem::None: return {};
    case ValueProblem::Empty: return text + " is empty";
    case ValueProblem::NotANumber: return text + " is not " + number;
    case ValueProblem::OutOfRange: return text + " is out of range (" + range() + ")";
    }
    return {};
}

} // namespace

std::string coordinateProblemText(std::string_view name, ValueProblem problem, std::int32_t limit) {
    return problemText(name, problem, "a number",
                       [limit] { return "-" + std::to_string(limit) + " to " + std::to_string(limit); });
}

std::string numberProblemText(std::string_view name, ValueProblem problem, std::uint32_t max) {
    return problemText(name, problem, "a whole number", [max] { return "0 to " + std::to_string(max); });
}

namespace {

void setNumber(std::string& cell, unsigned long long value) {
    char text[24];
    cell.assign(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// coordinateText's digits ("%.4f" of raw / 10000), written straight into the cell.
void setCoordinate(std::string& cell, std::int32_t raw) {
    char text[24];
    char* end = text + sizeof text;
    char* p = end;
    unsigned long long magnitude =
        raw < 0 ? 0ull - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
    for (int i = 0; i < 4; ++i, magnitude /= 10) *--p = char('0' + magnitude % 10);
    *--p = '.';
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
    if (!reason.empty()) {
        read_.skip(line, std::move(reason));
        return;
    }
    cameras_.push_back(values);
    read_.rowLines.push_back(line);
}

std::string cameraRowProblem(const DatabaseRow& row) {
    std::int32_t raw = 0;
    if (auto p = readCoordinate(row[COL_X], LONGITUDE_LIMIT, raw); p != ValueProblem::None)
        return coordinateProblemText("X", p, LONGITUDE_LIMIT);
    if (auto p = readCoordinate(row[COL_Y], LATITUDE_LIMIT, raw); p != ValueProblem::None)
        return coordinateProblemText("Y", p, LATITUDE_LIMIT);
    struct Whole {
        DatabaseColumn column;
        std::uint32_t max;
    };
    static constexpr Whole wholes[] = {
        {COL_TYPE, TYPE_MAX}, {COL_SPEED, SPEED_MAX}, {COL_DIRTYPE, DIRTYPE_MAX}, {COL_DIRECTION, DIRECTION_MAX}};
    std::uint32_t value = 0;
    for (const Whole& w : wholes)
        if (auto p = readWholeNumber(row[w.column], w.max, value); p != ValueProblem::None)
            return numberProblemText(COLUMN_HEADERS[w.column], p, w.max);
    return {};
}

} // namespace gpsu::db
