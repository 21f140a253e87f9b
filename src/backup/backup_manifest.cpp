#include "backup/backup_manifest.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "backup/backup_failure.h"
#include "util/hex_text.h"
#include "util/number_text.h"

namespace gpsu {

namespace {

// Keys in the order they are written, so the manifest reads top down.
using json = nlohmann::ordered_json;

// What is wrong with a manifest, thrown from deep in the reading and caught once.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string twoHexBytes(std::array<std::uint8_t, 2> id) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    return {DIGITS[id[0] >> 4], DIGITS[id[0] & 15], ' ', DIGITS[id[1] >> 4], DIGITS[id[1] & 15]};
}

const json& member(const json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) throw Malformed(where + " has no \"" + key + "\"");
    return *found;
}

std::string textField(const json& object, const char* key, const std::string& where) {
    const json& value = member(object, key, where);
    if (!value.is_string()) throw Malformed("\"" + std::string(key) + "\" of " + where + " is not text");
    return value.get<std::string>();
}

std::uint64_t numberField(const json& object, const char* key, const std::string& where, std::uint64_t max) {
    const json& value = member(object, key, where);
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > max)
        throw Malformed("\"" + std::string(key) + "\" of " + where + " is not a whole number from 0 to " +
                        std::to_string(max));
    return value.get<std::uint64_t>();
}

std::uint32_t addressField(const json& object, const char* key, const std::string& where) {
    const std::string text = textField(object, key, where);
    std::uint32_t value = 0;
    if (text.rfind("0x", 0) != 0 || parseUint32(text, value) != NumberText::Ok)
        throw Malformed("\"" + std::string(key) + "\" of " + where + " is not a 32-bit 0x-hex address: " + text);
    return value;
}

std::array<std::uint8_t, 2> modelIdField(const json& object) {
    const std::string text = textField(object, "model_id", "the manifest");
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    const bool shaped = text.size() == 5 && text[2] == ' ' &&
                        std::all_of(text.begin(), text.end(), [&](char c) { return c == ' ' || nibble(c) >= 0; });
    if (!shaped) throw Malformed("\"model_id\" is not two hex bytes (\"88 77\"): " + text);
    return {std::uint8_t(nibble(text[0]) * 16 + nibble(text[1])), std::uint8_t(nibble(text[3]) * 16 + nibble(text[4]))};
}

// A file name that stays in the backup's folder on every system.
bool plainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name == MANIFEST_FILE) return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || c == ':' || c == '\0'; });
}

bool lowerHex(const std::string& text, std::size_t digits) {
    return text.size() == digits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

BackupArea areaFrom(const json& object, std::size_t index) {
    const std::string where = "area " + std::to_string(index + 1);
    if (!object.is_object()) throw Malformed(where + " is not an object");
    BackupArea area;
    area.alternate = std::uint8_t(numberField(object, "alternate", where, 255));
    area.name = textField(object, "name", where);
    area.start = addressField(object, "start", where);
    area.length = std::uint32_t(numberField(object, "length", where, 0xFFFFFFFFu));
    if (area.length == 0 || std::uint64_t(area.start) + area.length > 0x100000000ull)
        throw Malformed(where + " is empty or runs past the 32-bit address space");
    area.file = textField(object, "file", where);
    if (!plainFileName(area.file)) throw Malformed(where + " names a file outside the folder: " + area.file);
    area.sha256 = textField(object, "sha256", where);
    if (!lowerHex(area.sha256, 64)) throw Malformed("\"sha256\" of " + where + " is not 64 lower-case hex digits");
    const json& data = member(object, "data", where);
    if (!data.is_array()) throw Malformed("\"data\" of " + where + " is not a list");
    for (const json& pair : data) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_unsigned() || !pair[1].is_number_unsigned() ||
            pair[0].get<std::uint64_t>() > 0xFFFFFFFFu || pair[1].get<std::uint64_t>() > 0xFFFFFFFFu)
            throw Malformed("\"data\" of " + where + " holds something other than [offset, length] pairs");
        area.extents.push_back({pair[0].get<std::uint32_t>(), pair[1].get<std::uint32_t>()});
    }
    return area;
}

BackupManifest manifestFrom(const json& root) {
    if (!root.is_object()) throw Malformed("it is not a JSON object");
    const std::uint64_t format = numberField(root, "format", "the manifest", 0xFFFFFFFFu);
    if (format != MANIFEST_FORMAT)
        throw Malformed("its format is " + std::to_string(format) + "; this version reads format " +
                        std::to_string(MANIFEST_FORMAT));
    BackupManifest manifest;
    manifest.toolVersion = textField(root, "tool_version", "the manifest");
    manifest.date = textField(root, "date", "the manifest");
    manifest.model = int(numberField(root, "model", "the manifest", 2));
    if (manifest.model == 0) throw Malformed("\"model\" is neither 1 nor 2");
    manifest.modelId = modelIdField(root);
    const json& unit = member(root, "unit", "the manifest");
    if (!unit.is_object()) throw Malformed("\"unit\" is not an object");
    manifest.description = textField(unit, "description", "\"unit\"");
    manifest.serial = textField(unit, "serial", "\"unit\"");
    manifest.portPath = textField(unit, "port_path", "\"unit\"");
    const json& areas = member(root, "areas", "the manifest");
    if (!areas.is_array() || areas.empty()) throw Malformed("\"areas\" is not a list of areas");
    std::set<std::string> files;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        manifest.areas.push_back(areaFrom(areas[i], i));
        if (!files.insert(manifest.areas.back().file).second)
            throw Malformed("two areas share the file " + manifest.areas.back().file);
    }
    return manifest;
}

} // namespace

std::string manifestJson(const BackupManifest& manifest) {
    json areas = json::array();
    for (const BackupArea& area : manifest.areas) {
        json data = json::array();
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
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        return Failure{BACKUP_ERR_DAMAGED, "it is not valid JSON (byte " + std::to_string(e.byte) + ")"};
    } catch (const json::exception&) {
        // Well-formed but beyond what the parser holds: a number such as 1e999.
        return Failure{BACKUP_ERR_DAMAGED, "it is not valid JSON (a number is out of range)"};
    }
    try {
        return manifestFrom(root);
    } catch (const Malformed& e) {
        return Failure{BACKUP_ERR_DAMAGED, e.what()};
    } catch (const json::exception&) {
        return Failure{BACKUP_ERR_DAMAGED, "it does not hold what a backup manifest holds"};
    }
}

} // namespace gpsu
