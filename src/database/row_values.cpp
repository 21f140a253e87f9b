/*
 * Reads a row's cells from X to DIRECTION into numbers, each against its own limit, and gives up
 * at the first one with a problem.
 */
#include "database/row_values.h"

namespace gpsu::db {

bool cameraValuesOfRow(const DatabaseRow& row, CameraValues& values) {
    // Filled apart from values, so a bad DIRECTION found last cannot leave the caller
    // half-changed.
    CameraValues read;
    if (readCoordinate(row[COL_X], LONGITUDE_LIMIT, read.x) != ValueProblem::None ||
        readCoordinate(row[COL_Y], LATITUDE_LIMIT, read.y) != ValueProblem::None ||
        readWholeNumber(row[COL_TYPE], TYPE_MAX, read.type) != ValueProblem::None ||
        readWholeNumber(row[COL_SPEED], SPEED_MAX, read.speed) != ValueProblem::None ||
        readWholeNumber(row[COL_DIRTYPE], DIRTYPE_MAX, read.dirType) != ValueProblem::None ||
        readWholeNumber(row[COL_DIRECTION], DIRECTION_MAX, read.direction) != ValueProblem::None)
        return false;
    values = read;
    return true;
}

} // namespace gpsu::db
