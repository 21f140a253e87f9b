// The simulated unit's options as both programs take them: every mistake refused in the
// same words before a unit is opened, and a checked setup that opens the unit it describes.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "device/discovery.h"
#include "sim/sim_backend.h"
#include "sim/sim_setup.h"
#include "support/temp_dir.h"
#include "util/utf8_path.h"

using namespace gpsu;
using gpsu::test::TempDir;

namespace {

// Settings with a folder and whatever a case changes.
sim::SimSettings withFolder(std::string folder) {
    // Options that a case leaves alone keep their defaults, so an error can only come from what
    // the case changed or from the folder.
    sim::SimSettings settings;
    settings.folder = std::move(folder);
    return settings;
}

// Each case starts from settings that name a folder and then spoils them. The check has to fail
// and say why, and the case name in a failure is the text that was expected.
TEST(SimSetup, RefusesEachMistakeNamingTheOption) {
    struct Case {
        std::function<void(sim::SimSettings&)> change;
        std::string error;
    };
    // The two cases that expect "needs a simulated unit" also clear the folder, because only a
    // missing folder makes those options a mistake in themselves. 63 and 4097 lie one outside
    // either end of 64 to 4096, and "st" shows that the beginning of a profile name is not enough.
    const Case cases[] = {
        {[](auto& s) { s.faults = {"vanish:nowhere"}; }, "vanish:nowhere"},
        {[](auto& s) { s.faults = {"vanish:upload"}, s.folder.clear(); },
         "--sim-fault needs a simulated unit (--sim DIR)"},
        {[](auto& s) { s.profile = "st-stack", s.folder.clear(); }, "--sim-profile needs a simulated unit (--sim DIR)"},
        {[](auto& s) { s.profile = "st"; }, "--sim-profile must be one of default, st-stack"},
        {[](auto& s) { s.model = 3; }, "--sim-model must be 1 or 2"},
        {[](auto& s) { s.transferSize = 63; }, "--sim-transfer-size must be 64 to 4096"},
        {[](auto& s) { s.transferSize = 4097; }, "--sim-transfer-size must be 64 to 4096"},
    };
    for (const Case& c : cases) {
        sim::SimSettings settings = withFolder("u");
        c.change(settings);
        std::string error;
        EXPECT_FALSE(sim::checkSimSettings(settings, error)) << c.error;
        // The text is searched for, not compared whole: the first case gives only the refused
        // fault, which the message must quote.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// A result that tests true therefore does not promise a unit to open, only that nothing was wrong.
TEST(SimSetup, NoFolderMeansNoUnitAndNoMistake) {
    std::string error;
    EXPECT_TRUE(sim::checkSimSettings({}, error)) << error;
}

TEST(SimSetup, ACheckedSetupOpensTheUnitItDescribes) {
    TempDir dir;
    std::string error;
    sim::SimSettings settings = withFolder(utf8Of(dir / "unit"));
    settings.model = 2;
    settings.transferSize = 1024;
    settings.profile = "st-stack";
    settings.faults = {"vanish:upload"};
    // The folder does not exist yet at this point, so the model chosen above decides what the new
    // unit holds.
    const auto setup = sim::checkSimSettings(settings, error);
    ASSERT_TRUE(setup) << error;
    EXPECT_EQ(setup->options.modelForNewFolder, 2);
    EXPECT_EQ(setup->options.transferSize, 1024);
    EXPECT_EQ(setup->options.profile, sim::SimProfile::StStack);
    EXPECT_FALSE(setup->options.realTime);
    // With USB off, a real device plugged into the machine cannot add to the list, which must hold
    // exactly one entry below.
    setUsbEnabled(false);
    const std::shared_ptr<sim::SimUnit> unit = sim::openSimulatedUnit(*setup, error);
    ASSERT_TRUE(unit) << error;
    const auto listed = listDfuInterfaces();
    ASSERT_EQ(listed.size(), 1u);
    // The listed path has to lead back to the very same object, not to a second unit on the same
    // folder.
    EXPECT_EQ(simulatedUnit(listed[0].path), unit);
    // 0x88, 0x77 are the bytes a new model 1 unit carries here, so finding them would mean the
    // model option was lost on the way.
    EXPECT_NE(unit->readFlash(1, 0x7F0038, 2), (std::vector<std::uint8_t>{0x88, 0x77})) << "a model 2 unit";
    // The unit was registered for the whole process, so it is taken out again before other tests
    // list interfaces.
    removeSimulatedUnit(listed[0].path);
}

TEST(SimSetup, AFolderThatCannotHoldAUnitIsNamed) {
    TempDir dir;
    const std::string file = utf8Of(dir / "file");
    { std::ofstream(dir / "file") << "x"; }
    std::string error;
    const auto setup = sim::checkSimSettings(withFolder(file), error);
    // The check looks at the options and lets this folder pass; that a file is in the way shows
    // only on opening.
    ASSERT_TRUE(setup) << error;
    EXPECT_FALSE(sim::openSimulatedUnit(*setup, error));
    // rfind with position 0 tests for a beginning, which leaves the reason after the colon free.
    EXPECT_EQ(error.rfind("cannot open the simulated unit in " + file + ": ", 0), 0u) << error;
}

TEST(SimSetup, EachSimStartsAUnitThatTheOptionsAfterItSetUp) {
    sim::SimSettings defaults;
    defaults.realTime = true;
    std::string error;
    // Options before the first --sim are the starting point of every unit: both get the fault
    // "vanish:upload" and model 2. Options after a --sim change that unit alone, so b ends with
    // model 1 while a keeps 2.
    const auto units = sim::simUnitsFromArguments({{"--sim-fault", "vanish:upload"},
                                                   {"--sim-model", "2"},
                                                   {"--sim", "a"},
                                                   {"--sim", "b"},
                                                   {"--sim-model", "1"},
                                                   {"--sim-profile", "st-stack"},
                                                   {"--sim-fault", "stop:erase"},
                                                   {"--sim-transfer-size", "1024"}},
                                                  defaults, error);
    ASSERT_TRUE(units) << error;
    ASSERT_EQ(units->size(), 2u);
    const sim::SimSettings& a = (*units)[0];
    const sim::SimSettings& b = (*units)[1];
    EXPECT_EQ(a.folder, "a");
    EXPECT_EQ(a.model, 2);
    EXPECT_EQ(a.faults, std::vector<std::string>{"vanish:upload"});
    EXPECT_EQ(a.profile, "");
    EXPECT_EQ(a.transferSize, 2048);
    // No argument sets this; it comes from the defaults handed in.
    EXPECT_TRUE(a.realTime);
    EXPECT_EQ(b.folder, "b");
    EXPECT_EQ(b.model, 1);
    // A repeated fault adds to the list, whereas a repeated model replaces the earlier one.
    EXPECT_EQ(b.faults, (std::vector<std::string>{"vanish:upload", "stop:erase"}));
    EXPECT_EQ(b.profile, "st-stack");
    EXPECT_EQ(b.transferSize, 1024);

    // Without a --sim the options stay for checkSimSettings to judge.
    const auto none = sim::simUnitsFromArguments({{"--sim-fault", "vanish:upload"}}, {}, error);
    // The result is one unit without a folder, not an empty list, so the stray option is still
    // there to be refused.
    ASSERT_TRUE(none && none->size() == 1u);
    EXPECT_FALSE(sim::checkSimUnits(*none, error));
    EXPECT_EQ(error, "--sim-fault needs a simulated unit (--sim DIR)");

    // A value that is no number fails while the arguments are read; a number out of range is left
    // to the check.
    EXPECT_FALSE(sim::simUnitsFromArguments({{"--sim", "a"}, {"--sim-model", "two"}}, {}, error));
    EXPECT_EQ(error, "--sim-model needs a number, not \"two\"");
}

TEST(SimSetup, TwoUnitsNeverShareAFolder) {
    TempDir dir;
    std::string error;
    const std::string folder = utf8Of(dir / "unit");
    // The second path has an extra "." in it, so the two differ as text but mean the same folder.
    // Reading the arguments accepts both; only the check of all units together refuses them.
    const auto units =
        sim::simUnitsFromArguments({{"--sim", folder}, {"--sim", utf8Of(dir / "." / "unit")}}, {}, error);
    ASSERT_TRUE(units) << error;
    EXPECT_FALSE(sim::checkSimUnits(*units, error));
    EXPECT_NE(error.find("is given twice: each simulated unit needs a folder of its own"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir / "unit")) << "nothing is opened before every unit is checked";
}

} // namespace
