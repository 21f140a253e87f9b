#pragma once
// What the GPX and KML readers and the GPX writer share: pugixml documents read from a
// file's bytes with the line of every element known, and elements found by their local
// name, so that a prefix such as <gpx:wpt> changes nothing.

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "database/camera_file.h"
#include "database/camera_values.h"

namespace gpsu::db {

// A parsed document and the lines of its text. pugixml counts its offsets in the UTF-8
// text it converts other encodings to; a file in UTF-16, UTF-32 or Latin-1, or one said
// to be UTF-8 that is not, is converted here first, so that the lines are counted in the
// same text.
class XmlFile {
public:
    // Empty when bytes parsed, else "line N: the XML is not well-formed (reason)".
    std::string load(std::string_view bytes);
    // What the reader of the file should know of a load that went well: a document said
    // to be UTF-8 that held other bytes. Empty when there is nothing to say.
    const std::string& warning() const { return warning_; }
    // load, then the root element's local name checked against rootName: when it is
    // another, "the document is not FORMAT: its root element is <name>".
    std::string loadDocument(std::string_view bytes, std::string_view rootName, std::string_view format);

    pugi::xml_node root() const { return doc_.document_element(); }

    // The line element starts on. Asked in document order, each answer counts on from the
    // last, which keeps a file of 100,000 waypoints linear.
    std::size_t lineOf(pugi::xml_node element);

private:
    pugi::xml_document doc_;
    std::string converted_;
    std::string warning_;
    std::string_view text_;
    std::size_t offset_ = 0;
    std::size_t line_ = 1;
};

std::string_view localName(pugi::xml_node node);

// The first child element named name (local name), or an empty node.
pugi::xml_node childNamed(pugi::xml_node parent, std::string_view name);

// The text of an element: its first text or CDATA child.
std::string_view elementText(pugi::xml_node element);

// Appends <element>text</element>, text made safe for XML first.
void appendTextElement(pugi::xml_node parent, const char* element, const std::string& text);

// A camera file in XML read whole: format's reader, whose document has the root element
// rootName and whose cameras gather(xml, cameras) adds.
template <class Gather>
CameraFileRead readXmlCameras(std::string_view bytes, CameraFormat format, std::string_view rootName,
                              std::string_view formatName, Gather gather) {
    CameraFileRead read;
    read.format = format;
    XmlFile xml;
    if (read.error = xml.loadDocument(bytes, rootName, formatName); !read.error.empty()) return read;
    if (!xml.warning().empty()) read.warnings.push_back(xml.warning());
    CameraGathering cameras(read);
    gather(xml, cameras);
    cameras.finish();
    return read;
}

// The document as UTF-8 bytes.
std::string saveXml(const pugi::xml_document& doc, const char* indent, unsigned flags);

} // namespace gpsu::db
