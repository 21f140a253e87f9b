// gps-update-cli settings as a user runs it against simulated units of both models:
// the defaults, the block apply writes (or only prints), what read shows back, and clear
// refusals of options and values that do not exist.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "support/run_process.h"
#include "support/temp_dir.h"

using gpsu::test::runCli;
using gpsu::test::TempDir;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The settings block starts here in the external flash. Apply erases the whole sector from 0x60000
// to 0x60FFF, although the block fills just its first 31 bytes, so tests must expect FF in the
// rest.
constexpr std::size_t BLOCK_AT = 0x60000;
constexpr std::size_t SECTOR = 0x1000;

// Blocks are written as the command prints them: 31 bytes in upper-case hex with one space
// between, so byte n starts at character 3n. Byte 1 is 0A for 100km/h and byte 20 is 06 for 600M.
// Bytes that belong to no option of the model stay FF, such as 3 and 4 here, which model 2 uses
// for two of its City limits.
const std::string MODEL1_DEFAULTS =
    "00 0A 06 FF FF 06 02 00 01 00 01 FF FF FF 01 01 01 FF FF FF 06 01 FF FF 01 01 03 01 00 04 FF";
const std::string MODEL2_DEFAULTS =
    "00 04 04 04 04 04 02 00 01 00 01 FF FF FF 01 01 01 FF FF FF 06 01 FF FF 01 01 03 00 00 04 FF";

// Each line is number, label and value separated by tabs, and the label repeats the number. The
// values are those of MODEL1_DEFAULTS read option by option, so a change to one constant needs the
// same change in the other.
const std::string MODEL1_LIST = "1\t1. User Speed Limit\t0km/h\n"
                                "2\t2. Highway Mode Speed Limit\t100km/h\n"
                                "3\t3. Expert Mode Speed Limit\t60km/h\n"
                                "4\t4. Silent Mode Speed Limit\t60km/h\n"
                                "5\t5. Excess Speed\t10km/h\n"
                                "6\t6. XBand\tOFF\n"
                                "7\t7. K Band\tON\n"
                                "8\t8. Ka Band\tOFF\n"
                                "9\t9. Strelka\tON\n"
                                "10\t10. Static Camera\tON\n"
                                "11\t11. Mobile Camera\tON\n"
                                "12\t12. Video Camera\tON\n"
                                "13\t13. GPS Distance\t600M\n"
                                "14\t14. Alert Priority\tGPS\n"
                                "15\t15. Voice\tON\n"
                                "16\t16. AutoMute\tON\n"
                                "17\t17. GMT+\t3hours\n"
                                "18\t18. Alert Mode\tExpert\n"
                                "19\t19. Brightness\tBright\n"
                                "20\t20. Volume\t4\n";

// Model 2 has three City limits and a Smart limit where model 1 has Expert and Silent, so the
// options from Excess Speed on are numbered two higher: Volume is 22 here and 20 in model 1. Their
// bytes in the block do not move.
const std::string MODEL2_LIST = "1\t1. User Speed Limit\t0km/h\n"
                                "2\t2. Highway Mode Speed Limit\t40km/h\n"
                                "3\t3. City1 Mode Speed Limit\t40km/h\n"
                                "4\t4. City2 Mode Speed Limit\t40km/h\n"
                                "5\t5. City3 Mode Speed Limit\t40km/h\n"
                                "6\t6. Smart Mode Speed Limit\t40km/h\n"
                                "7\t7. Excess Speed\t10km/h\n"
                                "8\t8. XBand\tOFF\n"
                                "9\t9. K Band\tON\n"
                                "10\t10. Ka Band\tOFF\n"
                                "11\t11. Strelka\tON\n"
                                "12\t12. Static Camera\tON\n"
                                "13\t13. Mobile Camera\tON\n"
                                "14\t14. Video Camera\tON\n"
                                "15\t15. GPS Distance\t600M\n"
                                "16\t16. Alert Priority\tGPS\n"
                                "17\t17. Voice\tON\n"
                                "18\t18. AutoMute\tON\n"
                                "19\t19. GMT+\t3hours\n"
                                "20\t20. Alert Mode\tHighway\n"
                                "21\t21. Brightness\tBright\n"
                                "22\t22. Volume\t4\n";

