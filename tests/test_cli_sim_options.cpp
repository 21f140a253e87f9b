// gps-update-cli's options for the simulated unit's behaviour: --sim-profile and
// --sim-fault are checked before anything is done, and a fault shows in the command's
// outcome.

#include <gtest/gtest.h>

#include "support/run_process.h"
#include "support/temp_dir.h"

using gpsu::test::runCli;
using gpsu::test::TempDir;

namespace {

// Arguments that read the first 4096 bytes of alternate setting 1 into out. The fault cases below
// depend on this size: the offsets run from 0 to 4095, so the range 4095-4095 hits the last byte
// read. Changing the address or the length moves those cases too.
std::vector<std::string> readCommand(const std::string& unit, const std::string& out) {
    return {"--sim", unit, "memory", "read", "--alt", "1", "--address", "0", "--length", "4096", "-o", out};
}

TEST(CliSimOptions, RefusesBadSimulationOptionsBeforeDoingAnything) {
    TempDir dir;
    const auto unit = (dir / "unit").string();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--sim", unit, "--sim-fault", "vanish:upload:0", "devices"},
         "bad fault \"vanish:upload:0\": N counts from 1"},
        {{"--sim", unit, "--sim-fault", "vanish:upload", "--sim-fault", "error:1:9-5", "devices"},
         "FIRST is above LAST"},
        {{"--sim-fault", "vanish:upload", "devices"}, "--sim-fault needs a simulated unit (--sim DIR)"},
        {{"--sim-profile", "st-stack", "devices"}, "--sim-profile needs a simulated unit (--sim DIR)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const auto r = runCli(c.args);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        // A first run creates the unit's folder, so its absence shows that the bad option was
        // found before the unit was opened.
        EXPECT_FALSE(std::filesystem::exists(unit)) << "the unit was opened";
    }
    // A malformed spec shows the whole grammar.
    const auto r = runCli({"--sim", unit, "--sim-fault", "explode", "devices"});
    // One malformed spec must bring up these eight forms together, so a changed form has to be
    // changed here as well.
    for (const char* form : {"vanish:PHASE[:N]", "stop:PHASE[:N]", "silent:PHASE[:N]", "error:ALT:FIRST-LAST",
                             "fail-upload:ALT:FIRST-LAST", "short-upload:BYTES", "set-address", "status"})
        EXPECT_NE(r.err.find(form), std::string::npos) << form << " missing from " << r.err;
}

TEST(CliSimOptions, FaultsShowInTheCommandsOutcome) {
    TempDir dir;
    const auto unit = (dir / "unit").string();
    const auto out = (dir / "m.bin").string();
    struct Case {
        std::vector<std::string> faults;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {{}, 0, ""},
        {{"--sim-profile", "st-stack"}, 0, ""},
        {{"--sim-fault", "vanish:upload"}, 1, "no longer connected"},
        {{"--sim-fault", "vanish:upload:2"}, 1, "no longer connected"},
        {{"--sim-fault", "vanish:upload:3"}, 0, ""}, // the read takes two blocks
        {{"--sim-fault", "error:1:0-0"}, 1, "errTARGET"},
        {{"--sim-fault", "fail-upload:1:4095-4095"}, 1, "Reading"},
    };
    for (const Case& c : cases) {
        // back() on an empty vector is undefined, so the fault-free case gets a label of its own.
        SCOPED_TRACE(c.faults.empty() ? "no fault" : c.faults.back());
        // The cases share one output path. Without this removal, a file left by an earlier
        // successful read would still be there when a later read fails, and the existence check
        // below would judge the wrong run.
        std::filesystem::remove(out);
        auto args = c.faults;
        const auto read = readCommand(unit, out);
        args.insert(args.end(), read.begin(), read.end());
        const auto r = runCli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        // An empty text is found at position 0 of any string, so the successful cases demand
        // nothing of the error output.
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // A failed read must leave no output file, not even the block received before the fault.
        EXPECT_EQ(std::filesystem::exists(out), c.exitCode == 0);
    }
}

} // namespace
