// Faults written as text (--sim-fault): what each well-formed spec sets, and that a
// malformed one is refused with the grammar and changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sim/sim_fault_spec.h"

namespace gpsu::sim {
namespace {

using Check = std::function<bool(const SimFaults&)>;

bool sameRange(const SimAddressRange& r, std::uint8_t alternate, std::uint32_t first, std::uint32_t last) {
    return r.alternate == alternate && r.first == first && r.last == last;
}

template <typename Fault>
bool at(const std::optional<Fault>& fault, SimPhase phase, std::uint64_t count) {
    return fault && fault->phase == phase && fault->count == count;
}

TEST(SimFaultSpecTest, WellFormedSpecsSetTheirFault) {
    const std::pair<const char*, Check> cases[] = {
        {"vanish:upload", [](const SimFaults& f) { return at(f.vanish, SimPhase::Upload, 1); }},
        {"vanish:any:7", [](const SimFaults& f) { return at(f.vanish, SimPhase::AnyTransfer, 7); }},
        {"stop:erase:0x10", [](const SimFaults& f) { return at(f.stopMoving, SimPhase::Erase, 16); }},
        {"stop:set-address", [](const SimFaults& f) { return at(f.stopMoving, SimPhase::SetAddress, 1); }},
        {"silent:status:4294967295",
         [](const SimFaults& f) { return at(f.unresponsive, SimPhase::GetStatus, 0xFFFFFFFFu); }},
        {"silent:program:2", [](const SimFaults& f) { return at(f.unresponsive, SimPhase::Program, 2); }},
        {"error:1:0x1000-0x1FFF",
         [](const SimFaults& f) {
             return f.errorRanges.size() == 1 && sameRange(f.errorRanges[0], 1, 0x1000, 0x1FFF);
         }},
        {"error:0:134217728-134217728",
         [](const SimFaults& f) {
             return f.errorRanges.size() == 1 && sameRange(f.errorRanges[0], 0, 0x08000000, 0x08000000);
         }},
        {"fail-upload:255:0-0xffffffff",
         [](const SimFaults& f) {
             return f.failUploads.size() == 1 && sameRange(f.failUploads[0], 255, 0, 0xFFFFFFFFu);
         }},
        {"short-upload:100", [](const SimFaults& f) { return f.shortUploadBytes == 100u; }},
        {"short-upload:0X800", [](const SimFaults& f) { return f.shortUploadBytes == 0x800u; }},
        {"read-protected", [](const SimFaults& f) { return f.readProtected; }},
    };
    for (const auto& [spec, check] : cases) {
        SCOPED_TRACE(spec);
        SimFaults faults;
        std::string error;
        ASSERT_TRUE(addSimFaultSpec(spec, faults, &error)) << error;
        EXPECT_TRUE(check(faults));
    }
}

TEST(SimFaultSpecTest, RepeatedSpecsAddRangesAndReplaceTheRest) {
    SimFaults faults;
    for (const char* spec : {"vanish:erase:2", "error:1:0-9", "vanish:program", "error:0:0x08000000-0x08000FFF",
                             "fail-upload:1:5-5", "short-upload:9", "short-upload:3"})
        ASSERT_TRUE(addSimFaultSpec(spec, faults, nullptr)) << spec;
    EXPECT_TRUE(at(faults.vanish, SimPhase::Program, 1));
    ASSERT_EQ(faults.errorRanges.size(), 2u);
    EXPECT_TRUE(sameRange(faults.errorRanges[0], 1, 0, 9));
    EXPECT_TRUE(sameRange(faults.errorRanges[1], 0, 0x08000000, 0x08000FFF));
    ASSERT_EQ(faults.failUploads.size(), 1u);
    EXPECT_EQ(faults.shortUploadBytes, 3u);
    EXPECT_FALSE(faults.stopMoving);
    EXPECT_FALSE(faults.unresponsive);
}

TEST(SimFaultSpecTest, MalformedSpecsAreRefusedWithTheGrammar) {
    const char* cases[] = {
        "",                          // nothing
        "vanish",                    // no phase
        "explode:any",               // unknown kind
        "Vanish:any",                // kinds are lower case
        "vanish:everything",         // unknown phase
        "vanish:",                   // empty phase
        "vanish:any:0",              // requests count from 1
        "vanish:any:",               // empty N
        "vanish:any:0x",             // hex prefix alone
        "vanish:any:3x",             // trailing junk in a number
        "vanish:any:3:4",            // a field too many
        "stop:erase:-1",             // no signs
        "silent:upload:4294967296",  // past 32 bits
        "silent:upload:0x100000000", // past 32 bits in hex
        "error:1",                   // no range
        "error:1:5",                 // not a range
        "error:1:9-5",               // FIRST above LAST
        "error:1:-5",                // empty FIRST
        "error:1:5-",                // empty LAST
        "error:1:1-2-3",             // trailing junk in a range
        "error:256:0-1",             // ALT above 255
        "error::0-1",                // empty ALT
        "fail-upload:1:0-1:2",       // a field too many
        "fail-upload:1:0-0x1FFFFFFFF",
        "short-upload",       // no size
        "short-upload:",      // empty size
        "short-upload:12abc", // trailing junk
        "short-upload:1:2",   // a field too many
        "read-protected:1",   // a field too many
    };
    for (const char* spec : cases) {
        SCOPED_TRACE(spec);
        SimFaults faults;
        faults.shortUploadBytes = 42;
        std::string error;
        EXPECT_FALSE(addSimFaultSpec(spec, faults, &error));
        EXPECT_NE(error.find("\"" + std::string(spec) + "\""), std::string::npos) << error;
        const std::string grammar = simFaultGrammar();
        EXPECT_NE(error.find(grammar.substr(0, grammar.size() - 1)), std::string::npos) << error;
        EXPECT_EQ(faults.shortUploadBytes, 42u) << "a refused spec changes nothing";
        EXPECT_FALSE(faults.vanish || faults.stopMoving || faults.unresponsive);
        EXPECT_TRUE(faults.errorRanges.empty() && faults.failUploads.empty());
    }
}

} // namespace
} // namespace gpsu::sim
