#pragma once
// The description a camera carries in GPX and KML files: one "Key : value" line per
// value, as the KML export writes it ("Type : 1", "Speed Limit : 50", "Direction : 90",
// after the longitude and latitude lines). Our GPX files add "Direction Type : n", which
// KML never had, so that they keep every cell of a row.

#include <string>
#include <string_view>

#include "database/camera_values.h"
#include "database/database_row.h"

namespace gpsu::db {

struct DescriptionRead {
    bool found = false;  // at least one of the keys was there
    std::string problem; // a key with a value that is no whole number in range
};

// Sets the values whose keys text holds (keys in any case, blanks around key and value
// ignored, other lines ignored) and leaves the others as they are.
DescriptionRead readCameraDescription(std::string_view text, CameraValues& values);

// The description lines of row, Direction Type included, separated by line feeds.
std::string cameraDescription(const DatabaseRow& row);

} // namespace gpsu::db
