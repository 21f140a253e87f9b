#pragma once
// What a backup folder says about itself (manifest.json): which tool wrote it and when,
// the unit it came from, and each memory area with its file and the SHA-256 of its bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backup/erased_extents.h"
#include "util/result.h"

namespace gpsu {

inline constexpr const char* MANIFEST_FILE = "manifest.json";
// The manifest's layout; a reader refuses any other.
inline constexpr int MANIFEST_FORMAT = 1;

struct BackupArea {
    std::uint8_t alternate = 0;
    std::string name; // the memory's name as the unit describes it, without its padding
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    std::string file;            // beside the manifest
    std::string sha256;          // of all length bytes, 0xFF included
    std::vector<Extent> extents; // where the file's bytes go; 0xFF elsewhere
};

struct BackupManifest {
    std::string toolVersion;
    std::string date; // UTC, ISO 8601 ("2026-12-17T20:14:44Z")
    int model = 0;    // 1 or 2
    std::array<std::uint8_t, 2> modelId{};
    std::string description;
    std::string serial;
    std::string portPath;
    std::vector<BackupArea> areas;
};

std::string manifestJson(const BackupManifest& manifest);

// Reads a manifest strictly: every field present with its type and range, file names
// that stay in the folder and differ from one another. A failure says what is wrong.
Result<BackupManifest> parseManifest(std::string_view text);

} // namespace gpsu
