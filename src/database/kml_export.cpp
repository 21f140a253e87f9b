#include "database/kml_export.h"

#include <cstdio>
#include <pugixml.hpp>
#include <system_error>

#include "database/cell_text.h"
#include "database/db_image.h"
#include "util/atomic_file.h"
#include "util/utf8_path.h"

namespace gpsu::db {

namespace {

bool nameIsTaken(const std::filesystem::path& path) {
    std::error_code error;
    // A dangling link is a name taken too: writing there would go elsewhere.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found && !error;
}

void addText(pugi::xml_node parent, const char* element, const std::string& text) {
    pugi::xml_node value = parent.append_child(element).append_child(pugi::node_pcdata);
    value.set_value(textAsXml(text).c_str());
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
        if (n == 0) std::snprintf(name, sizeof name, "TARNO_DB_%04d%02d%02d.kml", date.year, date.month, date.day);
        else std::snprintf(name, sizeof name, "TARNO_DB_%04d%02d%02d(%d).kml", date.year, date.month, date.day, n);
        path = folder / name;
        // The image made beside it must not replace an older one either.
        if (!nameIsTaken(path) && !nameIsTaken(dfuPathForKml(path))) break;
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
    // No whitespace is added. The texts hold only characters XML allows (textAsXml);
    // pugixml's own control character filter stays as a second guard.
    doc.save(writer, "", pugi::format_raw | pugi::format_skip_control_chars, pugi::encoding_utf8);
    return std::move(writer.bytes);
}

std::string writeKmlFile(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows) {
    return writeTextAtomically(path, buildKmlDocument(rows, utf8Of(path)));
}

} // namespace gpsu::db
