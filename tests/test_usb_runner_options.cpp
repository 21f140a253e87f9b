// The runner's command line: which unit each option sets up, where the command starts,
// and what is refused.

#include <gtest/gtest.h>

#include "usbsim/runner_options.h"

using gpsu::usbsim::parseRunnerOptions;

namespace {

// The two profiles the tables name; a row that gives no --sim-profile expects Default.
constexpr auto Default = gpsu::sim::SimProfile::Default;
constexpr auto St = gpsu::sim::SimProfile::StStack;

// How a unit is set up, faults aside.
struct Unit {
    std::string folder;
    // Without options of its own a unit is expected to have model 1 and transfer size 2048, as the
    // OneUnit row shows.
    int model;
    int transferSize;
    gpsu::sim::SimProfile profile;
};

struct Accepted {
    const char* name;
    // The arguments start with the first option; no program name stands in front of them.
    std::vector<std::string> args;
    std::vector<Unit> units;
    std::vector<std::string> command;
};

class RunnerOptionsAccepted : public ::testing::TestWithParam<Accepted> {};

TEST_P(RunnerOptionsAccepted, SetsUpEachUnitAndKeepsTheCommandWhole) {
    std::string error;
    const auto options = parseRunnerOptions(GetParam().args, &error);
    ASSERT_TRUE(options) << error;
    // A differing count has to end the test here: the loop uses the parsed units' index on the
    // expected units too, and would run past the end of a shorter list.
    ASSERT_EQ(options->units.size(), GetParam().units.size());
    for (std::size_t i = 0; i < options->units.size(); ++i) {
        EXPECT_EQ(options->units[i].folder, GetParam().units[i].folder) << "unit " << i;
        EXPECT_EQ(options->units[i].model, GetParam().units[i].model) << "unit " << i;
        EXPECT_EQ(options->units[i].transferSize, GetParam().units[i].transferSize) << "unit " << i;
        EXPECT_EQ(options->units[i].profile, GetParam().units[i].profile) << "unit " << i;
    }
    EXPECT_EQ(options->command, GetParam().command);
}

// An option after a --sim changes that unit alone; one before the first --sim becomes the starting
// value of every unit. In OptionsBeforeAnyUnitSetUpEveryUnit, a and b both start with model 2 and
// size 64, then b's own --sim-model 1 wins, giving {b, 1, 64}. Values may follow a space or an
// equals sign. The first word that is no option starts the command even without a separator, so a
// later --sim belongs to the command and sets up no second unit.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunnerOptionsAccepted,
    ::testing::Values(
        Accepted{"OneUnit", {"--sim", "a", "--", "dfu-util", "-l"}, {{"a", 1, 2048, Default}}, {"dfu-util", "-l"}},
        Accepted{"OptionsFollowTheirUnit",
                 {"--sim", "a", "--sim-model", "2", "--sim", "b", "--sim-transfer-size", "1024", "--", "x"},
                 {{"a", 2, 2048, Default}, {"b", 1, 1024, Default}},
                 {"x"}},
        Accepted{"OptionsBeforeAnyUnitSetUpEveryUnit",
                 {"--sim-model=2", "--sim-transfer-size=64", "--sim=a", "--sim", "b", "--sim-model", "1", "--", "x"},
                 {{"a", 2, 64, Default}, {"b", 1, 64, Default}},
                 {"x"}},
        Accepted{"ProfileFollowsItsUnit",
                 {"--sim-profile", "st-stack", "--sim", "a", "--sim", "b", "--sim-profile=default", "--sim", "c",
                  "--sim-profile", "st-stack", "--", "x"},
                 {{"a", 1, 2048, St}, {"b", 1, 2048, Default}, {"c", 1, 2048, St}},
                 {"x"}},
        Accepted{"CommandWithoutSeparator",
                 {"--sim", "a", "prog", "--sim", "b"},
                 {{"a", 1, 2048, Default}},
                 {"prog", "--sim", "b"}},
        Accepted{"OptionsOfTheCommandAfterTheSeparator", {"--", "--sim", "a"}, {}, {"--sim", "a"}},
        Accepted{"NoUnitsAnEmptyBus", {"--", "lsusb"}, {}, {"lsusb"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* reason; // part of the message
};

class RunnerOptionsRefused : public ::testing::TestWithParam<Refused> {};

// A refusal is an empty result plus a message; only a telling part of the message is compared, so
// its other wording may change.
TEST_P(RunnerOptionsRefused, SaysWhy) {
    std::string error;
    EXPECT_FALSE(parseRunnerOptions(GetParam().args, &error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// 63 and 4097 lie just outside the range at either end, while 64 is accepted in the table above. A
// --sim with nothing after it lacks a value, but "--sim=" has one that is empty, hence the two
// different messages. A bad fault is refused also when it comes before any unit, as the reversed
// range 9-5 does.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunnerOptionsRefused,
    ::testing::Values(
        Refused{"NoCommand", {"--sim", "a"}, "no command"},
        Refused{"NoCommandAfterSeparator", {"--sim", "a", "--"}, "no command"},
        Refused{"MissingFolder", {"--sim"}, "needs a value"},
        Refused{"EmptyFolder", {"--sim=", "--", "x"}, "needs a folder"},
        Refused{"UnknownModel", {"--sim", "a", "--sim-model", "3", "--", "x"}, "1 or 2"},
        Refused{"ModelNotANumber", {"--sim", "a", "--sim-model", "one", "--", "x"}, "1 or 2"},
        Refused{"TransferSizeTooSmall", {"--sim", "a", "--sim-transfer-size", "63", "--", "x"}, "64 to 4096"},
        Refused{"TransferSizeTooLarge", {"--sim", "a", "--sim-transfer-size", "4097", "--", "x"}, "64 to 4096"},
        Refused{"UnknownOption", {"--simulate", "a", "--", "x"}, "unknown option --simulate"},
        Refused{"UnknownProfile", {"--sim", "a", "--sim-profile", "st", "--", "x"}, "default, st-stack, not st"},
        Refused{
            "MalformedFault", {"--sim", "a", "--sim-fault", "vanish:nowhere", "--", "x"}, "unknown phase \"nowhere\""},
        Refused{"FaultShowsTheGrammar",
                {"--sim-fault=error:1:9-5", "--sim", "a", "--", "x"},
                "fail-upload:ALT:FIRST-LAST"}),
    [](const auto& info) { return std::string(info.param.name); });

// The error range given before the first --sim goes to both units. Unit a adds a vanish and so
// keeps one range; unit b adds error:0:5-6 to the inherited one and ends with two, the inherited
// range first.
TEST(RunnerOptions, FaultsAddUpPerUnit) {
    std::string error;
    const auto options =
        parseRunnerOptions({"--sim-fault", "error:1:0-9", "--sim", "a", "--sim-fault", "vanish:upload:2", "--sim", "b",
                            "--sim-fault=error:0:5-6", "--sim-fault", "short-upload:7", "--", "x"},
                           &error);
    ASSERT_TRUE(options) << error;
    ASSERT_EQ(options->units.size(), 2u);
    const auto& a = options->units[0].faults;
    const auto& b = options->units[1].faults;
    // The optional is dereferenced next, so an empty one must end the test.
    ASSERT_TRUE(a.vanish);
    EXPECT_EQ(a.vanish->phase, gpsu::sim::SimPhase::Upload);
    EXPECT_EQ(a.vanish->count, 2u);
    EXPECT_EQ(a.errorRanges.size(), 1u);
    EXPECT_FALSE(a.shortUploadBytes);
    EXPECT_FALSE(b.vanish);
    // Index 1 is read below, so fewer than two ranges must end the test.
    ASSERT_EQ(b.errorRanges.size(), 2u);
    EXPECT_EQ(b.errorRanges[1].alternate, 0);
    EXPECT_EQ(b.shortUploadBytes, 7u);
}

TEST(RunnerOptions, HelpNeedsNoCommand) {
    // The error pointer may be null here, and the result is present although no command was given.
    const auto options = parseRunnerOptions({"--help"}, nullptr);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->help);
}

} // namespace
