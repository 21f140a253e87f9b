/*
 * Turns a backup's description into JSON text and back. Writing builds an ordered tree and dumps
 * it without checking its values. Reading parses the text, then walks the tree from the top: small
 * field readers each fetch one key, test its type and range, and throw Malformed at the first
 * thing wrong. parseManifest catches those exceptions and returns them as a Failure, so the field
 * readers belong inside its try block. Extents and digests are tested here for their form alone;
 * no area file is opened.
 */
#include "backup/backup_manifest.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "backup/backup_failure.h"
#include "util/hex_text.h"
#include "util/number_text.h"
#include "util/translation.h"

namespace gpsu {

namespace {

// Keys in the order they are written, so the manifest reads top down.
using json = nlohmann::ordered_json;

// What is wrong with a manifest, thrown from deep in the reading and caught once.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// {0x88, 0x77} gives "88 77": the high nibble of each byte comes first, and the blank in the
// middle is the separator modelIdField looks for.
std::string twoHexBytes(std::array<std::uint8_t, 2> id) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    return {DIGITS[id[0] >> 4], DIGITS[id[0] & 15], ' ', DIGITS[id[1] >> 4], DIGITS[id[1] & 15]};
}

//: The manifest as a whole, put in for %1 or %2 of the texts below: the manifest has no "format"
std::string theManifest() { return translate("BackupManifest", "the manifest"); }

// The reference points into object, so it is good only while the parsed tree lives. The name in
// where goes into the message and has no part in the lookup.
const json& member(const json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    //: %1 is a part of the manifest ("the manifest", "area 2", "unit"), %2 the key it misses
    if (found == object.end()) throw Malformed(fillIn(translate("BackupManifest", "%1 has no \"%2\""), where, key));
    return *found;
}

std::string textField(const json& object, const char* key, const std::string& where) {
    const json& value = member(object, key, where);
    // Tested before the conversion, because get would throw the library's own exception, whose
    // message could not name the field.
    if (!value.is_string())
        throw Malformed(fillIn(translate("BackupManifest", "\"%1\" of %2 is not text"), key, where));
    return value.get<std::string>();
}

std::uint64_t numberField(const json& object, const char* key, const std::string& where, std::uint64_t max) {
    const json& value = member(object, key, where);
    // The type is tested before the range: the parser stores -1 as signed and 2.0 as floating
    // point, and get would convert either without complaint. Both are refused here, and so is an
    // integer too large for 64 bits.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > max)
        throw Malformed(
            fillIn(translate("BackupManifest", "\"%1\" of %2 is not a whole number from 0 to %3"), key, where, max));
    return value.get<std::uint64_t>();
}

std::uint32_t addressField(const json& object, const char* key, const std::string& where) {
    const std::string text = textField(object, key, where);
    std::uint32_t value = 0;
    // The prefix is demanded before parsing, so a decimal text such as "134217728" is refused
    // whatever parseUint32 would make of it.
    if (text.rfind("0x", 0) != 0 || parseUint32(text, value) != NumberText::Ok)
        throw Malformed(
            fillIn(translate("BackupManifest", "\"%1\" of %2 is not a 32-bit 0x-hex address: %3"), key, where, text));
    return value;
}

std::array<std::uint8_t, 2> modelIdField(const json& object) {
    const std::string text = textField(object, "model_id", theManifest());
    // Takes digits of either case, though twoHexBytes writes capitals, and gives -1 for any other
    // character.
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    // The length is compared first, so that text[2] is not read from a shorter string.
    const bool shaped = text.size() == 5 && text[2] == ' ' &&
                        std::all_of(text.begin(), text.end(), [&](char c) { return c == ' ' || nibble(c) >= 0; });
    if (!shaped)
        throw Malformed(fillIn(translate("BackupManifest", "\"model_id\" is not two hex bytes (\"88 77\"): %1"), text));
    // "88 77" gives 8 * 16 + 8 = 0x88 and 7 * 16 + 7 = 0x77.
    return {std::uint8_t(nibble(text[0]) * 16 + nibble(text[1])), std::uint8_t(nibble(text[3]) * 16 + nibble(text[4]))};
}

// A file name that stays in the backup's folder on every system.
bool plainFileName(const std::string& name) {
    // The manifest's own name is refused too: an area kept under it would be overwritten when the
    // manifest is written.
    if (name.empty() || name == "." || name == ".." || name == MANIFEST_FILE) return false;
    // A colon counts beside both slashes because Windows reads it as a drive or a stream, and a
    // zero byte because C file calls end the name there.
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || c == ':' || c == '\0'; });
}

