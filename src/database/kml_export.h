#pragma once
// The KML file a Convert writes so the sites can be looked at in a map viewer: one
// Placemark per row, in list order, then the file's own path as the document's name.

#include <filesystem>
#include <string>
#include <vector>

#include "database/database_row.h"
#include "database/db_date.h"

namespace gpsu::db {

inline constexpr const char* KML_NAMESPACE = "http://earth.google.com/kml/2.1";
inline constexpr int KML_NAME_MAX_NUMBER = 99;

// The KML path a Convert makes in the folder of the opened text file:
// "TARNO_DB_YYYYMMDD.kml", else "TARNO_DB_YYYYMMDD(1).kml" ... "(99)", the first for which
// neither it nor its .dfu names anything yet; when all 100 are taken, the one numbered 99
// (which is then replaced).
std::filesystem::path kmlNameForDate(const std::filesystem::path& folder, const DbDate& date);

// The document's bytes (UTF-8). documentName is the text of the document's name element,
// the KML file's full path. Cell texts that are not valid UTF-8 are taken as
// Windows-1252, the code page such files come from.
std::string buildKmlDocument(const std::vector<DatabaseRow>& rows, const std::string& documentName);

// Writes the document for rows to path, naming it after path, complete or not at all.
// Empty on success, else a message for the user.
std::string writeKmlFile(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows);

} // namespace gpsu::db
