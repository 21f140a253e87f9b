/*
 * Finds the placemarks of a KML document at whatever depth they lie and turns those with a point
 * into cameras. parseKml walks the tree with nextNode and gives the gathering a callback per
 * placemark; readPlacemark then takes the place from the point and the other values from the
 * description. An empty text from these readers means success, any other is the reason for
 * skipping.
 */
#include "database/kml_import.h"

#include <array>

#include "database/camera_description.h"
#include "database/camera_values.h"
#include "database/camera_xml.h"
#include "database/cell_text.h"
#include "util/translation.h"

namespace gpsu::db {

namespace {

bool hasBlank(std::string_view text) { return text.find_first_of(" \t\r\n") != std::string_view::npos; }

// "lon,lat" or "lon,lat,alt"; blanks around the numbers are taken, a second point is not.
std::string readCoordinates(std::string_view text, CameraValues& values) {
    // Trimming comes first so that line breaks around the whole text, common in indented files, do
    // not count as blanks between points.
    text = trimBlanks(text);
    if (text.empty()) return translate("KmlImport", "the point has no coordinates");
    std::array<std::string_view, 3> fields;
    std::size_t n = 0;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view field = trimBlanks(text.substr(0, comma));
        // The count is tested before fields[n] is written, which keeps a fourth field out of the
        // array. A blank left inside a trimmed field shows a second point: "1,2 3,4" splits into
        // "1" and "2 3" and stops there.
        if (n == fields.size() || hasBlank(field))
            return translate("KmlImport", "the coordinates hold more than one point");
        fields[n++] = field;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // A third field is counted but its text is never read, so the altitude has no effect.
    if (n < 2) return translate("KmlImport", "the coordinates are not longitude,latitude");
    if (auto p = readCoordinate(fields[0], LONGITUDE_LIMIT, values.x); p != ValueProblem::None)
        return coordinateProblemText(translate("KmlImport", "longitude"), p, LONGITUDE_LIMIT);
    if (auto p = readCoordinate(fields[1], LATITUDE_LIMIT, values.y); p != ValueProblem::None)
        return coordinateProblemText(translate("KmlImport", "latitude"), p, LATITUDE_LIMIT);
    return {};
}

std::string readPlacemark(pugi::xml_node placemark, CameraValues& values) {
    const pugi::xml_node point = childNamed(placemark, "Point");
    if (!point) return translate("KmlImport", "not a point");
    if (std::string problem = readCoordinates(elementText(childNamed(point, "coordinates")), values); !problem.empty())
        return problem;
    return readCameraDescription(elementText(childNamed(placemark, "description")), values).problem;
}

// The node after node in document order, not entering node's own children when
// skipChildren; iterative, so that no nesting depth can exhaust the stack.
pugi::xml_node nextNode(pugi::xml_node node, pugi::xml_node root, bool skipChildren) {
    if (!skipChildren && node.first_child()) return node.first_child();
    // Climbs until an ancestor has a next sibling. Stopping at root keeps the walk inside its
    // subtree; after the last node the result is a null node, which ends the caller's loop.
    while (node && node != root) {
        if (node.next_sibling()) return node.next_sibling();
        node = node.parent();
    }
    return {};
}

} // namespace

CameraFileRead parseKml(std::string_view bytes) {
    return readXmlCameras(bytes, CameraFormat::Kml, "kml", "KML", [](XmlFile& xml, CameraGathering& cameras) {
        const pugi::xml_node root = xml.root();
        for (pugi::xml_node node = root; node;) {
            const bool placemark = node.type() == pugi::node_element && localName(node) == "Placemark";
            if (placemark)
                cameras.add(xml.lineOf(node), [node](CameraValues& values) { return readPlacemark(node, values); });
            // The inside of a placemark is passed over, as readPlacemark looks up what it needs
            // there itself.
            node = nextNode(node, root, placemark);
        }
    });
}

} // namespace gpsu::db
