// The database image of a Convert: its bytes from the rows, the .dfu file around it,
// its name, and how each failure of the file calls ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "database/convert.h"
#include "database/db_image.h"
#include "database/kml_export.h"
#include "device/dfu_failure.h"
#include "device/dfu_file.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

using namespace gpsu;
using namespace gpsu::db;
using gpsu::test::TempDir;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

namespace {

// Cells come in the order index, x, y, type, speed, direction type, direction, which is not the
// order of the record's fields. The origin is fixed, as these tests look at the cells alone.
DatabaseRow row(std::array<std::string, COLUMN_COUNT> cells) {
    return DatabaseRow{std::move(cells), RowOrigin::Camera};
}

// Counts the entries directly in the folder, subfolders included. A folder that does not exist
// makes the iterator throw.
std::size_t filesIn(const fs::path& folder) { return std::size_t(std::distance(fs::directory_iterator(folder), {})); }

TEST(DatabaseImage, DateStampIsMonthTimesHundredPlusTheYearsLastTwoDigits) {
    EXPECT_EQ(dateStamp({2013, 7, 1}), 713);
    EXPECT_EQ(dateStamp({2099, 12, 31}), 1299);
    EXPECT_EQ(dateStamp({2000, 1, 1}), 100);
    EXPECT_EQ(dateStamp({2025, 10, 9}), 1025);
}

// 548 bytes are a header of 20 and an end mark of 528 bytes of 0xFF. The header opens with the
// date stamp, high byte first: 713 is 0x02C9. The 18 bytes after it are zero.
TEST(DatabaseImage, AnEmptyListGivesHeaderAndEndMark) {
    const Bytes image = buildDatabaseImage({}, {2013, 7, 14});
    ASSERT_EQ(image.size(), 548u);
    EXPECT_EQ(image[0], 0x02); // 713
    EXPECT_EQ(image[1], 0xC9);
    EXPECT_EQ(Bytes(image.begin() + 2, image.begin() + 20), Bytes(18, 0));
    EXPECT_EQ(Bytes(image.begin() + 20, image.end()), Bytes(528, 0xFF));
}

// A record takes 17 bytes, so the image grows to 20 + 17 + 528 = 565. Numbers are stored high byte
// first, and coordinates as degrees times 10000: -37.5 becomes -375000, or FF FA 47 28, and
// 127.1234 becomes 1271234, or 00 13 65 C2. Direction 256 gives 01 00, which would show swapped
// bytes at once.
TEST(DatabaseImage, OneRowGivesOneRecordAtTwenty) {
    const Bytes image = buildDatabaseImage({row({"17", "127.1234", "-37.5", "3", "110", "1", "256"})}, {2014, 3, 5});
    ASSERT_EQ(image.size(), 565u);
    EXPECT_EQ(image[0], 0x01); // 314
    EXPECT_EQ(image[1], 0x3A);
    EXPECT_EQ(
        Bytes(image.begin() + 20, image.begin() + 37),
        (Bytes{0x03, 0xFF, 0xFA, 0x47, 0x28, 0x00, 0x13, 0x65, 0xC2, 0x01, 0x00, 0x6E, 0x00, 0x00, 0x00, 0x11, 0x01}));
    EXPECT_EQ(Bytes(image.begin() + 37, image.end()), Bytes(528, 0xFF));
}

TEST(DatabaseImage, CellTextsAreReadAsAtoiAndAtofWithFieldsCutToTheirBits) {
    struct Case {
        std::array<std::string, COLUMN_COUNT> cells;
        DB_RECORD record; // type, y, x, direction, speed, idx, dirType
    };
    // Text that does not start with a number reads as 0, and reading stops at the first character
    // that does not fit: "0x20" gives 0 and "1e2" gives 1 in a whole-number cell. Narrow fields
    // keep their low bits: type 300 becomes 300 - 256 = 44 and direction 70000 becomes 70000 -
    // 65536 = 4464. The index is different: 4294967295 is held at INT32_MAX.
    const Case cases[] = {
        {{"1", "0.1309", "-37.5", "2", "50", "0", "90"}, {2, -375000, 1309, 90, 50, 1, 0}},
        {{"x", "east", "", "?", "fast", "-", "north"}, {0, 0, 0, 0, 0, 0, 0}},
        {{"-1", "0", "0", "300", "256", "257", "70000"}, {44, 0, 0, 4464, 0, -1, 1}},
        {{"4294967295", "0", "0", "-1", "-1", "-1", "-1"}, {255, 0, 0, 65535, 255, INT32_MAX, 255}},
        {{" 12abc", " 1.23456", "+2.5e1", "7.9", "0x20", "1e2", "  45deg"}, {7, 250000, 12346, 45, 0, 12, 1}},
        // halves round away from zero
        {{"0", "0.00005", "-0.00005", "0", "0", "0", "0"}, {0, -1, 1, 0, 0, 0, 0}},
        // beyond 32 bits: held at the limits
        {{"0", "1e9", "-1e9", "0", "0", "0", "0"}, {0, INT32_MIN, INT32_MAX, 0, 0, 0, 0}},
        {{"0", "nan", "inf", "0", "0", "0", "0"}, {0, INT32_MAX, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(rowToRecord(row(c.cells)), c.record) << c.cells[1] << " " << c.cells[2];
}

// Takes records to text cells and back. The values include the 32-bit limits and numbers below
// 10000, whose fraction has leading zeros: 5 must survive as 0.0005.
TEST(DatabaseImage, RowsReadFromTheUnitComeBackAsTheSameRecords) {
    const std::int32_t values[] = {0,        1,       -1,        5,         -5,        1309,
                                   -375000,  1271234, 9999,      -9999,     10000,     1800000,
                                   -1800000, 899999,  INT32_MAX, INT32_MIN, 123456789, -987654321};
    for (std::int32_t v : values) {
        DB_RECORD r;
        r.type = std::uint8_t(v);
        r.y = v;
        // Negating INT32_MIN overflows, which is undefined for signed numbers, so that value is
        // used as it is.
        r.x = v == INT32_MIN ? v : -v;
        // The casts keep the low bits, which gives each narrow field values over its whole range
        // without a table of its own.
        r.direction = std::uint16_t(v);
        r.speed = std::uint8_t(v >> 8);
        r.idx = v;
        r.dirType = std::uint8_t(v >> 16);
        EXPECT_EQ(rowToRecord(r.toRow()), r) << v;
        // a user point becomes a camera record with SPEED 0 and DIRTYPE 1
        USER_RECORD u{v, v / 2, std::uint16_t(v), std::uint8_t(v)};
        // The row position counts from 0 and the index in the record from 1, so 41 comes back as
        // 42.
        const DB_RECORD fromUser = rowToRecord(u.toRow(41));
        EXPECT_EQ(fromUser, (DB_RECORD{std::uint8_t(v), v, v / 2, std::uint16_t(v), 0, 42, 1})) << v;
    }
}

// The ending is replaced when it is exactly ".kml" in lower case, and only the last one is.
// Otherwise ".dfu" is appended, so the result differs from the KML path in each of these cases.
TEST(DatabaseImage, DfuPathIsTheKmlPathWithDfuForKml) {
    const std::pair<const char*, const char*> cases[] = {
        {"/maps/TARNO_DB_20140305.kml", "/maps/TARNO_DB_20140305.dfu"},
        {"/maps/TARNO_DB_20140305(1).kml", "/maps/TARNO_DB_20140305(1).dfu"},
        // only the file name changes: the image stays beside its KML file
        {"/a.kml/b.kml", "/a.kml/b.dfu"},
        {"maps.kml/out.kml", "maps.kml/out.dfu"},
        {"x.kml.kml", "x.kml.dfu"},
        // no ".kml" extension: the KML file must not be overwritten by its image
        {"/maps/db.kmlx", "/maps/db.kmlx.dfu"},
        {"/maps.kml/db", "/maps.kml/db.dfu"},
        {"/maps/db.KML", "/maps/db.KML.dfu"},
        {"/maps/db", "/maps/db.dfu"},
    };
    for (auto [kml, dfu] : cases) EXPECT_EQ(dfuPathForKml(kml), fs::path(dfu)) << kml;
}

// The date-named default must not replace an image left by an earlier Convert either.
TEST(DatabaseImage, TheDateNameIsFreeForBothFiles) {
    TempDir dir;
    const DbDate date{2014, 3, 5};
    // The plain name is taken by an image and "(1)" by a map. A search that looked at one kind of
    // file would stop at a name whose partner exists, so the first number free for both is 2.
    std::ofstream(dir / "TARNO_DB_20140305.dfu") << "older image";
    std::ofstream(dir / "TARNO_DB_20140305(1).kml") << "older map";
    const fs::path kml = kmlNameForDate(dir.path(), date);
    EXPECT_EQ(kml, dir / "TARNO_DB_20140305(2).kml");

    const ConvertResult result = convertDatabase({row({"1", "4.8", "45.7", "1", "50", "0", "90"})}, kml, date);
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.dfu.dfuPath, dir / "TARNO_DB_20140305(2).dfu");
    // The new image was written beside the older one and must not have touched its contents.
    std::ifstream older(dir / "TARNO_DB_20140305.dfu");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older image");
}

TEST(DatabaseDfu, HoldsOneImageForTheExternalFlashWithTheWholeImageAtZero) {
    TempDir dir;
    const std::vector<DatabaseRow> rows{row({"1", "4.8", "45.7", "1", "50", "0", "90"}),
                                        row({"2", "-4.8", "-45.7", "2", "30", "1", "180"})};
    const DbDate date{2013, 7, 14};
    const DfuBuildResult result = writeDatabaseDfu(rows, date, dir / "db.kml");
    ASSERT_TRUE(result.ok()) << result.message << result.detail;
    EXPECT_EQ(result.dfuPath, dir / "db.dfu");
    EXPECT_TRUE(result.message.empty());
    std::string error;
    const auto file = readDfuFile(result.dfuPath, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->vendor, 0);
    EXPECT_EQ(file->product, 0);
    EXPECT_EQ(file->device, 0);
    ASSERT_EQ(file->images.size(), 1u);
    const DfuImage& image = file->images[0];
    EXPECT_EQ(image.alternate, 1);
    EXPECT_EQ(image.name, "ST...");
    // The header, records and end mark form one element at address 0, so the end mark is written
    // to the flash together with the rows.
    ASSERT_EQ(image.elements.size(), 1u);
    EXPECT_EQ(image.elements[0].address, 0u);
    EXPECT_EQ(image.elements[0].data, buildDatabaseImage(rows, date));
}

TEST(DatabaseDfu, AnImageThatWouldReachTheSettingsBlockIsRefused) {
    TempDir dir;
    // The limit follows from the sizes: 548 + 17 * 23098 = 393214 bytes, two below 0x60000 =
    // 393216. One more row would give 393231 and reach into the settings block.
    EXPECT_EQ(DB_IMAGE_MAX_ROWS, 23098u);
    std::vector<DatabaseRow> rows(DB_IMAGE_MAX_ROWS, row({"1", "4.8", "45.7", "1", "50", "0", "90"}));
    // the largest that fits ends just below 0x00060000
    const DfuBuildResult fits = writeDatabaseDfu(rows, {2014, 3, 5}, dir / "fits.kml");
    ASSERT_TRUE(fits.ok()) << fits.message;
    EXPECT_LE(readDfuFile(fits.dfuPath)->images[0].elements[0].data.size(), 0x60000u);

    // Passing an element of the vector to its own push_back is allowed, even when the storage has
    // to grow.
    rows.push_back(rows.back());
    const DfuBuildResult refused = writeDatabaseDfu(rows, {2014, 3, 5}, dir / "big.kml");
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.message.find("23099 rows"), std::string::npos) << refused.message;
    EXPECT_NE(refused.message.find("0x00060000"), std::string::npos) << refused.message;
    EXPECT_FALSE(fs::exists(dir / "big.dfu"));
}

// The file calls, each passed through to the library and recorded; one can be made to fail.
struct CallLog {
    // Names of the calls in the order they were made, including the one that failed.
    std::vector<std::string> calls;
    // Name of the call to fail, empty for none. The file write is the exception: it is chosen by
    // "create" or "write", the two ways in which it can fail, and not by its own name.
    std::string failing;
};
// The log that the recording calls write to. It has to point at a live CallLog while they run,
// because they use it without testing for null.
CallLog* g_log = nullptr;

// Records the call; the one made to fail does nothing and says so.
template <class Call>
auto failOr(const char* name, Call call) -> decltype(call()) {
    // Recorded before the failure is decided, so the failing call is the last entry in the log.
    // The result type is that of the wrapped call, and a Failure must convert to it.
    g_log->calls.push_back(name);
    if (g_log->failing == name) return Failure{DFU_ERR_BAD_PARAMETER, std::string(name) + " failed on purpose"};
    return call();
}

// Replaces the four calls together. The real functions still do the work unless a failure is asked
// for, so the case without one produces a true file.
DfuFileCalls recordingCalls() {
    DfuFileCalls calls;
    calls.createImage = [](std::uint8_t alternate) {
        return failOr("createImage", [&] { return newDfuImage(alternate); });
    };
    calls.setImageName = [](DfuImage& image, const std::string& name) {
        return failOr("setImageName", [&] { return nameImage(image, name); });
    };
    calls.setImageElement = [](DfuImage& image, std::size_t rank, bool insert, DfuElement element) {
        return failOr("setImageElement", [&] { return putImageElement(image, rank, insert, std::move(element)); });
    };
    calls.writeFile = [](const fs::path& path, std::span<const std::uint8_t> bytes) {
        // Does not go through failOr, because the result must tell a file that could not be
        // created from one that broke off during writing, and the two end differently for the
        // user.
        g_log->calls.push_back("writeFile");
        using Failure = FileWriteResult::Failure;
        if (g_log->failing == "create") return FileWriteResult{Failure::Create, "writeFile failed on purpose"};
        if (g_log->failing == "write") return FileWriteResult{Failure::Write, "writeFile failed on purpose"};
        return writeOutputFile(path, bytes);
    };
    return calls;
}

// The recorded list shows where the work stopped: nothing may be called after a failure. It also
// fixes the order, in which the image exists before it is named and filled, and the file is
// written last.
TEST(DatabaseDfu, FileCallsComeInTheirOrderAndEachFailureEndsAsItShould) {
    struct Case {
        const char* failing;
        const char* message;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"", "", {"createImage", "setImageName", "setImageElement", "writeFile"}},
        {"createImage", "Unable to create image from this file...", {"createImage"}},
        {"setImageElement",
         "Unable to insert one element in the image...",
         {"createImage", "setImageName", "setImageElement"}},
        // the file cannot be made at all: no message box, as ever; it failed part way: the image failed
        {"create", "", {"createImage", "setImageName", "setImageElement", "writeFile"}},
        {"write", "Making DFU is not succesful!!", {"createImage", "setImageName", "setImageElement", "writeFile"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        CallLog log;
        log.failing = c.failing;
        // The log is local to this turn of the loop, so the pointer is set just before the call
        // and cleared right after it, before the log goes out of scope.
        g_log = &log;
        const DfuBuildResult result = writeDatabaseDfu({row({"1", "4.8", "45.7", "1", "50", "0", "90"})}, {2014, 3, 5},
                                                       dir / "db.kml", recordingCalls());
        g_log = nullptr;
        EXPECT_EQ(log.calls, c.calls) << c.failing;
        EXPECT_EQ(result.message, c.message) << c.failing;
        // An empty string starts with its terminating zero, so this is false for the case without
        // a failure.
        if (*c.failing) {
            EXPECT_FALSE(result.ok()) << c.failing;
            EXPECT_TRUE(result.dfuPath.empty());
            // The reason reaches detail in each failing case, even where message is empty.
            EXPECT_NE(result.detail.find("failed on purpose"), std::string::npos) << result.detail;
            EXPECT_EQ(filesIn(dir.path()), 0u) << c.failing; // no .dfu, not even an empty one
        } else {
            EXPECT_TRUE(result.ok());
            EXPECT_TRUE(fs::exists(dir / "db.dfu"));
        }
    }
}

TEST(DatabaseDfu, AFileThatCannotBeCreatedShowsNoMessageButSaysWhy) {
    TempDir dir;
    // The folder "missing" does not exist, so creating the file fails on the real file system,
    // without the recording calls. An empty row list is valid and does not cause the failure.
    const DfuBuildResult result = writeDatabaseDfu({}, {2014, 3, 5}, dir / "missing" / "db.kml");
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.message.empty());
    EXPECT_NE(result.detail.find((fs::path("missing") / "db.dfu").string()), std::string::npos) << result.detail;
}

// The disk refuses the image part way (the file size limit stands in for a full disk): the
// message of a failed image, no new .dfu file, and the one made before is as it was.
TEST(DatabaseDfu, AFailedWriteLeavesNoNewDfuFileAndKeepsTheOldOne) {
    if (!test::fileSizeCanBeLimited()) GTEST_SKIP() << "no file size limit on this system";
    // 1000 rows give an image of 548 + 17000 = 17548 bytes, well over the limit of 4096 set below.
    // The single-row file made beforehand stays under that limit.
    const std::vector<DatabaseRow> rows(1000, row({"1", "4.8", "45.7", "1", "50", "0", "90"}));
    for (const bool before : {false, true}) {
        TempDir dir;
        Bytes old;
        if (before) {
            ASSERT_TRUE(writeDatabaseDfu({rows[0]}, {2014, 3, 5}, dir / "db.kml").ok());
            // The bytes are kept from before the failed attempt, to be compared afterwards.
            old = *readDfuFileBytes(dir / "db.dfu");
        }
        // Runs in the child process of EXPECT_EXIT, so the file size limit ends with that process
        // and does not disturb later tests. The outcome must be judged in here and passed back as
        // the exit status.
        auto attempt = [&] {
            test::limitFileSize(4096);
            const DfuBuildResult result = writeDatabaseDfu(rows, {2014, 3, 5}, dir / "db.kml");
            // EXPECT_EXIT matches its pattern against the child's error output, so the message has
            // to be printed. The detail is there to help when the test fails.
            std::fprintf(stderr, "%s|%s\n", result.message.c_str(), result.detail.c_str());
            // With an earlier file, exactly that one must remain with its old bytes, so a leftover
            // temporary file counts as a failure too. Without one, the folder must be empty.
            const bool kept =
                before ? filesIn(dir.path()) == 1 && readDfuFileBytes(dir / "db.dfu") == old : filesIn(dir.path()) == 0;
            // _Exit runs no destructors, so the child does not remove the temporary folder through
            // its copy of dir.
            std::_Exit(!result.ok() && result.message == "Making DFU is not succesful!!" && kept ? 0 : 1);
        };
        EXPECT_EXIT(attempt(), ::testing::ExitedWithCode(0), "Making DFU is not succesful!!") << before;
    }
}

TEST(DatabaseConvert, WritesTheKmlFileThenItsImage) {
    TempDir dir;
    const std::vector<DatabaseRow> rows{row({"1", "4.8", "45.7", "1", "50", "0", "90"})};
    const ConvertResult result = convertDatabase(rows, dir / "TARNO_DB_20140305.kml", {2014, 3, 5});
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.dfu.dfuPath, dir / "TARNO_DB_20140305.dfu");
    // Binary mode keeps line endings as they are on disk, for an exact comparison. The expected
    // document is built with the same path, as the path is one of its inputs.
    std::ifstream kml(dir / "TARNO_DB_20140305.kml", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kml), {}),
              buildKmlDocument(rows, (dir / "TARNO_DB_20140305.kml").string()));
    EXPECT_EQ(readDfuFile(result.dfu.dfuPath)->images.at(0).elements.at(0).data,
              buildDatabaseImage(rows, {2014, 3, 5}));
}

