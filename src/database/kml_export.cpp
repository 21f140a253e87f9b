#include "database/kml_export.h"

#include <cstdio>
#include <pugixml.hpp>
#include <system_error>

#include "util/atomic_file.h"

namespace gpsu::db {

namespace {

bool nameIsTaken(const std::filesystem::path& path) {
    std::error_code error;
    // A dangling link is a name taken too: writing there would go elsewhere.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found &&
           !error;
}

// Windows-1252 for 0x80 to 0x9F; its five unused codes pass through as the C1 controls,
// as Windows converts them.
constexpr char16_t CP1252_HIGH[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence at the start of s, or 0.
std::size_t utf8Length(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    std::size_t n;
    char32_t c;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) n = 2, c = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3, c = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4, c = lead & 0x07;
    else return 0;
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i) & 0x3F);
    }
    const bool overlong = (n == 3 && c < 0x800) || (n == 4 && c < 0x10000);
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return overlong || surrogate || c > 0x10FFFF ? 0 : n;
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t n = utf8Length(text);
        if (!n) return false;
        text.remove_prefix(n);
    }
    return true;
}

// Cell texts are whatever the file held; the document must be UTF-8 throughout.
std::string toUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t n = utf8Length(text);
        if (n) {
            out.append(text.substr(0, n));
            text.remove_prefix(n);
        } else {
            const unsigned char c = static_cast<unsigned char>(text[0]);
            appendUtf8(out, c < 0xA0 ? CP1252_HIGH[c - 0x80] : char32_t(c));
            text.remove_prefix(1);
        }
    }
    return out;
}

void addText(pugi::xml_node parent, const char* element, const std::string& text) {
    pugi::xml_node value = parent.append_child(element).append_child(pugi::node_pcdata);
    value.set_value(isUtf8(text) ? text.c_str() : toUtf8(text).c_str());
}

struct StringWriter : pugi::xml_writer {
    std::string bytes;
    void write(const void* data, std::size_t size) override { bytes.append(static_cast<const char*>(data), size); }
};

} // namespace

std::filesystem::path kmlNameForDate(const std::filesystem::path& folder, const DbDate& date) {
    std::filesystem::path path;
    for (int n = 0; n <= KML_NAME_MAX_NUMBER; ++n) {
        char name[64];
        if (n == 0)
            std::snprintf(name, sizeof name, "TARNO_DB_%04d%02d%02d.kml", date.year, date.month, date.day);
        else
            std::snprintf(name, sizeof name, "TARNO_DB_%04d%02d%02d(%d).kml", date.year, date.month, date.day, n);
        path = folder / name;
        if (!nameIsTaken(path)) break;
    }
    return path;
}

std::string buildKmlDocument(const std::vector<DatabaseRow>& rows, const std::string& documentName) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node kml = doc.append_child("kml");
    kml.append_attribute("xmlns") = KML_NAMESPACE;
    pugi::xml_node document = kml.append_child("Document");
    std::string text;
    std::size_t textBytes = 0;
    for (const DatabaseRow& row : rows) {
        pugi::xml_node placemark = document.append_child("Placemark");
        addText(placemark, "name", row[COL_IDX]);
        text.assign(row[COL_X]).append(",").append(row[COL_Y]).append(",0");
        addText(placemark.append_child("Point"), "coordinates", text);
        text.assign("longitude : ").append(row[COL_X]);
        text.append("\nlatitude : ").append(row[COL_Y]);
        text.append("\nType : ").append(row[COL_TYPE]);
        text.append("\nSpeed Limit : ").append(row[COL_SPEED]);
        text.append("\nDirection : ").append(row[COL_DIRECTION]);
        addText(placemark, "description", text);
        textBytes += 2 * text.size();
    }
    addText(document, "name", documentName);
    StringWriter writer;
    // The markup of a placemark is about 110 bytes; room for all at once.
    writer.bytes.reserve(textBytes + 110 * rows.size() + 256);
    // No whitespace is added; control characters XML cannot carry are left out.
    doc.save(writer, "", pugi::format_raw | pugi::format_skip_control_chars, pugi::encoding_utf8);
    return std::move(writer.bytes);
}

std::string writeKmlFile(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows) {
    const std::string bytes = buildKmlDocument(rows, path.string());
    std::string error;
    if (!writeFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error))
        return error;
    return {};
}

} // namespace gpsu::db
