#pragma once
// The camera values the name of a point of interest carries. Navigation devices keep
// nothing but a position and a name, so speed-camera lists write the alert speed into the
// name: our own export as "TYPE n SPEED s" (or "TYPE n@s"), the device makers' loaders as
// "Speed camera@50", and hand-made lists as "Camera 50 km/h".

#include <string>
#include <string_view>

#include "database/camera_values.h"

namespace gpsu::db {

enum class LoneSpeed {
    Ignored, // only "SPEED s" and "@s" give a speed
    Taken,   // a standalone number from 5 to 300 is the speed when nothing else names one
};

// Sets values.type from "TYPE n" (else leaves it), values.speed from "SPEED s", else
// from "@s", else (when taken) from a lone number. Keywords in any case. Returns why the
// name cannot stand for a camera (a value beyond what the unit holds), else empty.
std::string readPoiName(std::string_view name, LoneSpeed lone, CameraValues& values);

} // namespace gpsu::db
