// gps-update-cli model and update as a user runs them against a simulated unit: what
// ends up in the unit's flash files, what is printed, and the exit status.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "device/dfu_file.h"
#include "device/memory_layout.h"
#include "sim/sim_unit.h"
#include "support/run_process.h"
#include "support/temp_dir.h"
#include "support/test_images.h"

using gpsu::test::pattern;
using gpsu::test::runCli;
using gpsu::test::TempDir;
using gpsu::test::writeDfu;

namespace {

// Reads a whole file as bytes. A file that cannot be opened gives an empty vector and no error, so
// two missing files would compare as equal. Tests that compare snapshots need a size check or
// another sign that the file exists.
std::vector<std::uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An empty part counts as contained in any text.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Shared ground for the tests below. GoogleTest builds a fresh fixture object for each test, so
// each starts with a temporary folder of its own and no unit from another test.
class CliUpdate : public ::testing::Test {
protected:
    // A new unit in its folder, made by a first run.
    std::string newUnit(int model = 1) {
        // The folder name is fixed, so a second call within one test finds the unit already there.
        // A test that wants another model has to remove the folder first. The check is an EXPECT
        // because the ASSERT macros return without a value and cannot be used in a function that
        // returns a string.
        const auto folder = (dir / "unit").string();
        auto r = runCli({"--sim", folder, "--sim-model", std::to_string(model), "devices"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return folder;
    }
    TempDir dir;
};

TEST_F(CliUpdate, ModelPrintsTheNumberAndTheTwoBytes) {
    struct Case {
        int model;
        const char* line;
    };
    for (Case c : {Case{1, "1 88 77\n"}, Case{2, "2 30 06\n"}}) {
        // Each model gets a folder of its own, so that the second run does not open the unit made
        // by the first.
        const auto folder = (dir / ("unit" + std::to_string(c.model))).string();
        auto r = runCli({"--sim", folder, "--sim-model", std::to_string(c.model), "model"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.line);
    }
}

TEST_F(CliUpdate, ModelAndUpdateWithoutAUnitAskForTheCable) {
    // A well-formed file makes the absent unit the one thing wrong with the update.
    const std::string db = writeDfu(dir / "db.dfu", 1, {{0x1000, pattern(100, 1)}});
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"model"}, std::vector<std::string>{"update", "--db", db}}) {
        auto r = runCli(args);
        EXPECT_EQ(r.exitCode, 1) << args[0];
        EXPECT_TRUE(contains(r.err, "gps-update-cli: Please connect the cable!!")) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

// Builds the flash contents that the update should leave and compares the whole of alternate
// setting 1 with them. A byte changed outside the touched sectors therefore fails the test as
// surely as a wrong byte inside them.
TEST_F(CliUpdate, VerifiedUpdateChangesExactlyTheSectorsItWrites) {
    const auto unit = newUnit();
    const auto before1 = readFile(dir / "unit" / "alt1.bin");
    const auto before0 = readFile(dir / "unit" / "alt0.bin");
    // This size check also rules out an empty snapshot from a file that could not be read.
    ASSERT_EQ(before1.size(), gpsu::sim::SIM_ALT1_SIZE);
    // Two elements over four 4 KiB sectors (0x1000 to 0x4FFF), the first starting mid-sector,
    // and one in sector 0 beside the sample database.
    const std::vector<gpsu::DfuElement> elements = {
        {0x1100, pattern(9000, 2)}, {0x4F00, pattern(0x100, 3)}, {0x0F00, pattern(0x80, 4)}};
    const std::string db = writeDfu(dir / "db.dfu", 1, elements);
    auto r = runCli({"--sim", unit, "update", "--db", db, "--verify"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Updated: DB; verified\n");
    EXPECT_TRUE(contains(r.err, "DB erase 100%")) << r.err;
    EXPECT_TRUE(contains(r.err, "DB write 100%")) << r.err;

    // The first element ends at 0x1100 + 9000 = 0x3428 and so touches sectors 1 to 3. The second
    // fills the end of sector 4 up to 0x5000, and the third lies in sector 0. Those five sectors
    // are erased whole, so bytes in them that no element covers become 0xFF, the sample database
    // included. The elements do not overlap, so the order of copying does not matter.
    std::vector<std::uint8_t> expected = before1;
    std::fill(expected.begin(), expected.begin() + 0x5000, 0xFF); // sectors 0 to 4
    for (const auto& e : elements) std::copy(e.data.begin(), e.data.end(), expected.begin() + e.address);
    const auto after1 = readFile(dir / "unit" / "alt1.bin");
    ASSERT_EQ(after1.size(), expected.size());
    // The sizes were found equal above, so mismatch cannot run past the end of after1.
    const auto differ = std::mismatch(expected.begin(), expected.end(), after1.begin());
    EXPECT_EQ(differ.first, expected.end())
        << "first difference at 0x" << std::hex << (differ.first - expected.begin());
    EXPECT_EQ(readFile(dir / "unit" / "alt0.bin"), before0);
}

// The firmware is given first on the command line, yet the summary names DB before FW: its order
// does not follow that of the options. The firmware element at 0x08000000 lands at offset 0 of
// alt0.bin.
TEST_F(CliUpdate, FirmwareAndDatabaseTogether) {
    const auto unit = newUnit();
    const auto fwData = pattern(20000, 5);
    const std::string fw = writeDfu(dir / "gps_KT408_1.2.dfu", 0, {{0x08000000, fwData}});
    const std::string db = writeDfu(dir / "db.dfu", 1, {{0x20000, pattern(3000, 6)}});
    auto r = runCli({"--sim", unit, "update", "--fw", fw, "--db", db});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Updated: DB, FW\n");
    const auto alt0 = readFile(dir / "unit" / "alt0.bin");
    EXPECT_TRUE(std::equal(fwData.begin(), fwData.end(), alt0.begin()));
}

TEST_F(CliUpdate, FailuresSayTheWindowsWordsAndExit1) {
    const auto unit = newUnit(2);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the command reads it.
    std::ofstream(dir / "notes.txt") << "not a dfu file";
    // The image's second element overlaps its first: what the unit holds afterwards is
    // both ANDed together, which only reading back shows.
    const std::string overlapping =
        writeDfu(dir / "overlap.dfu", 1,
                 {{0x1000, std::vector<std::uint8_t>(16, 0x0F)}, {0x1008, std::vector<std::uint8_t>(16, 0xF0)}});
    struct Case {
        std::vector<std::string> args;
        std::string says; // the window's text, and the reason after it
    };
    // The images are refused for different reasons: the --voice file holds alternate setting 0
    // where 1 is needed, and the --fw name carries KT408 although the unit is of model 2. "..."
    // and an empty path count as no file chosen. In the overlapping image, the bytes from 0x1008
    // on become 0x0F AND 0xF0 = 0x00, so that is the first address to differ. This case does write
    // to the unit.
    const Case cases[] = {
        {{"update", "--db", (dir / "notes.txt").string()},
         "DFU File Loading Error!! (The file \"" + (dir / "notes.txt").string() + "\" is not a usable DfuSe file."},
        {{"update", "--voice", writeDfu(dir / "fw_KT306.dfu", 0, {{0x08000000, {1, 2}}})},
         "DFU File is not match!! Please, Check file type (The file holds no image for alternate setting 1.)"},
        {{"update", "--fw", writeDfu(dir / "fw_KT408.dfu", 0, {{0x08000000, {1, 2}}})}, "FW file error"},
        {{"update"}, "Select the file to update..."},
        {{"update", "--db", "...", "--fw", ""}, "Select the file to update..."},
        {{"update", "--db", overlapping, "--verify"}, "Verify failed: \"DB\" differs at 0x00001008."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--sim", unit};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = runCli(args);
        EXPECT_EQ(r.exitCode, 1) << c.says;
        const std::string says = c.says;
        // A text that ends in a period may be followed by more detail. For the others the newline
        // is part of the search, so the text must end its line.
        EXPECT_TRUE(contains(r.err, "gps-update-cli: " + says + (says.back() == '.' ? "" : "\n"))) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    // The model-2 firmware name is accepted.
    auto r = runCli({"--sim", unit, "update", "--fw", (dir / "fw_KT306.dfu").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Updated: FW\n");
}

// The first byte of the element is enough to show that the data was written before the unit left
// DFU mode.
TEST_F(CliUpdate, LeaveSendsTheUnitOutOfDfuModeAfterTheUpdate) {
    const auto unit = newUnit();
    const std::string db = writeDfu(dir / "db.dfu", 1, {{0x30000, pattern(500, 7)}});
    auto r = runCli({"--sim", unit, "update", "--db", db, "--leave"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Updated: DB; left DFU mode\n");
    const auto alt1 = readFile(dir / "unit" / "alt1.bin");
    EXPECT_EQ(alt1[0x30000], pattern(500, 7)[0]);
}

// --auto-apply: the window's Auto mode. The settings sector of a new unit is erased, so
// a block written there shows, and so does one that was not.
const std::string MODEL1_DEFAULTS =
    "00 0A 06 FF FF 06 02 00 01 00 01 FF FF FF 01 01 01 FF FF FF 06 01 FF FF 01 01 03 01 00 04 FF";
// Differs from the block of model 1 in bytes 1 to 5 and in byte 27, counted from 0. Each byte
// takes three characters with its space, so byte n starts at position 3 * n of the text.
const std::string MODEL2_DEFAULTS =
    "00 04 04 04 04 04 02 00 01 00 01 FF FF FF 01 01 01 FF FF FF 06 01 FF FF 01 01 03 00 00 04 FF";
// Offset of the settings block in alt1.bin. It is a multiple of 0x1000 and so starts a sector,
// well above the database written at 0x30000 by the tests below.
constexpr std::size_t SETTINGS_AT = 0x60000;

// Turns "00 0A" into the bytes 0 and 10. The step of 3 skips the space after each pair, and the
// bound i + 1 < size accepts the last pair, which has no space behind it: 31 bytes make 92
// characters and the last pair starts at 90. stoul throws on text that is not hexadecimal.
std::vector<std::uint8_t> bytesOf(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3)
        bytes.push_back(std::uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

TEST_F(CliUpdate, AutoApplyWritesTheSettingsAfterACompleteUpdate) {
    struct Case {
        int model;
        std::vector<std::string> extra;
        std::string block;
        std::string summary;
    };
    // The replacements show which byte an option reaches, and that option numbers depend on the
    // model. Option 20 changes byte 29 on model 1 but byte 27 on model 2, the byte that option 18
    // changes on model 1.
    const Case cases[] = {
        {1, {}, MODEL1_DEFAULTS, "Updated: DB; settings applied\n"},
        {2, {}, MODEL2_DEFAULTS, "Updated: DB; settings applied\n"},
        {1,
         {"--set", "18=Silent", "--set", "20=8", "--leave"},
         std::string(MODEL1_DEFAULTS).replace(27 * 3, 2, "04").replace(29 * 3, 2, "08"),
         "Updated: DB; settings applied; left DFU mode\n"},
        {2,
         {"--set", "20=Smart mode", "--set", "15=AUTO", "--verify"},
         std::string(MODEL2_DEFAULTS).replace(27 * 3, 2, "04").replace(20 * 3, 2, "00"),
         "Updated: DB; verified; settings applied\n"},
    };
    for (const Case& c : cases) {
        // A unit left from the previous case would keep its model and its written settings, so the
        // folder is removed to start from an erased settings sector.
        std::filesystem::remove_all(dir / "unit");
        const auto unit = newUnit(c.model);
        const auto db = pattern(3000, 8);
        std::vector<std::string> args = {
            "--sim", unit, "update", "--db", writeDfu(dir / "db.dfu", 1, {{0x30000, db}}), "--auto-apply"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        auto r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The output has a fixed order: the block as written, the completion line, then the
        // summary with its steps in the order database, verify, settings, leave.
        EXPECT_EQ(r.out, c.block + "\nSetOption Complete!\n" + c.summary);
        const auto alt1 = readFile(dir / "unit" / "alt1.bin");
        EXPECT_TRUE(std::equal(db.begin(), db.end(), alt1.begin() + 0x30000));
        // The block is 31 bytes long. It is read from the flash file, so the printed text alone
        // cannot satisfy the test.
        EXPECT_EQ(std::vector<std::uint8_t>(alt1.begin() + SETTINGS_AT, alt1.begin() + SETTINGS_AT + 31),
                  bytesOf(c.block))
            << c.block;
    }
}

// Nothing is written when a --set is wrong (found before the update starts) or when the
// update does not complete.
TEST_F(CliUpdate, AutoApplyWritesNothingUnlessEverythingIsRight) {
    // The unit is of model 1, so option 21 does not exist and the KT306 firmware name is refused.
    // The snapshot is taken before the first case and reused, since no case may change the unit.
    const auto unit = newUnit(1);
    const std::string db = writeDfu(dir / "db.dfu", 1, {{0x30000, pattern(3000, 9)}});
    std::ofstream(dir / "notes.txt") << "not a dfu file";
    const auto before = readFile(dir / "unit" / "alt1.bin");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--db", db, "--auto-apply", "--set", "13=1500M"},
         "gps-update-cli: option 13. GPS Distance has no value \"1500M\"; allowed values: AUTO, 100M"},
        {{"--db", db, "--auto-apply", "--set", "21=ON"},
         "gps-update-cli: model 1 has no option 21; its options are 1 to 20"},
        {{"--db", db, "--auto-apply", "--set", "13"}, "gps-update-cli: --set takes NUMBER=VALUE"},
        {{"--db", db, "--set", "13=AUTO"}, "--set requires --auto-apply"},
        {{"--db", (dir / "notes.txt").string(), "--auto-apply"}, "gps-update-cli: DFU File Loading Error!!"},
        {{"--fw", writeDfu(dir / "fw_KT306.dfu", 0, {{0x08000000, {1, 2}}}), "--auto-apply"},
         "gps-update-cli: FW file error"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--sim", unit, "update"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = runCli(args);
        // The status is only required to be other than 0, and the texts are searched for as parts,
        // because the refusal of --set without --auto-apply is compared without the program's name
        // in front.
        EXPECT_NE(r.exitCode, 0) << c.says;
        EXPECT_TRUE(contains(r.err, c.says)) << r.err;
        EXPECT_EQ(r.out, "");
        // The whole of alternate setting 1 is compared, so neither the database nor the settings
        // may have been written.
        EXPECT_EQ(readFile(dir / "unit" / "alt1.bin"), before) << c.says;
    }
}

} // namespace
