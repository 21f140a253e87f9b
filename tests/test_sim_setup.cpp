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
    sim::SimSettings settings;
    settings.folder = std::move(folder);
    return settings;
}

TEST(SimSetup, RefusesEachMistakeNamingTheOption) {
    struct Case {
        std::function<void(sim::SimSettings&)> change;
        std::string error;
    };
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
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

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
    const auto setup = sim::checkSimSettings(settings, error);
    ASSERT_TRUE(setup) << error;
    EXPECT_EQ(setup->options.modelForNewFolder, 2);
    EXPECT_EQ(setup->options.transferSize, 1024);
    EXPECT_EQ(setup->options.profile, sim::SimProfile::StStack);
    EXPECT_FALSE(setup->options.realTime);
    setUsbEnabled(false);
    const std::shared_ptr<sim::SimUnit> unit = sim::openSimulatedUnit(*setup, error);
    ASSERT_TRUE(unit) << error;
    const auto listed = listDfuInterfaces();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(simulatedUnit(listed[0].path), unit);
    EXPECT_NE(unit->readFlash(1, 0x7F0038, 2), (std::vector<std::uint8_t>{0x88, 0x77})) << "a model 2 unit";
    removeSimulatedUnit(listed[0].path);
}

TEST(SimSetup, AFolderThatCannotHoldAUnitIsNamed) {
    TempDir dir;
    const std::string file = utf8Of(dir / "file");
    { std::ofstream(dir / "file") << "x"; }
    std::string error;
    const auto setup = sim::checkSimSettings(withFolder(file), error);
    ASSERT_TRUE(setup) << error;
    EXPECT_FALSE(sim::openSimulatedUnit(*setup, error));
    EXPECT_EQ(error.rfind("cannot open the simulated unit in " + file + ": ", 0), 0u) << error;
}

} // namespace
