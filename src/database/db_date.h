#pragma once
// The local date a Convert takes once at its start: it names the KML file and stamps the
// database image.

namespace gpsu::db {

struct DbDate {
    int year = 2000;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    bool operator==(const DbDate&) const = default;
};

DbDate localToday();

} // namespace gpsu::db
