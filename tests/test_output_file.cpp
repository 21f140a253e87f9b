// Writing output files, as every system does it: the bytes exactly as given, a replaced
// file whole or untouched, names in any script, and no temporary file left behind.
// (What only POSIX systems have — modes, owners, links, FIFOs — is in test_atomic_file.)

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "util/atomic_file.h"

using namespace gpsu;
using gpsu::test::readAll;
using gpsu::test::TempDir;
namespace fs = std::filesystem;

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<fs::path> namesIn(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

fs::path utf8Path(std::string_view text) { return fs::path(std::u8string(text.begin(), text.end())); }

// Line ends and NUL bytes go out as they are: no text mode anywhere on the way.
const std::string BINARY("line\r\nlone\nfeed\0end\x1a", 21);

TEST(OutputFileEverywhere, NewAndReplacedFilesHoldExactlyTheBytesWithNothingLeftBeside) {
    for (const bool existing : {false, true}) {
        TempDir dir;
        const fs::path path = dir / "out.dfu";
        if (existing) std::ofstream(path, std::ios::binary) << std::string(5000, 'o');
        std::string error;
        ASSERT_TRUE(writeFileAtomically(path, bytesOf(BINARY), &error)) << error;
        EXPECT_EQ(readAll(path), BINARY) << existing;
        EXPECT_EQ(namesIn(dir.path()), std::vector<fs::path>{"out.dfu"}) << existing;
    }
}

TEST(OutputFileEverywhere, NamesInAnyScriptAreWrittenWhereTheyName) {
    TempDir dir;
    const fs::path folder = dir / utf8Path("Straßen ÄÖÜ");
    fs::create_directory(folder);
    for (const char* name : {"blitzer-ü.txt", "カメラ.dfu", "камеры.kml", "ελληνικά 2.txt"}) {
        const fs::path path = folder / utf8Path(name);
        std::string error;
        ASSERT_TRUE(writeFileAtomically(path, bytesOf(name), &error)) << name << error;
        EXPECT_EQ(readAll(path), name);
    }
    EXPECT_EQ(namesIn(folder).size(), 4u);
}

TEST(OutputFileEverywhere, WhatCannotBeWrittenSaysWhereAndChangesNothing) {
    TempDir dir;
    fs::create_directory(dir / "a folder");
    const fs::path cases[] = {dir / "no such folder" / "db.txt", dir / "a folder"};
    for (const fs::path& path : cases) {
        const FileWriteResult result = writeOutputFile(path, bytesOf("new"));
        EXPECT_EQ(result.failure, FileWriteResult::Failure::Create) << path;
        EXPECT_NE(result.error.find(path.string()), std::string::npos) << result.error;
    }
    EXPECT_TRUE(fs::is_directory(dir / "a folder"));
    EXPECT_TRUE(fs::is_empty(dir / "a folder"));
    EXPECT_EQ(namesIn(dir.path()), std::vector<fs::path>{"a folder"});
}

} // namespace
