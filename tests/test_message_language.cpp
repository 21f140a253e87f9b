// Messages for people come in the user's language, whole sentences with their values put
// in; what is written to files and backups is the same in every language. A language
// that marks every text it is asked for shows which texts go through translation.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "backup/backup_failure.h"
#include "backup/unit_backup.h"
#include "backup/unit_restore.h"
#include "database/camera_file.h"
#include "database/camera_import.h"
#include "database/kml_export.h"
#include "database/text_file.h"
#include "session/unit_session.h"
#include "support/sim_fixture.h"
#include "support/temp_dir.h"
#include "util/translation.h"

using namespace gpsu;
using gpsu::test::modelOptions;
using gpsu::test::SimFixture;
using gpsu::test::TempDir;

namespace {

// Every text "[ru]" and its English, for as long as it lives.
class MarkedLanguage {
public:
    // The source is one for the whole program, so two of these must not overlap in time. It marks
    // the text before the values are put in, which is why a mark stands in front of each
    // translated piece.
    MarkedLanguage() {
        setTranslationSource([](const char*, const char* source, const char*, int) {
            return std::optional<std::string>(std::string("[ru]") + source);
        });
    }
    // Takes the source away again, so the tests that follow get plain English even if this one
    // fails halfway.
    ~MarkedLanguage() { setTranslationSource({}); }
    // A copy would remove the source at its own end while the first object still needed it.
    MarkedLanguage(const MarkedLanguage&) = delete;
    MarkedLanguage& operator=(const MarkedLanguage&) = delete;
};

// Read as binary, so that no line ending is changed. A file that cannot be opened gives an empty
// string.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MessageLanguage, ARestoreOntoTheOtherModelIsRefusedInOneTranslatedSentence) {
    SimFixture first(modelOptions(1));
    SimFixture second(modelOptions(2));
    TempDir dir;
    {
        // The block closes the session with the first unit before the second is opened.
        UnitSession session(first.path());
        session.poll();
        ASSERT_TRUE(backupUnit(session, dir.path()).ok());
    }
    UnitSession session(second.path());
    session.poll();
    const Status english = restoreUnit(session, dir.path(), {});
    EXPECT_EQ(english.text(), "This backup is of a model 1 unit; the attached unit is a model 2");

    const MarkedLanguage ru;
    const Status restored = restoreUnit(session, dir.path(), {});
    EXPECT_EQ(restored.code(), BACKUP_ERR_OTHER_MODEL) << "the language changes no status";
    // A single mark at the front shows that the sentence is translated whole, with the two model
    // numbers put in afterwards, and not joined from pieces.
    EXPECT_EQ(restored.text(), "[ru]This backup is of a model 1 unit; the attached unit is a model 2");
}

TEST(MessageLanguage, CameraFileErrorsAndSkippedLinesAreTranslatedWithTheirValues) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* file;
        const char* english;
        // A reason put inside another sentence is translated by itself, so a nested message has
        // several marks, while the file name has none.
        const char* marked;
    };
    // The OV2 bytes need their length of 5 given, as the text would otherwise end at the first
    // zero and hold one byte.
    const Case cases[] = {
        {"an OV2 file broken at its first record", std::string("\x09\x00\x00\x00\x00", 5), "cams.ov2",
         "cams.ov2: not an OV2 file (byte 0: record of unknown type 9).",
         "[ru]cams.ov2: [ru]not an OV2 file ([ru]byte 0: [ru]record of unknown type 9)."},
        {"a GPX point without its latitude", "<gpx><wpt lon=\"37.6\"><name>x</name></wpt></gpx>", "points.gpx",
         "line 1: lat is missing", "[ru]line 1: [ru]lat is missing"},
        {"a short line of camera text, counted in the plural", "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n37.6,55.7\r\n",
         "cams.csv", "line 2: 2 fields where 6 are expected", "[ru]line 2: [ru]2 fields where 6 are expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file refused as a whole has its reason in error; one that was read has it with the
        // skipped line.
        const auto described = [](const db::CameraFileRead& read) {
            if (!read.ok()) return read.error;
            return read.skipped.empty() ? std::string() : db::skippedLineText(read.skipped.front());
        };
        EXPECT_EQ(described(db::readCameraBytes(c.bytes, c.file)), c.english);
        // Lives to the end of this round of the loop, so the next case starts in English again.
        // The bytes are read a second time under the mark.
        const MarkedLanguage ru;
        EXPECT_EQ(described(db::readCameraBytes(c.bytes, c.file)), c.marked);
    }
}

// The same rows and the same unit give the same bytes whatever the language: the text
// database, its KML file, and a backup's area files and manifest (but for its date). Both
// runs write to the same paths, as the KML file holds its own.
TEST(MessageLanguage, WrittenFilesAreTheSameInEveryLanguage) {
    // The last row is broken on purpose: its reason is translated when the file is read, and would
    // show in the files if it leaked into them.
    const std::string cameras = "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n"
                                "37.6173,55.7558,1,60,0,0\r\n"
                                "30.3141,59.9386,2,90,1,180\r\n"
                                "broken\r\n";
    const char* const files[] = {"db.txt", "db.kml", "backup/alt0.bin", "backup/alt1.bin", "backup/manifest.json"};
    SimFixture sim;
    TempDir dir;
    // Matches the date up to its closing quote, and only that value is blanked before comparing,
    // since the two runs may differ in it.
    const std::regex date("\"date\": \"[^\"]*\"");
    const auto writeAll = [&] {
        std::vector<std::string> written;
        db::CameraFileRead read = db::readCameraBytes(cameras, "cams.csv");
        EXPECT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.skipped.size(), 1u) << "a skipped line has a reason in the language, and no place in a file";
        const std::vector<db::DatabaseRow> rows = db::cameraRowsOf(read);
        EXPECT_EQ(db::exportDatabaseText(dir / "db.txt", rows), "");
        EXPECT_EQ(db::writeKmlFile(dir / "db.kml", rows), "");
        // Each run opens its own session on the same simulated unit and closes it on return, so
        // the second run can open it again.
        UnitSession session(sim.path());
        session.poll();
        const Status backedUp = backupUnit(session, dir / "backup");
        EXPECT_TRUE(backedUp.ok()) << backedUp.text();
        for (const char* file : files)
            written.push_back(std::regex_replace(contentsOf(dir / file), date, "\"date\": \"\""));
        return written;
    };
    const std::vector<std::string> english = writeAll();
    const MarkedLanguage ru;
    const std::vector<std::string> marked = writeAll();
    for (std::size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i]);
        // Compared as a plain truth value, so a failure names the file without printing its whole
        // contents, some of them binary.
        EXPECT_TRUE(english[i] == marked[i]);
    }
    // Two missing or empty files would also be equal, so these look for real contents: a camera's
    // position in db.txt and a name in the manifest, found by their places in the list of files.
    EXPECT_NE(english[0].find("37.6173,55.7558"), std::string::npos);
    EXPECT_NE(english[4].find("\"name\""), std::string::npos);
}

} // namespace
