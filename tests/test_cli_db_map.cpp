// gps-update-cli db map: a PNG of the rows of text files, of the size asked, and a clear
// refusal, leaving no file behind, when there is nothing to draw or the size is wrong;
// with --tiles, over a tile server's tiles, or the graticule where they cannot be had.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

#include <QCoreApplication>
#include <QImage>

#include "support/run_process.h"
#include "support/temp_dir.h"
#include "support/tile_server.h"
#include "support/tile_server_thread.h"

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

// The drawing is a program of its own: the language asked for goes with it, by --lang or
// by the environment.
TEST(CliDbMap, TheDrawingSpeaksTheLanguageAskedFor) {
    TempDir dir;
    write(dir / "empty.txt", textFile(""));
    const std::vector<std::string> args{"db", "map", (dir / "empty.txt").string(), "-o", (dir / "map.png").string()};
    std::vector<std::string> asked{"--lang", "ru"};
    asked.insert(asked.end(), args.begin(), args.end());
    std::vector<gpsu::test::ProcessResult> runs{runCli(asked)};
#ifndef _WIN32
    runs.push_back(gpsu::test::runCliWithLanguage(args, {"LANG=ru_RU.UTF-8"}));
#endif
    for (const auto& r : runs) {
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "gps-update-cli: в указанных файлах нет ни одной камеры: наносить на карту нечего\n");
    }
    EXPECT_FALSE(fs::exists(dir / "map.png"));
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

#ifndef _WIN32
// db map --tiles against a tile server on the loopback address. The settings file and the
// tile cache are the test's own (XDG_CONFIG_HOME, XDG_CACHE_HOME), never the user's.

extern char** environ;

using gpsu::test::TileServer;
using gpsu::test::TileServerThread;

namespace {

class CliDbMapTiles : public ::testing::Test {
protected:
    // The server's thread runs an event loop, which wants an application object.
    int argc = 1;
    char name[16] = "tests_cli";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app =
        QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(argc, argv);
    TempDir dir;
    std::string rows = (dir / "rows.txt").string();

    void SetUp() override { write(rows, textFile("1,4.8357,45.7640,1,50,0,0\r\n2,4.9000,45.8000,2,70,1,90\r\n")); }

    // The window's settings file as XDG_CONFIG_HOME puts it; no lines: no file.
    void writeSettings(const std::string& lines) {
        const fs::path file = dir / "config" / "gps-update" / "gps-update.conf";
        fs::remove(file);
        if (lines.empty()) return;
        fs::create_directories(file.parent_path());
        write(file, "[map]\n" + lines);
    }

    // This process's environment with the test's own folders, no proxy between the command
    // and the loopback server, and no language.
    std::vector<std::string> environment() const {
        std::vector<std::string> kept;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            std::string name = text.substr(0, text.find('='));
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            if (name == "xdg_config_home" || name == "xdg_cache_home" || name.ends_with("_proxy")) continue;
            // In English, as the expected texts are, whatever the machine's language.
            if (name == "language" || name == "lc_all" || name == "lc_messages" || name == "lang") continue;
            kept.push_back(text);
        }
        kept.push_back("XDG_CONFIG_HOME=" + (dir / "config").string());
        kept.push_back("XDG_CACHE_HOME=" + (dir / "cache").string());
        return kept;
    }

    gpsu::test::ProcessResult map(const std::string& out, const std::vector<std::string>& options) const {
        std::vector<std::string> args{"db", "map", rows, "-o", (dir / out).string(), "--size", "600x400"};
        args.insert(args.end(), options.begin(), options.end());
        return gpsu::test::runProcessWithEnvironment(std::getenv("GPSU_CLI"), args, environment());
    }

    QImage picture(const std::string& out) const {
        QImage image;
        EXPECT_TRUE(image.load(QString::fromStdString((dir / out).string()), "PNG")) << out;
        return image;
    }
};

// The colours of the tiles the server sent.
std::set<QRgb> servedColours(TileServerThread& server) {
    static const std::regex tilePath(R"(^/(\d+)/(\d+)/(\d+)\.png$)");
    std::set<QRgb> colours;
    for (const auto& request : server.requests()) {
        std::smatch numbers;
        const std::string path = request.path.toStdString();
        EXPECT_TRUE(std::regex_match(path, numbers, tilePath)) << path;
        EXPECT_EQ(request.status, 200) << path;
        colours.insert(
            TileServer::tileColour(std::stoi(numbers[1]), std::stoi(numbers[2]), std::stoi(numbers[3])).rgb());
    }
    return colours;
}