// Capitals are refused, which leaves one spelling for each digest: the one Sha256::hexDigest
// writes.
bool lowerHex(const std::string& text, std::size_t digits) {
    return text.size() == digits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Reads one entry of "areas". The first bad field ends the reading, so the order of the steps
// decides which fault is reported. The index counts from 0, the name in the messages from 1.
BackupArea areaFrom(const json& object, std::size_t index) {
    //: One of the areas the manifest lists, counted from 1, put in as "the manifest" is: area 2 has no "file"
    const std::string where = fillIn(translate("BackupManifest", "area %1"), index + 1);
    if (!object.is_object()) throw Malformed(fillIn(translate("BackupManifest", "%1 is not an object"), where));
    BackupArea area;
    area.alternate = std::uint8_t(numberField(object, "alternate", where, 255));
    area.name = textField(object, "name", where);
    area.start = addressField(object, "start", where);
    area.length = std::uint32_t(numberField(object, "length", where, 0xFFFFFFFFu));
    // Added in 64 bits because a 32-bit sum would wrap. Start 0xFFFFF000 with length 0x1000 gives
    // exactly 0x100000000 and passes, its last byte being at 0xFFFFFFFF; one byte more is refused.
    if (area.length == 0 || std::uint64_t(area.start) + area.length > 0x100000000ull)
        throw Malformed(
            fillIn(translate("BackupManifest", "%1 is empty or runs past the 32-bit address space"), where));
    area.file = textField(object, "file", where);
    if (!plainFileName(area.file))
        throw Malformed(
            fillIn(translate("BackupManifest", "%1 names a file outside the folder: %2"), where, area.file));
    area.sha256 = textField(object, "sha256", where);
    if (!lowerHex(area.sha256, 64))
        throw Malformed(fillIn(translate("BackupManifest", "\"sha256\" of %1 is not 64 lower-case hex digits"), where));
    const json& data = member(object, "data", where);
    if (!data.is_array()) throw Malformed(fillIn(translate("BackupManifest", "\"data\" of %1 is not a list"), where));
    for (const json& pair : data) {
        // The size is tested before pair[0] and pair[1] are touched, since indexing a const array
        // past its end is undefined, and the types before get, which would convert other numbers.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_unsigned() || !pair[1].is_number_unsigned() ||
            pair[0].get<std::uint64_t>() > 0xFFFFFFFFu || pair[1].get<std::uint64_t>() > 0xFFFFFFFFu)
            throw Malformed(
                fillIn(translate("BackupManifest", "\"data\" of %1 holds something other than [offset, length] pairs"),
                       where));
        // Order, overlap and the fit within the area's length are not looked at here;
        // unpackExtents checks them when the bytes are put back.
        area.extents.push_back({pair[0].get<std::uint32_t>(), pair[1].get<std::uint32_t>()});
    }
    return area;
}

