/*
 * Loads XML into pugixml as UTF-8 whatever encoding it arrives in, finds elements by name without
 * their prefix, tells their line numbers and writes documents back out. load parses the bytes once
 * to learn the encoding and, if they are not well-formed UTF-8, converts them and parses again.
 * text_ ends up as the text of the last parse, since both error messages and lineOf turn pugixml's
 * offsets into lines by counting line feeds in it.
 */
#include "database/camera_xml.h"

#include <algorithm>
#include <cstdint>

#include "database/cell_text.h"
#include "database/text_excerpt.h"
#include "util/translation.h"
#include "util/utf8.h"

namespace gpsu::db {

namespace {

// Lines count from 1: in "a\nb" offset 2 has one line feed before it and gives 2. An offset past
// the end counts as the end.
std::size_t lineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + std::size_t(std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n'));
}

struct StringWriter : pugi::xml_writer {
    std::string bytes;
    void write(const void* data, std::size_t size) override { bytes.append(static_cast<const char*>(data), size); }
};

void appendUtf8(std::string& out, std::uint32_t c) {
    // Surrogates and values past the last code point have no UTF-8 form; the replacement character
    // stands in for them, so the output stays well-formed.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        // The lead byte takes the high bits and each following byte six more: 0xE9 becomes 0xC3
        // 0xA9.
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The bytes in the encoding pugixml found, as UTF-8; a cut last unit is dropped.
std::string toUtf8(std::string_view bytes, pugi::xml_encoding encoding) {
    // Puts size bytes together into one number in the given byte order. The caller must make sure
    // that at + size lies within bytes, as both loops below do.
    auto unit = [&](std::size_t at, std::size_t size, bool bigEndian) {
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < size; ++k)
            value |= std::uint32_t(std::uint8_t(bytes[at + k])) << 8 * (bigEndian ? size - 1 - k : k);
        return value;
    };
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    switch (encoding) {
    case pugi::encoding_latin1:
        for (char c : bytes) appendUtf8(out, std::uint8_t(c));
        break;
    case pugi::encoding_utf32_le:
    case pugi::encoding_utf32_be:
        for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4)
            appendUtf8(out, unit(i, 4, encoding == pugi::encoding_utf32_be));
        break;
    default: { // UTF-16
        const bool bigEndian = encoding == pugi::encoding_utf16_be;
        for (std::size_t i = 0; i + 2 <= bytes.size(); i += 2) {
            std::uint32_t c = unit(i, 2, bigEndian);
            // A high surrogate is joined with the low one after it: 0xD83D 0xDE00 gives 0x10000 +
            // 0xF400 + 0x200 = 0x1F600. One without its partner goes on as it is, and appendUtf8
            // replaces it.
            if (c >= 0xD800 && c <= 0xDBFF && i + 4 <= bytes.size()) {
                const std::uint32_t low = unit(i + 2, 2, bigEndian);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    // Steps over the low half; the loop's own step then passes the high one.
                    i += 2;
                }
            }
            appendUtf8(out, c);
        }
    }
    }
    return out;
}

// Where bytes stop being well-formed UTF-8; bytes.size() when they never do.
std::size_t firstNonUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        // A length of 0 means that no well-formed sequence starts here; any other length moves at
        // forward, so the loop ends.
        const std::size_t length = decodeUtf8(bytes.substr(at)).length;
        if (!length) return at;
        at += length;
    }
    return at;
}

} // namespace

std::string XmlFile::loadDocument(std::string_view bytes, std::string_view rootName, std::string_view format) {
    if (std::string error = load(bytes); !error.empty()) return error;
    if (localName(root()) == rootName) return {};
    //: %1 is the format (GPX, KML), %2 the name of the document's root element
    return fillIn(translate("CameraXml", "the document is not %1: its root element is <%2>"), format,
                  textExcerpt(root().name()));
}

std::string XmlFile::load(std::string_view bytes) {
    text_ = bytes;
    warning_.clear();
    // Without an encoding given, pugixml works it out from the bytes and reports it in the result.
    pugi::xml_parse_result result = doc_.load_buffer(bytes.data(), bytes.size());
    if (result.encoding != pugi::encoding_utf8) {
        converted_ = toUtf8(bytes, result.encoding);
        text_ = converted_;
        // Parsed again from the converted text, so that the offsets pugixml keeps are positions in
        // text_ and not in the bytes as they came.
        result = doc_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    } else if (const std::size_t bad = firstNonUtf8(bytes); bad < bytes.size()) {
        // pugixml would keep such bytes as they stand, and what leaves here must be UTF-8.
        // Files saved by older Windows programs say UTF-8 (or nothing, which means the
        // same) and hold Latin-1: Windows-1252, its superset that gives 0x80 to 0x9F the
        // letters and signs such programs put there, reads them as they were meant. Well-
        // formed sequences stay, as textAsUtf8 keeps them in a cell.
        warning_ = fillIn(translate("CameraXml", "line %1 holds bytes that are not UTF-8, as the document says it "
                                                 "is: they are read as Latin-1 (Windows-1252)"),
                          lineAt(bytes, bad));
        converted_ = textAsUtf8(bytes);
        text_ = converted_;
        result = doc_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    }
    if (result) return {};
    //: %2 is the XML parser's own English description of the fault
    return fillIn(translate("CameraXml", "line %1: the XML is not well-formed (%2)"),
                  lineAt(text_, std::size_t(std::max<std::ptrdiff_t>(result.offset, 0))), result.description());
}

std::size_t XmlFile::lineOf(pugi::xml_node element) {
    const std::ptrdiff_t at = element.offset_debug();
    if (at < 0) return 0;
    const std::size_t offset = std::min(std::size_t(at), text_.size());
    if (offset < offset_) {
        offset_ = 0;
        line_ = 1;
    }
    line_ +=
        std::size_t(std::count(text_.begin() + std::ptrdiff_t(offset_), text_.begin() + std::ptrdiff_t(offset), '\n'));
    offset_ = offset;
    return line_;
}

// "gx:Track" gives "Track"; a name without a colon is returned whole, and a null node gives an
// empty name. The view points into the document and lasts no longer than the node's name does.
std::string_view localName(pugi::xml_node node) {
    std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Looks at direct children only and returns the first match, or a null node; a null parent has no
// children, so calls can be chained without a check between them.
pugi::xml_node childNamed(pugi::xml_node parent, std::string_view name) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && localName(child) == name) return child;
    return {};
}

// Empty when the element is null or holds no text. The view points into the document, so it must
// not outlive it.
std::string_view elementText(pugi::xml_node element) { return element.text().get(); }

void appendTextElement(pugi::xml_node parent, const char* element, const std::string& text) {
    // set_value copies the text, so the temporary string from textAsXml need only last for this
    // statement.
    parent.append_child(element).append_child(pugi::node_pcdata).set_value(textAsXml(text).c_str());
}

std::string saveXml(const pugi::xml_document& doc, const char* indent, unsigned flags) {
    StringWriter writer;
    // Control characters are left out by the added flag instead of being written as character
    // references.
    doc.save(writer, indent, flags | pugi::format_skip_control_chars, pugi::encoding_utf8);
    // A member of a local is not moved by itself on return, so without std::move the whole text
    // would be copied.
    return std::move(writer.bytes);
}

} // namespace gpsu::db
