/*
 * Turns the waypoints of a GPX document into cameras, and rows of the list into such a document.
 * When reading, parseGpx gives the gathering a callback that runs readWaypoint, whose text
 * decides: empty keeps the waypoint, anything else is the reason it is no camera. When writing,
 * buildGpxDocument puts the values into <desc>, the element the reader tries first.
 */
#include "database/gpx_file.h"

#include "database/camera_description.h"
#include "database/camera_values.h"
#include "database/camera_xml.h"
#include "database/cell_text.h"
#include "util/atomic_file.h"
#include "util/translation.h"

namespace gpsu::db {

namespace {

std::string readCoordinateAttribute(pugi::xml_node wpt, const char* name, std::int32_t limit, std::int32_t& raw) {
    const pugi::xml_attribute attribute = wpt.attribute(name);
    //: %1 is an attribute of the GPX file's point (lat, lon)
    if (!attribute) return fillIn(translate("GpxFile", "%1 is missing"), name);
    // Success passes through here too: coordinateProblemText has to give an empty text for
    // ValueProblem::None, since readWaypoint takes any other text as a reason to stop.
    return coordinateProblemText(name, readCoordinate(attribute.value(), limit, raw), limit);
}

// The reason wpt is no camera, else empty with values set.
std::string readWaypoint(pugi::xml_node wpt, CameraValues& values) {
    if (std::string problem = readCoordinateAttribute(wpt, "lon", LONGITUDE_LIMIT, values.x); !problem.empty())
        return problem;
    if (std::string problem = readCoordinateAttribute(wpt, "lat", LATITUDE_LIMIT, values.y); !problem.empty())
        return problem;
    // <cmt> is tried only when <desc> holds no description. One that is found but has a problem
    // ends the search, so a good <cmt> does not rescue a bad <desc>.
    for (const char* element : {"desc", "cmt"}) {
        const DescriptionRead description = readCameraDescription(elementText(childNamed(wpt, element)), values);
        if (description.found) return description.problem;
    }
    return {};
}

} // namespace

CameraFileRead parseGpx(std::string_view bytes) {
    return readXmlCameras(bytes, CameraFormat::Gpx, "gpx", "GPX", [](XmlFile& xml, CameraGathering& cameras) {
        for (pugi::xml_node wpt = xml.root().first_child(); wpt; wpt = wpt.next_sibling()) {
            // Only direct children of the root are looked at, so points nested in routes and
            // tracks are never reached.
            if (wpt.type() != pugi::node_element || localName(wpt) != "wpt") continue;
            cameras.add(xml.lineOf(wpt), [wpt](CameraValues& values) { return readWaypoint(wpt, values); });
        }
    });
}

std::string buildGpxDocument(const std::vector<DatabaseRow>& rows) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node gpx = doc.append_child("gpx");
    gpx.append_attribute("version") = "1.1";
    gpx.append_attribute("creator") = "gps-update";
    gpx.append_attribute("xmlns") = GPX_NAMESPACE;
    for (const DatabaseRow& row : rows) {
        pugi::xml_node wpt = gpx.append_child("wpt");
        // The temporary string may die after the assignment, because pugixml copies the text into
        // the document.
        wpt.append_attribute("lat") = textAsXml(row[COL_Y]).c_str();
        wpt.append_attribute("lon") = textAsXml(row[COL_X]).c_str();
        appendTextElement(wpt, "name", "TYPE " + row[COL_TYPE] + " SPEED " + row[COL_SPEED]);
        appendTextElement(wpt, "desc", cameraDescription(row));
    }
    return saveXml(doc, "  ", pugi::format_indent);
}

std::string writeGpxFile(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows) {
    return writeTextAtomically(path, buildGpxDocument(rows));
}

} // namespace gpsu::db
