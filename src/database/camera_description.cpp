/*
 * Converts between description text and camera values. Reading goes line by line, looks up what
 * stands before the first colon in KEYS and stores a valid number through that key's member
 * pointer; writing puts out a row's cells as they stand, unchecked.
 */
#include "database/camera_description.h"

#include "util/translation.h"

namespace gpsu::db {

namespace {

// Folds ASCII letters only, so the result does not depend on the locale.
bool sameWords(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The member pointer lets one loop fill all the fields, each with its own upper limit.
struct Key {
    std::string_view name;
    std::uint32_t CameraValues::*value;
    std::uint32_t max;
};

constexpr Key KEYS[] = {
    {"Type", &CameraValues::type, TYPE_MAX},
    {"Speed Limit", &CameraValues::speed, SPEED_MAX},
    {"Direction Type", &CameraValues::dirType, DIRTYPE_MAX},
    {"Direction", &CameraValues::direction, DIRECTION_MAX},
};

} // namespace

DescriptionRead readCameraDescription(std::string_view text, CameraValues& values) {
    DescriptionRead read;
    while (!text.empty()) {
        // A plain scan: find_first_of looks each byte up in the set with a call of its own.
        std::size_t end = 0;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        const std::string_view line = text.substr(0, end);
        // Drops one line end character; the LF of a CR LF pair then makes an empty line, which has
        // no colon and is passed over.
        text.remove_prefix(end == text.size() ? end : end + 1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = trimBlanks(line.substr(0, colon));
        for (const Key& key : KEYS) {
            // Whole names are compared, so "Direction Type" is not taken for "Direction".
            if (!sameWords(name, key.name)) continue;
            read.found = true;
            std::uint32_t value = 0;
            const ValueProblem problem = readWholeNumber(line.substr(colon + 1), key.max, value);
            if (problem != ValueProblem::None) {
                // Only the first problem is kept. A bad value leaves its field untouched, and
                // reading goes on; of several valid lines with one key, the last wins.
                if (read.problem.empty())
                    read.problem = numberProblemText(
                        fillIn(translate("CameraDescription", "%1 in the description"), key.name), problem, key.max);
            } else {
                values.*key.value = value;
            }
        }
    }
    return read;
}

std::string cameraDescription(const DatabaseRow& row) {
    std::string text;
    text.reserve(96);
    // The two coordinate lines have no entry in KEYS, so readCameraDescription() ignores them.
    text.append("longitude : ").append(row[COL_X]);
    text.append("\nlatitude : ").append(row[COL_Y]);
    text.append("\nType : ").append(row[COL_TYPE]);
    text.append("\nSpeed Limit : ").append(row[COL_SPEED]);
    text.append("\nDirection Type : ").append(row[COL_DIRTYPE]);
    text.append("\nDirection : ").append(row[COL_DIRECTION]);
    return text;
}

} // namespace gpsu::db
