// gps-update-cli db map: a PNG of the rows of text files, of the size asked, and a clear
// refusal, leaving no file behind, when there is nothing to draw or the size is wrong.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string_view>

#include <QImage>

#include "support/run_process.h"
#include "support/temp_dir.h"

using gpsu::test::runCli;
using gpsu::test::TempDir;
namespace fs = std::filesystem;

namespace {

void write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A text file: the header, then rows. Appended to a named string: gcc 12 warns falsely
// (-Warray-bounds) on a long literal added to a temporary one.
std::string textFile(std::string_view rows) {
    std::string text = "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n";
    text.append(rows);
    return text;
}

} // namespace

TEST(CliDbMap, WritesAPngOfTheSizeAsked) {
    TempDir dir;
    write(dir / "a.txt", textFile("1,4.8357,45.7640,1,50,0,0\r\n2,4.9000,45.8000,2,70,1,90\r\n"));
    write(dir / "b.txt", textFile("3,5.0100,45.6000,3,90,2,180\r\n"));
    struct Case {
        std::vector<std::string> size;
        QSize expected;
    };
    const Case cases[] = {{{}, {1200, 800}}, {{"--size", "300x200"}, {300, 200}}, {{"--size", "64X2000"}, {64, 2000}}};
    for (const Case& c : cases) {
        const fs::path out = dir / "map.png";
        std::vector<std::string> args{"db", "map",       (dir / "a.txt").string(), (dir / "b.txt").string(),
                                      "-o", out.string()};
        args.insert(args.end(), c.size.begin(), c.size.end());
        const auto r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, ""); // nothing from Qt either
        QImage picture;
        ASSERT_TRUE(picture.load(QString::fromStdString(out.string()), "PNG"));
        EXPECT_EQ(picture.size(), c.expected);
        std::size_t names = 0;
        for (const auto& entry : fs::directory_iterator(dir.path())) names += entry.path().extension() != ".txt";
        EXPECT_EQ(names, 1u) << "a temporary file was left beside the picture";
    }
}

TEST(CliDbMap, RowsWithoutAPositionAreLeftOutAndSaid) {
    TempDir dir;
    const std::string file = (dir / "a.txt").string();
    write(file, textFile("1,4.8357,45.7640,1,50,0,0\r\n2,abc,45.8,1,50,0,0\r\n\r\n"));
    const auto r = runCli({"db", "map", file, "-o", (dir / "map.png").string(), "--size", "200x100"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, file + ":3: X is not a number\n" + file + ":4: X is empty\n");
    EXPECT_TRUE(fs::exists(dir / "map.png"));
}

TEST(CliDbMap, RefusesWithOneLineAndLeavesNoFile) {
    TempDir dir;
    write(dir / "rows.txt", textFile("1,4.8357,45.7640,1,50,0,0\r\n"));
    write(dir / "empty.txt", textFile(""));
    write(dir / "nowhere.txt", textFile("1,abc,,1,50,0,0\r\n2,200,10,1,50,0,0\r\n"));
    // every line is a row of the unit's file, a blank one too: one more than the unit holds
    write(dir / "blank.txt", textFile(std::string(23'099, '\n')));
    const std::string rows = (dir / "rows.txt").string(), out = (dir / "map.png").string();
    struct Case {
        std::vector<std::string> args;
        std::string says; // the start of the last line on stderr, after any skipped lines
    };
    const std::string badSize = "gps-update-cli: --size must be WIDTHxHEIGHT, each side 64 to 8192 pixels";
    const Case cases[] = {
        {{(dir / "empty.txt").string()}, "gps-update-cli: no camera rows in the files given: nothing to map\n"},
        {{(dir / "nowhere.txt").string()}, "gps-update-cli: no camera rows in the files given: nothing to map\n"},
        {{(dir / "missing.txt").string()}, "gps-update-cli: Cannot open " + (dir / "missing.txt").string()},
        {{(dir / "blank.txt").string()},
         "gps-update-cli: " + (dir / "blank.txt").string() + ": it holds 23099 rows; at most 23098 are taken.\n"},
        {{rows, "--size", "63x800"}, badSize},
        {{rows, "--size", "1200x8193"}, badSize},
        {{rows, "--size", "0x0"}, badSize},
        {{rows, "--size", "-100x100"}, badSize},
        {{rows, "--size", "1200"}, badSize},
        {{rows, "--size", "1200x"}, badSize},
        {{rows, "--size", "x800"}, badSize},
        {{rows, "--size", "1200x800x2"}, badSize},
        {{rows, "--size", "12OOx800"}, badSize},
        {{rows, "--size", " 1200x800"}, badSize},
        {{rows, "--size", "99999999999x800"}, badSize},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"db", "map"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-o", out});
        const auto r = runCli(args);
        EXPECT_EQ(r.exitCode, 1) << c.args.back();
        const std::size_t lastLine = r.err.rfind('\n', r.err.size() >= 2 ? r.err.size() - 2 : 0);
        const std::string last = lastLine == std::string::npos ? r.err : r.err.substr(lastLine + 1);
        EXPECT_EQ(last.rfind(c.says, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'),
                  c.args.front() == (dir / "nowhere.txt").string() ? 3 : 1)
            << r.err;
        EXPECT_FALSE(fs::exists(out)) << c.args.back();
    }
    // A folder that is not there: nothing is written, and an earlier picture is kept on a refusal.
    auto r = runCli({"db", "map", rows, "-o", (dir / "no" / "map.png").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("gps-update-cli: Cannot write " + (dir / "no" / "map.png").string(), 0), 0u) << r.err;
    EXPECT_FALSE(fs::exists(dir / "no"));
    write(out, "an older picture");
    r = runCli({"db", "map", (dir / "empty.txt").string(), "-o", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(readAll(out), "an older picture");
}
