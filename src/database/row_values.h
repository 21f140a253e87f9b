#pragma once
// A row's cells read back into the values of a camera, for the writers of formats that
// carry numbers rather than the cells' text (OV2's integers, names built of the values).

#include "database/camera_values.h"
#include "database/database_row.h"

namespace gpsu::db {

// False, leaving values as they were, when the row cannot stand for a camera
// (cameraRowProblem): such a row has no place in a file of cameras.
bool cameraValuesOfRow(const DatabaseRow& row, CameraValues& values);

} // namespace gpsu::db