// Checked before anything is built: rows no image can hold make no KML file either.
TEST(DatabaseConvert, RowsTooManyForAnImageMakeNeitherFile) {
    TempDir dir;
    // Empty rows are enough, because the refusal depends on their number: 23099, one above the
    // limit.
    const std::vector<DatabaseRow> rows(DB_IMAGE_MAX_ROWS + 1);
    const ConvertResult result = convertDatabase(rows, dir / "db.kml", {2014, 3, 5});
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message(), imageSizeRefusal(DB_IMAGE_MAX_ROWS + 1));
    EXPECT_NE(result.message().find("23099 rows"), std::string::npos) << result.message();
    EXPECT_EQ(filesIn(dir.path()), 0u);
}

TEST(DatabaseConvert, NoKmlFileMeansNoImage) {
    // The KML file comes first, so its failure ends the Convert before an image path is set. The
    // message must name the KML file, which shows that the later step was not the one reported.
    TempDir dir;
    const ConvertResult result = convertDatabase({}, dir / "missing" / "db.kml", {2014, 3, 5});
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.message().find((fs::path("missing") / "db.kml").string()), std::string::npos) << result.message();
    EXPECT_TRUE(result.dfu.dfuPath.empty());
    EXPECT_EQ(filesIn(dir.path()), 0u);
}

TEST(DatabaseConvert, OneLineSaysWhatWentWrong) {
    ConvertResult r;
    r.dfu.message = "Making DFU is not succesful!!";
    r.dfu.detail = "Cannot write /x.dfu: full.";
    EXPECT_EQ(r.message(), "Making DFU is not succesful!! Cannot write /x.dfu: full.");
    // When message and detail are the same text, the line gives it once. With an empty message,
    // the detail stands alone and no space is put in front of it.
    r.dfu.detail = r.dfu.message;
    EXPECT_EQ(r.message(), "Making DFU is not succesful!!");
    r.dfu.message.clear();
    r.dfu.detail = "Cannot create /x.dfu: no room.";
    EXPECT_EQ(r.message(), "Cannot create /x.dfu: no room.");
    // The image's detail is still set here. The KML error takes its place entirely, because the
    // image step does not run after a failed KML file.
    r.kmlError = "Cannot write /x.kml: no room.";
    EXPECT_EQ(r.message(), "Cannot write /x.kml: no room.");
}

} // namespace
