#pragma once
// The points of a file gpsbabel wrote as "unicsv" (a "No,Latitude,Longitude,Name" heading,
// then a line per point): how the interop tests see what gpsbabel made of our files.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"

namespace gpsu::test {

struct UnicsvPoint {
    double latitude = 0, longitude = 0;
    std::string name; // as gpsbabel wrote it, quotes included
    std::string line; // the whole line, for messages
};

// A heading other than gpsbabel's fails the test that asks.
inline std::vector<UnicsvPoint> unicsvPoints(const std::filesystem::path& path) {
    std::istringstream csv(readAll(path));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line.rfind("No,Latitude,Longitude,Name", 0), 0u) << line;
    std::vector<UnicsvPoint> points;
    while (std::getline(csv, line)) {
        if (line.ends_with('\r')) line.pop_back();
        std::istringstream fields(line);
        std::string no, latitude, longitude, name;
        std::getline(fields, no, ',');
        std::getline(fields, latitude, ',');
        std::getline(fields, longitude, ',');
        std::getline(fields, name, ',');
        points.push_back({std::stod(latitude), std::stod(longitude), name, line});
    }
    return points;
}

} // namespace gpsu::test
