#pragma once
// KML files: each placemark with a point (<Placemark><Point><coordinates>lon,lat[,alt])
// is a camera, wherever it lies in folders and documents. Its values come from the
// description as in GPX files, so the KML file a Convert writes reads back; that file
// carries no DIRTYPE, which becomes 0.

#include <string_view>

#include "database/camera_file.h"

namespace gpsu::db {

// The placemarks in document order, numbered 1, 2, … A placemark without a point (a
// line, a shape) is skipped and reported with the line of its <Placemark>. A document
// that is not well-formed, or not KML, is refused.
CameraFileRead parseKml(std::string_view bytes);

} // namespace gpsu::db
