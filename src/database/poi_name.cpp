#include "database/poi_name.h"

#include <optional>

namespace gpsu::db {

namespace {

bool isNameDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes beyond ASCII belong to letters of names in UTF-8 or Latin-1.
bool isNameLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

bool isNameWordByte(char c) { return isNameDigit(c) || isNameLetter(c) || c == '_'; }

char lowerNameByte(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerNameByte(a[i]) != lowerNameByte(b[i])) return false;
    return true;
}

// text ends with word, standing as a word of its own ("SUBTYPE" does not end with "TYPE").
bool endsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size() || !sameLetters(text.substr(text.size() - word.size()), word)) return false;
    return text.size() == word.size() || !isNameWordByte(text[text.size() - word.size() - 1]);
}

// A decimal point or comma between digits makes the digits on either side of it one
// number with a fraction, which is no speed.
bool decimalMarkAt(std::string_view name, std::size_t at, bool digitBefore) {
    if (name[at] != '.' && name[at] != ',') return false;
    return digitBefore ? at > 0 && isNameDigit(name[at - 1]) : at + 1 < name.size() && isNameDigit(name[at + 1]);
}

// The digits from begin to end stand alone: not inside a road number ("A14"), a decimal
// number or a longer word; a unit of speed may follow without a blank.
bool standsAlone(std::string_view name, std::size_t begin, std::size_t end) {
    if (begin > 0 && (isNameWordByte(name[begin - 1]) || decimalMarkAt(name, begin - 1, true))) return false;
    if (end == name.size()) return true;
    if (decimalMarkAt(name, end, false) || name[end] == '_' || isNameDigit(name[end])) return false;
    if (!isNameLetter(name[end])) return true;
    std::size_t letters = end;
    while (letters < name.size() && isNameLetter(name[letters])) ++letters;
    const std::string_view unit = name.substr(end, letters - end);
    for (std::string_view known : {"km", "kmh", "kph", "mph"})
        if (sameLetters(unit, known)) return true;
    return false;
}

constexpr std::uint32_t LONE_SPEED_MIN = 5;
constexpr std::uint32_t LONE_SPEED_MAX = 300;

} // namespace

std::string readPoiName(std::string_view name, LoneSpeed lone, CameraValues& values) {
    std::optional<std::string_view> type, speed, at;
    std::optional<std::uint32_t> loneSpeed;
    for (std::size_t i = 0; i < name.size();) {
        if (!isNameDigit(name[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < name.size() && isNameDigit(name[end])) ++end;
        const std::string_view digits = name.substr(i, end - i);
        std::string_view before = name.substr(0, i);
        if (before.ends_with('@')) {
            if (!at) at = digits;
        } else {
            while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) before.remove_suffix(1);
            if (endsWithWord(before, "type")) {
                if (!type) type = digits;
            } else if (endsWithWord(before, "speed")) {
                if (!speed) speed = digits;
            } else if (lone == LoneSpeed::Taken && !loneSpeed && standsAlone(name, i, end)) {
                std::uint32_t value = 0;
                if (readWholeNumber(digits, LONE_SPEED_MAX, value) == ValueProblem::None && value >= LONE_SPEED_MIN)
                    loneSpeed = value;
            }
        }
        i = end;
    }
    if (type) {
        if (auto p = readWholeNumber(*type, TYPE_MAX, values.type); p != ValueProblem::None)
            return numberProblemText("TYPE", p, TYPE_MAX);
    }
    if (speed || at) {
        if (auto p = readWholeNumber(speed ? *speed : *at, SPEED_MAX, values.speed); p != ValueProblem::None)
            return numberProblemText("SPEED", p, SPEED_MAX);
    } else if (loneSpeed) {
        if (*loneSpeed > SPEED_MAX) return numberProblemText("SPEED", ValueProblem::OutOfRange, SPEED_MAX);
        values.speed = *loneSpeed;
    }
    return {};
}

} // namespace gpsu::db