// The share of the picture in those colours, every 5th pixel.
double shareIn(const QImage& image, const std::set<QRgb>& colours) {
    int in = 0, all = 0;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5, ++all) in += colours.count(image.pixel(x, y) | 0xFF000000u);
    return all ? double(in) / all : 0;
}

} // namespace

TEST_F(CliDbMapTiles, TheServersTilesAreDrawnAndKeptInTheWindowsCache) {
    TileServerThread server;
    const std::string url = server.urlTemplate().toStdString();
    // --tile-url wins over the settings file's server, whose credit is not this server's.
    writeSettings("tileUrl=http://127.0.0.1:1/{z}/{x}/{y}.png\ntileAttribution=Tiles: Elsewhere\n");
    auto r = map("fetched.png", {"--tiles", "--tile-url", url});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    const std::set<QRgb> colours = servedColours(server);
    ASSERT_FALSE(colours.empty());
    const QImage fetched = picture("fetched.png");
    // All but the frame, the cameras and the legend: no degree grid over them.
    EXPECT_GT(shareIn(fetched, colours), 0.9);
    // No credit: the loopback server asks for none.
    const QPoint corner(fetched.width() - 3, fetched.height() - 3);
    EXPECT_TRUE(colours.count(fetched.pixel(corner) | 0xFF000000u));

    // The server gone, the settings file naming it (as the window's Tiles box would have it
    // off): the tiles come from the cache, with the credit the file gives.
    server.stop();
    writeSettings("tiles=false\ntileUrl=" + url + "\ntileAttribution=Tiles: Example\n");
    r = map("cached.png", {"--tiles"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const QImage cached = picture("cached.png");
    EXPECT_GT(shareIn(cached, colours), 0.9);
    EXPECT_FALSE(colours.count(cached.pixel(corner) | 0xFF000000u));
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir / "cache" / "gps-update" / "tiles"))
        files += entry.is_regular_file();
    EXPECT_GE(files, 1u);
}

TEST_F(CliDbMapTiles, WithoutTheServerTheGraticuleIsDrawnAndTheMissingTilesAreSaid) {
    std::string url;
    {
        TileServerThread server;
        url = server.urlTemplate().toStdString();
    }
    const auto r = map("grid.png", {"--tiles", "--tile-url", url});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::regex_match(r.err, std::regex("gps-update-cli: warning: ([0-9]+) of \\1 map tiles could not be "
                                                   "had from 127\\.0\\.0\\.1 \\(it could not be reached, or refused "
                                                   "them\\): the degree grid is drawn in their place\n")))
        << r.err;
    ASSERT_EQ(map("plain.png", {}).exitCode, 0);
    EXPECT_EQ(picture("grid.png"), picture("plain.png"));
}

TEST_F(CliDbMapTiles, ATileAddressTheWindowWouldNotTakeIsRefusedAndNothingIsWritten) {
    struct Case {
        std::string settings; // the settings file's [map] lines
        std::vector<std::string> options;
        std::optional<int> exitCode; // none: the parser's own for a usage error
        std::string says;            // the start of stderr
    };
    const Case cases[] = {
        {"",
         {"--tiles", "--tile-url", "ftp://h/{z}/{x}/{y}.png"},
         1,
         "gps-update-cli: --tile-url: the tile address is not an http(s) address\n"},
        {"",
         {"--tiles", "--tile-url", "http://h/{z}/{x}.png"},
         1,
         "gps-update-cli: --tile-url: the tile address has no {y}\n"},
        {"", {"--tiles", "--tile-url", ""}, 1, "gps-update-cli: --tile-url: the tile address is empty\n"},
        {"tileUrl=http://{z}.h/{x}/{y}.png\n",
         {"--tiles"},
         1,
         "gps-update-cli: map/tileUrl in the settings file: the tile address has a placeholder in its host (give "
         "another with --tile-url)\n"},
        {"", {"--tile-url", "http://h/{z}/{x}/{y}.png"}, std::nullopt, "--tile-url requires --tiles\n"},
    };
    for (const Case& c : cases) {
        writeSettings(c.settings);
        const auto r = map("refused.png", c.options);
        if (c.exitCode) {
            EXPECT_EQ(r.exitCode, *c.exitCode) << c.options.back();
        } else {
            EXPECT_GT(r.exitCode, 1) << c.options.back();
        }
        EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err;
        EXPECT_FALSE(fs::exists(dir / "refused.png"));
    }
}
#endif
