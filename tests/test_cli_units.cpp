// gps-update-cli with more than one unit attached: each listed with its serial and port,
// each reachable by path, port path or serial, and no command that guesses which one.

#include <gtest/gtest.h>

#include "settings/settings_block.h"
#include "support/file_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"
#include "support/test_images.h"

using gpsu::test::pattern;
using gpsu::test::readBytes;
using gpsu::test::runCli;
using gpsu::test::TempDir;
using gpsu::test::writeDfu;

namespace {

// The units are numbered from 1 in the order of their --sim options, and the number appears in the
// path, the serial and the port alike. The whole output is compared, tabs included, because
// scripts can split the lines on them.
TEST(CliUnits, DevicesListsEveryUnitWithItsSerialAndPort) {
    TempDir dir;
    const auto r = runCli({"--sim", (dir / "a").string(), "--sim", (dir / "b").string(), "devices"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "SIM:1\tSTM Device in DFU Mode\tSIM-UNIT-1\tsim-1\n"
                     "SIM:2\tSTM Device in DFU Mode\tSIM-UNIT-2\tsim-2\n");
}

// The model command serves as a probe: it prints different bytes for the two units, so its output
// proves which unit was opened and not merely that one was.
TEST(CliUnits, TheUnitIsChosenByPathPortOrSerialAndNeverGuessed) {
    TempDir dir;
    // The first unit is of model 1, the second of model 2: the model read tells which
    // one a command worked on.
    const std::vector<std::string> units = {"--sim", (dir / "a").string(), "--sim", (dir / "b").string(), "--sim-model",
                                            "2"};
    struct Case {
        std::vector<std::string> choice;
        int exitCode;
        const char* out;
        const char* err;
    };
    // The path matches without regard to case: "sim:2" finds SIM:2. With a hyphen, "sim-2" is the
    // port path of the same unit. The two refusals differ in status: 2 when no choice was made
    // among several units, 1 when the choice given matches none.
    const Case cases[] = {
        {{"--device", "SIM:1"}, 0, "1 88 77\n", ""},
        {{"--device", "sim:2"}, 0, "2 30 06\n", ""},
        {{"--device", "sim-2"}, 0, "2 30 06\n", ""},
        {{"--device", "SIM-UNIT-1"}, 0, "1 88 77\n", ""},
        {{}, 2, "", "gps-update-cli: 2 units are attached; choose one with --device (see: devices)\n"},
        {{"--device", "sim-3"},
         1,
         "",
         "gps-update-cli: No DFU interface has the path, port path or serial sim-3 (see: devices)\n"},
    };
    for (const Case& c : cases) {
        // The order matters: --sim-model closes the list of units and so belongs to the second
        // one, then comes the choice, and the command stands last.
        std::vector<std::string> args = units;
        args.insert(args.end(), c.choice.begin(), c.choice.end());
        args.push_back("model");
        const auto r = runCli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << args.back() << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

// None of these commands names a unit, so each must stop with status 2. The update names a file
// that is not created here. It still has to report the two units, which means that the choice of
// unit is settled before the missing file can be reported.
TEST(CliUnits, EveryCommandOnAUnitRefusesToGuess) {
    TempDir dir;
    const auto out = (dir / "out").string();
    const std::vector<std::vector<std::string>> commands = {
        {"memory", "read", "--address", "0", "--length", "4", "-o", out},
        {"db", "read", "--db", "-o", out},
        {"settings", "apply"},
        {"update", "--db", (dir / "none.dfu").string()},
    };
    for (const auto& command : commands) {
        std::vector<std::string> args = {"--sim", (dir / "a").string(), "--sim", (dir / "b").string()};
        args.insert(args.end(), command.begin(), command.end());
        const auto r = runCli(args);
        EXPECT_EQ(r.exitCode, 2) << command[0] << ": " << r.err;
        EXPECT_NE(r.err.find("2 units are attached"), std::string::npos) << r.err;
        // The refusal has to come before the output file is created.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// The first two runs differ only in --device. The same fault is present in both, so success on
// sim-1 and failure on sim-2 show that it is tied to the --sim option before it.
TEST(CliUnits, EachUnitKeepsItsOwnOptionsAndFolder) {
    TempDir dir;
    const auto a = (dir / "a").string();
    const auto b = (dir / "b").string();
    // The fault given after the second --sim is that unit's alone.
    auto r = runCli({"--sim", a, "--sim", b, "--sim-fault", "vanish:upload", "--device", "sim-1", "model"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    r = runCli({"--sim", a, "--sim", b, "--sim-fault", "vanish:upload", "--device", "sim-2", "model"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("lost"), std::string::npos) << r.err;

    // Two units on one folder would share the same flash files, so the repeated folder is refused
    // even for devices, which only lists.
    r = runCli({"--sim", a, "--sim", a, "devices"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("is given twice"), std::string::npos) << r.err;
}

// The faulty unit is placed in the middle, so that a run which stopped at the first failure would
// be caught by the missing result of sim-3.
TEST(CliUnitsAll, UpdatesEveryUnitAndAFaultyOneStopsNoOther) {
    TempDir dir;
    const std::string db = writeDfu(dir / "db.dfu", 1, {{0x2000, pattern(5000, 7)}});
    // The second of three units vanishes while it is erased.
    const auto r = runCli({"--sim", (dir / "a").string(), "--sim", (dir / "b").string(), "--sim-fault", "vanish:erase",
                           "--sim", (dir / "c").string(), "--all", "update", "--db", db, "--verify"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    // rfind with position 0 tests whether the output starts with this text. The reason after
    // "failed: " is left open.
    EXPECT_EQ(r.out.rfind("sim-1\tdone\nsim-2\tfailed: ", 0), 0u) << r.out;
    // The leading newline ties sim-3 to the start of a line, and the count must follow directly
    // after it. One failure among three gives "2 of 3" and status 1.
    EXPECT_NE(r.out.find("\nsim-3\tdone\n2 of 3 units done\n"), std::string::npos) << r.out;
    // Progress comes as plain lines, each naming its unit.
    EXPECT_NE(r.err.find("sim-3: DB write 100%"), std::string::npos) << r.err;
    // Only the two healthy units are compared, since b was cut off during its erase.
    for (const char* unit : {"a", "c"}) {
        const auto flash = readBytes(dir / unit / "alt1.bin");
        const auto written = pattern(5000, 7);
        // This must stop the test when the file is too short: the comparison below reads up to
        // offset 0x2000 + 5000 = 13192 and would otherwise run past the end.
        ASSERT_GE(flash.size(), 0x2000u + written.size());
        EXPECT_TRUE(std::equal(written.begin(), written.end(), flash.begin() + 0x2000)) << unit;
    }
}

TEST(CliUnitsAll, AppliesTheSettingsToEveryUnitOfItsOwnModel) {
    TempDir dir;
    const auto r = runCli({"--sim", (dir / "a").string(), "--sim", (dir / "b").string(), "--sim-model", "2", "--all",
                           "settings", "apply"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "sim-1\tdone\nsim-2\tdone\n2 of 2 units done\n");
    // Unit a was given no --sim-model and is expected to be model 1. The blocks of the two models
    // differ, so one block written to both units would fail for one of them.
    for (const auto& [unit, model] : {std::pair{"a", 1}, std::pair{"b", 2}}) {
        const auto flash = readBytes(dir / unit / "alt1.bin");
        const gpsu::SettingsBlock expected = gpsu::DefaultSettingsBlock(model);
        ASSERT_GE(flash.size(), gpsu::SETTINGS_BLOCK_ADDRESS + gpsu::SETTINGS_BLOCK_LENGTH);
        EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + gpsu::SETTINGS_BLOCK_LENGTH,
                               flash.begin() + gpsu::SETTINGS_BLOCK_ADDRESS))
            << unit;
    }
}

// The fault strikes at the 40th upload, when part of the first unit has already been read. A
// missing manifest is what tells such a broken backup from a complete one, so it must not appear
// until the unit has been read to its end.
TEST(CliUnitsAll, BacksEveryUnitUpIntoAFolderNamedForItsPort) {
    TempDir dir;
    const auto out = dir / "backups";
    // The first unit cannot be read to its end: its folder gets no manifest, the second's
    // backup is whole.
    const auto r = runCli({"--sim", (dir / "a").string(), "--sim-fault", "vanish:upload:40", "--sim",
                           (dir / "b").string(), "--all", "backup", "-o", out.string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out.rfind("sim-1\tfailed: ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nsim-2\tdone\n1 of 2 units done\n"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(out / "sim-1" / "manifest.json"));
    EXPECT_TRUE(std::filesystem::exists(out / "sim-2" / "manifest.json"));
    EXPECT_FALSE(readBytes(out / "sim-2" / "alt1.bin").empty()) << "the sample database is kept";
}

TEST(CliUnitsAll, IsRefusedWhereItHasNoMeaning) {
    TempDir dir;
    const std::vector<std::string> units = {"--sim", (dir / "a").string(), "--sim", (dir / "b").string()};
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        // An exitCode of -1 stands for any status but 0, for a refusal whose exact number is not
        // fixed here.
        const char* says;
    };
    const Case cases[] = {
        {{"--all", "model"}, 2, "gps-update-cli: --all works with update, settings apply and backup\n"},
        {{"--all", "--device", "sim-1", "settings", "apply"}, -1, "--device"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = units;
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runCli(args);
        // The exact status is compared only where the case gives one. The check for a status other
        // than 0 holds for both cases.
        if (c.exitCode >= 0) {
            EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        }
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // Nothing attached: nothing done, and said.
    const auto r = runCli({"--all", "settings", "apply"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("No unit found"), std::string::npos) << r.err;
}

} // namespace