BackupManifest manifestFrom(const json& root) {
    if (!root.is_object()) throw Malformed(translate("BackupManifest", "it is not a JSON object"));
    const std::string manifestWhere = theManifest();
    // Read before the other fields, so that a manifest of another layout is refused for its format
    // and not for some key it lacks.
    const std::uint64_t format = numberField(root, "format", manifestWhere, 0xFFFFFFFFu);
    if (format != MANIFEST_FORMAT)
        throw Malformed(fillIn(translate("BackupManifest", "its format is %1; this version reads format %2"), format,
                               MANIFEST_FORMAT));
    BackupManifest manifest;
    manifest.toolVersion = textField(root, "tool_version", manifestWhere);
    manifest.date = textField(root, "date", manifestWhere);
    manifest.model = int(numberField(root, "model", manifestWhere, 2));
    // numberField sets only the upper limit of 2, so 0 has to be ruled out separately.
    if (manifest.model == 0) throw Malformed(translate("BackupManifest", "\"model\" is neither 1 nor 2"));
    manifest.modelId = modelIdField(root);
    const json& unit = member(root, "unit", manifestWhere);
    if (!unit.is_object()) throw Malformed(translate("BackupManifest", "\"unit\" is not an object"));
    manifest.description = textField(unit, "description", "\"unit\"");
    manifest.serial = textField(unit, "serial", "\"unit\"");
    manifest.portPath = textField(unit, "port_path", "\"unit\"");
    const json& areas = member(root, "areas", manifestWhere);
    if (!areas.is_array() || areas.empty())
        throw Malformed(translate("BackupManifest", "\"areas\" is not a list of areas"));
    std::set<std::string> files;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        manifest.areas.push_back(areaFrom(areas[i], i));
        // insert gives false in second when the name is already in the set, so the message names
        // the later area's file, which is the same text as the earlier one's.
        if (!files.insert(manifest.areas.back().file).second)
            throw Malformed(
                fillIn(translate("BackupManifest", "two areas share the file %1"), manifest.areas.back().file));
    }
    return manifest;
}

} // namespace

// The start goes out as text and the length as a number, as areaFrom expects them; a change to
// either form has to be made on both sides.
std::string manifestJson(const BackupManifest& manifest) {
    json areas = json::array();
    for (const BackupArea& area : manifest.areas) {
        json data = json::array();
        // Two numbers in braces become a JSON array, such as [4096, 8192]. The library makes an
        // object only when every element is itself a pair that begins with a string, as in the
        // entry built next.
        for (const Extent& e : area.extents) data.push_back({e.offset, e.length});
        areas.push_back({{"alternate", area.alternate},
                         {"name", area.name},
                         {"start", hexNumber(area.start)},
                         {"length", area.length},
                         {"file", area.file},
                         {"sha256", area.sha256},
                         {"data", std::move(data)}});
    }
    const json root = {
        {"format", MANIFEST_FORMAT},
        {"tool_version", manifest.toolVersion},
        {"date", manifest.date},
        {"model", manifest.model},
        {"model_id", twoHexBytes(manifest.modelId)},
        {"unit",
         {{"description", manifest.description}, {"serial", manifest.serial}, {"port_path", manifest.portPath}}},
        {"areas", std::move(areas)}};
    // Text that is not UTF-8 (a serial number is the unit's bytes) is written replaced,
    // never refused: the backup matters more than the label.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

Result<BackupManifest> parseManifest(std::string_view text) {
    json root;
    try {
        // Kept apart from the second try block so that text that is not JSON is told from JSON
        // with the wrong contents.
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        return Failure{BACKUP_ERR_DAMAGED,
                       fillIn(translate("BackupManifest", "it is not valid JSON (byte %1)"), e.byte)};
    } catch (const json::exception&) {
        // Well-formed but beyond what the parser holds: a number such as 1e999.
        return Failure{BACKUP_ERR_DAMAGED,
                       translate("BackupManifest", "it is not valid JSON (a number is out of range)")};
    }
    try {
        return manifestFrom(root);
    } catch (const Malformed& e) {
        return Failure{BACKUP_ERR_DAMAGED, e.what()};
    } catch (const json::exception&) {
        // The field readers test types before converting, so this is a backstop: a JSON exception
        // they did not foresee still comes out as a Failure.
        return Failure{BACKUP_ERR_DAMAGED,
                       translate("BackupManifest", "it does not hold what a backup manifest holds")};
    }
}

} // namespace gpsu