// A file that cannot be opened reads as empty rather than failing the test.
Bytes readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file, so the caller passes the complete flash and not only the changed part.
// Binary mode keeps 0A bytes from being expanded on Windows, and the stream is closed on return,
// before a command opens the file.
void writeFile(const std::filesystem::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Takes two digits and skips one character, whatever it is, so the newline after the last byte
// does no harm: 31 bytes and a newline are 93 characters, the last pair is read at 90 and the loop
// ends at 93.
Bytes bytesOf(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3)
        bytes.push_back(std::uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// A simulated unit of the model in a folder of its own.
struct Unit {
    // Running a harmless command is what creates the simulated unit, so alt1.bin can be read once
    // the constructor is done. The check is an EXPECT because gtest's ASSERT macros return from
    // the function, which a constructor does not allow.
    explicit Unit(int model) : folder((dir / "unit").string()) {
        auto r = runCli({"--sim", folder, "--sim-model", std::to_string(model), "devices"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    std::filesystem::path alt1() const { return std::filesystem::path(folder) / "alt1.bin"; }
    // The folder goes before the subcommand and the caller's arguments after it. The model is not
    // given again: the tests rely on the folder keeping the one it was created with.
    gpsu::test::ProcessResult run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--sim", folder, "settings"});
        return runCli(args);
    }
    // Must stay declared before folder, since members are initialised in this order and folder is
    // built from dir.
    TempDir dir;
    std::string folder;
};

TEST(CliSettingsDefaults, ListEachOptionThenTheBlock) {
    struct Case {
        int model;
        const std::string& list;
        const std::string& block;
    };
    for (const Case& c : {Case{1, MODEL1_LIST, MODEL1_DEFAULTS}, Case{2, MODEL2_LIST, MODEL2_DEFAULTS}}) {
        // Told the model, and finding it out from the unit.
        auto told = runCli({"settings", "defaults", "--model", std::to_string(c.model)});
        ASSERT_EQ(told.exitCode, 0) << told.err;
        EXPECT_EQ(told.out, c.list + c.block + "\n");
        Unit unit(c.model);
        auto asked = unit.run({"defaults"});
        ASSERT_EQ(asked.exitCode, 0) << asked.err;
        // Equal output shows that the model found on the unit leads to the same list and block as
        // the one given by hand.
        EXPECT_EQ(asked.out, told.out);
        // --model wins over the unit.
        auto other = unit.run({"defaults", "--model", std::to_string(3 - c.model)});
        // 3 - model turns 1 into 2 and 2 into 1, so the unit is always asked for the defaults of
        // the model it is not.
        ASSERT_EQ(other.exitCode, 0) << other.err;
        EXPECT_EQ(other.out, (c.model == 1 ? MODEL2_LIST + MODEL2_DEFAULTS : MODEL1_LIST + MODEL1_DEFAULTS) + "\n");
    }
}

TEST(CliSettingsApply, DryRunPrintsTheBlockAndWritesNothing) {
    for (int model : {1, 2}) {
        Unit unit(model);
        const Bytes before = readFile(unit.alt1());
        auto r = unit.run({"apply", "--dry-run"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, (model == 1 ? MODEL1_DEFAULTS : MODEL2_DEFAULTS) + "\n");
        // The whole flash image is compared, so a write outside the settings sector would be
        // noticed too.
        EXPECT_EQ(readFile(unit.alt1()), before);
    }
}

// With both --dry-run and --model the command needs no unit, so these cases run without --sim.
TEST(CliSettingsApply, SetValuesChangeTheirBytes) {
    struct Case {
        int model;
        std::vector<std::string> sets;
        // Byte offset in the block to the value expected there. Offsets are shared by the models
        // while option numbers are not: 13=AUTO on model 1 and 15=AUTO on model 2 both put 00 into
        // byte 20.
        std::map<int, std::uint8_t> bytes;
    };
    const std::vector<Case> cases{
        {1, {"18=Silent"}, {{27, 0x04}}},
        {2, {"20=Smart mode"}, {{27, 0x04}}},
        {1, {"20=8"}, {{29, 0x08}}},
        {2, {"22=8"}, {{29, 0x08}}},
        {1, {"17=12hours"}, {{26, 0x0C}}},
        {2, {"19=12hours"}, {{26, 0x0C}}},
        {1, {"13=AUTO"}, {{20, 0x00}}},
        {2, {"15=AUTO"}, {{20, 0x00}}},
        {1, {"13=100M", "1=100km/h"}, {{20, 0x01}, {0, 0x0A}}},
        {1, {"13=1000M", "1=10km/h"}, {{20, 0x0A}, {0, 0x01}}},
        {2,
         {"6=150km/h", "7=20km/h", "16=No", "21=Dark", "8=ON"},
         {{5, 0x0F}, {6, 0x04}, {21, 0x02}, {28, 0x02}, {7, 0x01}}},
        {1, {"18=Silent", "18=Highway"}, {{27, 0x00}}}, // the last one given wins
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"settings", "apply", "--dry-run", "--model", std::to_string(c.model)};
        for (const std::string& set : c.sets) args.insert(args.end(), {"--set", set});
        auto r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        Bytes expected = bytesOf(c.model == 1 ? MODEL1_DEFAULTS : MODEL2_DEFAULTS);
        // Starting from the defaults means that a --set which also disturbs some other byte fails
        // the case.
        for (auto [at, value] : c.bytes) expected[std::size_t(at)] = value;
        // 62 digits, 30 spaces and the newline make 93 characters, so nothing but the block may be
        // printed; a dry run has no completion line.
        ASSERT_EQ(r.out.size(), 31u * 3);
        EXPECT_EQ(bytesOf(r.out), expected) << c.sets.front() << "\n" << r.out;
    }
}

TEST(CliSettingsApply, WritesTheBlockIntoTheSectorAndNothingElse) {
    for (int model : {1, 2}) {
        Unit unit(model);
        // Read only after the constructor has created the unit. The size check also rules out a
        // missing file, which would read as empty.
        Bytes flash = readFile(unit.alt1());
        ASSERT_EQ(flash.size(), 8u * 1024 * 1024);
        // Old bytes at both ends of the sector and just outside it.
        for (std::size_t at : {BLOCK_AT - 16, BLOCK_AT, BLOCK_AT + SECTOR - 16, BLOCK_AT + SECTOR})
            std::fill_n(flash.begin() + std::ptrdiff_t(at), 16, 0x00);
        // Zeros show what was erased, because fresh flash is already FF. The runs at 0x60000 and
        // 0x60FF0 must turn into FF or block bytes, while those at 0x5FFF0 and 0x61000 must
        // survive.
        writeFile(unit.alt1(), flash);

        auto r = unit.run({"apply", "--set", model == 1 ? "18=Silent" : "20=Smart mode"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        Bytes block = bytesOf(model == 1 ? MODEL1_DEFAULTS : MODEL2_DEFAULTS);
        block[27] = 0x04;
        // Byte 27 is at character 81 of the text; both Silent on model 1 and Smart mode on model 2
        // are stored as 04 there.
        EXPECT_EQ(r.out, std::string(model == 1 ? MODEL1_DEFAULTS : MODEL2_DEFAULTS).replace(27 * 3, 2, "04") +
                             "\nSetOption Complete!\n");

        Bytes expected = flash;
        // The order matters: the erase covers the full sector first, then the block is laid over
        // its start.
        std::fill_n(expected.begin() + BLOCK_AT, SECTOR, 0xFF);
        std::copy(block.begin(), block.end(), expected.begin() + BLOCK_AT);
        EXPECT_EQ(readFile(unit.alt1()), expected);
    }
}

TEST(CliSettingsRead, ShowsWhatWasApplied) {
    Unit unit(2);
    auto fresh = unit.run({"read"});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_NE(fresh.out.find("1\t1. User Speed Limit\tnot set\n"), std::string::npos) << fresh.out;
    // 22 option lines and the block line. On a fresh unit the block is erased flash, and FF is
    // shown as not set.
    EXPECT_EQ(std::count(fresh.out.begin(), fresh.out.end(), '\n'), 23);
    EXPECT_NE(fresh.out.find("\tnot set\nFF FF FF"), std::string::npos) << fresh.out;

    auto applied = unit.run({"apply", "--set", "20=Smart mode", "--set", "15=AUTO", "--set", "22=8"});
    ASSERT_EQ(applied.exitCode, 0) << applied.err;
    // Apply prints the block on its first line and the completion message after it; read must show
    // the same block.
    const std::string block = applied.out.substr(0, applied.out.find('\n'));

    auto r = unit.run({"read"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string expected = MODEL2_LIST;
    // The first pair spells out its type so that the loop can deduce the list's element type. Each
    // search text has to occur in MODEL2_LIST, or replace throws on the failed find.
    for (auto [from, to] :
         {std::pair<std::string, std::string>{"\t20. Alert Mode\tHighway", "\t20. Alert Mode\tSmart mode"},
          {"\t15. GPS Distance\t600M", "\t15. GPS Distance\tAUTO"},
          {"\t22. Volume\t4", "\t22. Volume\t8"}})
        expected.replace(expected.find(from), from.size(), to);
    EXPECT_EQ(r.out, expected + block + "\n");
}

TEST(CliSettingsRead, ABlockOfTheOtherModelShowsWhatItCannotBeAsNotSet) {
    Unit unit(1);
    // Here --model overrides the unit, which is how a model 2 block gets onto a model 1 unit; the
    // read below goes by the unit's own model.
    ASSERT_EQ(unit.run({"apply", "--model", "2", "--set", "20=City2"}).exitCode, 0);
    auto r = unit.run({"read"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Byte 27 is 2: model 1 stores Highway 0, Expert 1, Silent 4.
    EXPECT_NE(r.out.find("18\t18. Alert Mode\tnot set\n"), std::string::npos) << r.out;
}

TEST(CliSettings, RefusesOptionsAndValuesThatDoNotExist) {
    Unit unit(1);
    const Bytes before = readFile(unit.alt1());
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // The cases cover numbers just outside each model's range, values of the other model, and text
    // that is nearly right: values match exactly, so "on" is not ON and " 4" with its space is not
    // 4.
    for (const Case& c : {
             Case{{"apply", "--set", "21=ON"}, "model 1 has no option 21; its options are 1 to 20"},
             Case{{"apply", "--model", "2", "--set", "23=ON"}, "model 2 has no option 23; its options are 1 to 22"},
             Case{{"apply", "--set", "0=ON"}, "model 1 has no option 0"},
             Case{{"apply", "--set", "13=1500M"},
                  "option 13. GPS Distance has no value \"1500M\"; allowed values: AUTO, 100M, 200M, 300M, 400M, 500M, "
                  "600M, 700M, 800M, 900M, 1000M"},
             Case{{"apply", "--set", "7=on"}, "option 7. K Band has no value \"on\"; allowed values: OFF, ON"},
             Case{{"apply", "--set", "18=Smart mode"},
                  "option 18. Alert Mode has no value \"Smart mode\"; allowed values: Highway, Expert, Silent"},
             Case{{"apply", "--set", "20= 4"}, "allowed values: 0, 1, 2, 3, 4, 5, 6, 7, 8"},
             Case{{"apply", "--set", "13"}, "--set takes NUMBER=VALUE"},
             Case{{"apply", "--set", "X=ON"}, "--set takes NUMBER=VALUE"},
             Case{{"apply", "--set", "=ON"}, "--set takes NUMBER=VALUE"},
         }) {
        auto r = unit.run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.says;
        EXPECT_EQ(r.out, "");
        // rfind with position 0 matches only at the start, so the message must begin with the
        // program's name.
        EXPECT_EQ(r.err.rfind("gps-update-cli: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // Exactly one line, so a refusal is not followed by help or a second message.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // One comparison after the loop covers all the cases, which run without --dry-run and would
    // otherwise have written.
    EXPECT_EQ(readFile(unit.alt1()), before);
    auto badModel = unit.run({"defaults", "--model", "3"});
    EXPECT_NE(badModel.exitCode, 0);
}

// Each command needs the unit for something: the first two to learn the model, apply to write the
// block and read to fetch it. Giving --model therefore does not spare the last two.
TEST(CliSettings, WithoutAUnitAsksForTheCable) {
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"settings", "defaults"},
             std::vector<std::string>{"settings", "apply", "--dry-run"},
             std::vector<std::string>{"settings", "apply", "--model", "1"},
             std::vector<std::string>{"settings", "read", "--model", "2"},
         }) {
        auto r = runCli(args);
        EXPECT_EQ(r.exitCode, 1) << args.back();
        EXPECT_EQ(r.err.rfind("gps-update-cli: Please connect the cable!!", 0), 0u) << r.err;
    }
}

} // namespace
