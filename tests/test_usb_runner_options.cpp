// The runner's command line: which unit each option sets up, where the command starts,
// and what is refused.

#include <gtest/gtest.h>

#include "usbsim/runner_options.h"

using gpsu::usbsim::parseRunnerOptions;
using gpsu::usbsim::RunnerUnit;

namespace {

struct Accepted {
    const char* name;
    std::vector<std::string> args;
    std::vector<RunnerUnit> units;
    std::vector<std::string> command;
};

class RunnerOptionsAccepted : public ::testing::TestWithParam<Accepted> {};

TEST_P(RunnerOptionsAccepted, SetsUpEachUnitAndKeepsTheCommandWhole) {
    std::string error;
    const auto options = parseRunnerOptions(GetParam().args, &error);
    ASSERT_TRUE(options) << error;
    ASSERT_EQ(options->units.size(), GetParam().units.size());
    for (std::size_t i = 0; i < options->units.size(); ++i) {
        EXPECT_EQ(options->units[i].folder, GetParam().units[i].folder) << "unit " << i;
        EXPECT_EQ(options->units[i].model, GetParam().units[i].model) << "unit " << i;
        EXPECT_EQ(options->units[i].transferSize, GetParam().units[i].transferSize) << "unit " << i;
    }
    EXPECT_EQ(options->command, GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunnerOptionsAccepted,
    ::testing::Values(
        Accepted{"OneUnit", {"--sim", "a", "--", "dfu-util", "-l"}, {{"a", 1, 2048}}, {"dfu-util", "-l"}},
        Accepted{"OptionsFollowTheirUnit",
                 {"--sim", "a", "--sim-model", "2", "--sim", "b", "--sim-transfer-size", "1024", "--", "x"},
                 {{"a", 2, 2048}, {"b", 1, 1024}},
                 {"x"}},
        Accepted{"OptionsBeforeAnyUnitSetUpEveryUnit",
                 {"--sim-model=2", "--sim-transfer-size=64", "--sim=a", "--sim", "b", "--sim-model", "1", "--", "x"},
                 {{"a", 2, 64}, {"b", 1, 64}},
                 {"x"}},
        Accepted{"CommandWithoutSeparator", {"--sim", "a", "prog", "--sim", "b"}, {{"a", 1, 2048}}, {"prog", "--sim", "b"}},
        Accepted{"OptionsOfTheCommandAfterTheSeparator", {"--", "--sim", "a"}, {}, {"--sim", "a"}},
        Accepted{"NoUnitsAnEmptyBus", {"--", "lsusb"}, {}, {"lsusb"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* reason; // part of the message
};

class RunnerOptionsRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(RunnerOptionsRefused, SaysWhy) {
    std::string error;
    EXPECT_FALSE(parseRunnerOptions(GetParam().args, &error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunnerOptionsRefused,
    ::testing::Values(Refused{"NoCommand", {"--sim", "a"}, "no command"},
                      Refused{"NoCommandAfterSeparator", {"--sim", "a", "--"}, "no command"},
                      Refused{"MissingFolder", {"--sim"}, "needs a value"},
                      Refused{"EmptyFolder", {"--sim=", "--", "x"}, "needs a folder"},
                      Refused{"UnknownModel", {"--sim", "a", "--sim-model", "3", "--", "x"}, "1 or 2"},
                      Refused{"ModelNotANumber", {"--sim", "a", "--sim-model", "one", "--", "x"}, "1 or 2"},
                      Refused{"TransferSizeTooSmall", {"--sim", "a", "--sim-transfer-size", "63", "--", "x"}, "64 to 4096"},
                      Refused{"TransferSizeTooLarge", {"--sim", "a", "--sim-transfer-size", "4097", "--", "x"}, "64 to 4096"},
                      Refused{"UnknownOption", {"--simulate", "a", "--", "x"}, "unknown option --simulate"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunnerOptions, HelpNeedsNoCommand) {
    const auto options = parseRunnerOptions({"--help"}, nullptr);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->help);
}

} // namespace
