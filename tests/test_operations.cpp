// Background erase and write of prepared images on a simulated unit: the flash ends up
// as a real unit's would, the percent rises to 100 only when all the work is done, and a
// unit that fails mid-way ends the operation in an error.

#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include "device/dfu_error.h"
#include "device/discovery.h"
#include "device/memory_reader.h"
#include "device/stdfufiles.h"
#include "device/stdfuprt.h"
#include "support/sim_fixture.h"
#include "support/sim_profiles.h"
#include "support/test_images.h"

using namespace gpsu;
using gpsu::test::pattern;
using gpsu::test::SimFixture;

namespace {

struct Element {
    std::uint32_t address;
    std::vector<std::uint8_t> data;
};

// The record that launches operation on image h of the unit at path.
OPERATION_RECORD recordFor(DWORD operation, DFU_IMAGE h, const std::string& path) {
    OPERATION_RECORD record;
    record.Operation = operation;
    record.hImage = h;
    record.szDevLink = path;
    return record;
}

// A unit of the profile of the test's parameter (Param: test::ProfileParam or a
// test::CaseAndProfileParam).
template <class Param>
class OperationFixture : public ::testing::Test, public Param {
protected:
    OperationFixture() : sim(this->unitOptions()) {}

    void SetUp() override {
        ASSERT_EQ(STDFUPRT_CreateMappingFromDevice(sim.path(), &mapping, &count), DFU_OK) << dfuLastError();
        ASSERT_EQ(count, 2u);
    }
    void TearDown() override {
        STDFUPRT_DestroyMapping(&mapping);
        EXPECT_EQ(runningOperationCount(), 0u);
        if (!faultsSet) {
            EXPECT_TRUE(test::noErrorStates(sim.unit()));
        }
    }
    void setFaults(const sim::SimFaults& faults) {
        faultsSet = true;
        sim.unit().setFaults(faults);
    }

    DFU_IMAGE image(std::uint8_t alternate, const std::vector<Element>& elements, DWORD operation) {
        DFU_IMAGE h = nullptr;
        EXPECT_EQ(STDFUFILES_CreateImage(&h, alternate), DFU_OK);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            DFUIMAGEELEMENT e{elements[i].address, DWORD(elements[i].data.size()), elements[i].data.data()};
            EXPECT_EQ(STDFUFILES_SetImageElement(h, DWORD(i), true, e), DFU_OK);
        }
        EXPECT_EQ(STDFUFILES_FilterImageForOperation(h, &mapping[alternate], operation, 0), DFU_OK) << dfuLastError();
        return h;
    }

    // Runs the operation to its end; returns the status call's result and the record.
    DWORD run(DFU_IMAGE h, DWORD operation, OPERATION_RECORD& record, std::vector<std::uint8_t>* percents = nullptr) {
        record = recordFor(operation, h, sim.path());
        std::mutex m;
        if (percents)
            record.OnProgress = [&](std::uint8_t p) {
                std::lock_guard lock(m);
                percents->push_back(p);
            };
        DWORD id = 0;
        EXPECT_EQ(STDFUPRT_LaunchOperation(&record, &id), DFU_OK) << dfuLastError();
        EXPECT_TRUE(joinOperation(id));
        DWORD status = STDFUPRT_GetOperationStatus(id, &record);
        EXPECT_EQ(STDFUPRT_StopOperation(id, &record), DFU_OK);
        return status;
    }

    void eraseAndWrite(std::uint8_t alternate, const std::vector<Element>& elements) {
        DFU_IMAGE eraseImage = image(alternate, elements, OPERATION_ERASE);
        DFU_IMAGE writeImage = image(alternate, elements, OPERATION_WRITE);
        OPERATION_RECORD record;
        EXPECT_EQ(run(eraseImage, OPERATION_ERASE, record), DFU_OK) << record.ErrorText;
        EXPECT_EQ(record.Percent, 100);
        EXPECT_EQ(run(writeImage, OPERATION_WRITE, record), DFU_OK) << record.ErrorText;
        EXPECT_EQ(record.Percent, 100);
        STDFUFILES_DestroyImage(&eraseImage);
        STDFUFILES_DestroyImage(&writeImage);
    }

    SimFixture sim;
    PMAPPING mapping = nullptr;
    DWORD count = 0;
    bool faultsSet = false;
};

using OperationTest = OperationFixture<test::ProfileParam>;

TEST_P(OperationTest, EraseAndWriteSpanningSectorsLeaveTheRestAlone) {
    const auto before = sim.flash(1, 0, 0x20000);
    // Two elements over three 4 KiB sectors, the first starting mid-sector.
    std::vector<Element> elements = {{0x1100, pattern(5000, 1)}, {0x4010, pattern(300, 2)}};
    eraseAndWrite(1, elements);
    const auto after = sim.flash(1, 0, 0x20000);
    for (std::uint32_t a = 0; a < 0x20000; ++a) {
        std::uint8_t expected = before[a];
        if (a >= 0x1000 && a < 0x5000) expected = 0xFF; // sectors the elements touch
        for (const auto& e : elements)
            if (a >= e.address && a < e.address + e.data.size()) expected = e.data[a - e.address];
        ASSERT_EQ(after[a], expected) << "at " << a;
    }
}

TEST_P(OperationTest, FirmwareGoesToTheInternalFlash) {
    std::vector<Element> elements = {{0x08000000, pattern(40000, 3)}};
    eraseAndWrite(0, elements);
    EXPECT_EQ(sim.flash(0, 0x08000000, 40000), elements[0].data);
    EXPECT_EQ(sim.flash(0, 0x08000000 + 40000, 100), std::vector<std::uint8_t>(100, 0xFF)); // rest of sector 2
    EXPECT_EQ(sim.unit().counters().sectorErases, 3u);                                      // three 16 KiB sectors
}

TEST_P(OperationTest, PercentRisesStepByStepToOneHundred) {
    std::vector<Element> elements = {{0x10000, pattern(10 * 2048 + 5, 4)}};
    DFU_IMAGE h = image(1, elements, OPERATION_WRITE);
    // erase first so the write is meaningful
    DFU_IMAGE e = image(1, elements, OPERATION_ERASE);
    OPERATION_RECORD record;
    std::vector<std::uint8_t> percents;
    ASSERT_EQ(run(e, OPERATION_ERASE, record, &percents), DFU_OK);
    EXPECT_EQ(percents.back(), 100);
    percents.clear();
    ASSERT_EQ(run(h, OPERATION_WRITE, record, &percents), DFU_OK);
    ASSERT_GE(percents.size(), 10u);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(std::count(percents.begin(), percents.end(), 100), 1);
    EXPECT_EQ(percents.back(), 100);
    STDFUFILES_DestroyImage(&h);
    STDFUFILES_DestroyImage(&e);
}

TEST_P(OperationTest, WriteOverUnerasedFlashIsCaughtByReadingBack) {
    // The sample database lies at 20: writing over it without an erase ANDs the bits.
    std::vector<Element> elements = {{20, std::vector<std::uint8_t>(64, 0xA5)}};
    DFU_IMAGE h = image(1, elements, OPERATION_WRITE);
    OPERATION_RECORD record;
    ASSERT_EQ(run(h, OPERATION_WRITE, record), DFU_OK);
    std::vector<std::uint8_t> back;
    ASSERT_EQ(readMemoryRange(sim.path(), 1, 20, 64, back), DFU_OK);
    EXPECT_NE(back, elements[0].data);
    STDFUFILES_DestroyImage(&h);
}

TEST_P(OperationTest, ElementOutsideTheMemoryIsRefusedBeforeAnythingRuns) {
    DFU_IMAGE h = nullptr;
    ASSERT_EQ(STDFUFILES_CreateImage(&h, 1), DFU_OK);
    std::vector<std::uint8_t> data(16, 0);
    DFUIMAGEELEMENT e{0x7FFFF8, 16, data.data()};
    ASSERT_EQ(STDFUFILES_SetImageElement(h, 0, true, e), DFU_OK);
    EXPECT_NE(STDFUFILES_FilterImageForOperation(h, &mapping[1], OPERATION_WRITE, 0), DFU_OK);
    OPERATION_RECORD record = recordFor(OPERATION_WRITE, h, sim.path());
    DWORD id = 0;
    EXPECT_NE(STDFUPRT_LaunchOperation(&record, &id), DFU_OK); // not prepared
    EXPECT_EQ(id, 0u);
    STDFUFILES_DestroyImage(&h);
}

struct FaultCase {
    const char* name;
    DWORD operation;
    sim::SimFaults faults;
};

class OperationFaultTest : public OperationFixture<test::CaseAndProfileParam<FaultCase>> {};

TEST_P(OperationFaultTest, EndsInAFailureAndNeverAtOneHundred) {
    std::vector<Element> elements = {{0x20000, pattern(6 * 4096, 5)}};
    const DWORD op = theCase().operation;
    DFU_IMAGE h = image(1, elements, op);
    setFaults(theCase().faults);
    OPERATION_RECORD record;
    EXPECT_NE(run(h, op, record), DFU_OK);
    EXPECT_LT(record.Percent, 100);
    EXPECT_TRUE(record.Finished);
    EXPECT_FALSE(record.ErrorText.empty());
    STDFUFILES_DestroyImage(&h);
}

sim::SimFaults vanish(sim::SimPhase phase, std::uint64_t count) {
    sim::SimFaults f;
    f.vanish = sim::SimFaults::Vanish{phase, count};
    return f;
}
sim::SimFaults stall(sim::SimPhase phase, std::uint64_t count) {
    sim::SimFaults f;
    f.stopMoving = sim::SimFaults::StopMoving{phase, count};
    return f;
}
sim::SimFaults silent(sim::SimPhase phase, std::uint64_t count) {
    sim::SimFaults f;
    f.unresponsive = sim::SimFaults::Unresponsive{phase, count};
    return f;
}
sim::SimFaults refuse(std::uint32_t first, std::uint32_t last) {
    sim::SimFaults f;
    f.errorRanges.push_back({1, first, last});
    return f;
}

INSTANTIATE_CASES_ON_EACH_PROFILE(
    Faults, OperationFaultTest,
    ::testing::Values(FaultCase{"VanishMidErase", OPERATION_ERASE, vanish(sim::SimPhase::Erase, 3)},
                      FaultCase{"VanishMidWrite", OPERATION_WRITE, vanish(sim::SimPhase::Program, 4)},
                      FaultCase{"StallMidErase", OPERATION_ERASE, stall(sim::SimPhase::Erase, 2)},
                      FaultCase{"StallMidWrite", OPERATION_WRITE, stall(sim::SimPhase::Program, 5)},
                      FaultCase{"SilentMidWrite", OPERATION_WRITE, silent(sim::SimPhase::Program, 3)},
                      FaultCase{"ErrorMidErase", OPERATION_ERASE, refuse(0x22000, 0x22000)},
                      FaultCase{"ErrorMidWrite", OPERATION_WRITE, refuse(0x23000, 0x23010)}));

TEST_P(OperationTest, StoppingARunningOperationEndsIt) {
    std::vector<Element> elements = {{0x20000, pattern(8 * 4096, 6)}};
    DFU_IMAGE h = image(1, elements, OPERATION_ERASE);
    setFaults(stall(sim::SimPhase::Erase, 1));
    OPERATION_RECORD record = recordFor(OPERATION_ERASE, h, sim.path());
    DWORD id = 0;
    ASSERT_EQ(STDFUPRT_LaunchOperation(&record, &id), DFU_OK);
    EXPECT_EQ(STDFUPRT_StopOperation(id, &record), DFU_OK);
    EXPECT_LT(record.Percent, 100);
    EXPECT_NE(STDFUPRT_GetOperationStatus(id, &record), DFU_OK); // gone
    STDFUFILES_DestroyImage(&h);
}

INSTANTIATE_ON_EACH_PROFILE(OperationTest);

// A unit on the wall clock asking for the longest poll time-out there is (24 bits, 4.6
// hours): the operation must notice a stop within a slice of that wait, or the window
// that stops it would freeze. A regression hangs here until the test's time-out.
TEST(OperationStop, AStopEndsAWaitForTheUnitsLongestPollTimeOut) {
    sim::SimOptions options;
    options.minPollTimeoutMs = 0xFFFFFF;
    options.realTime = true;
    SimFixture sim(options);
    PMAPPING mapping = nullptr;
    DWORD count = 0;
    ASSERT_EQ(STDFUPRT_CreateMappingFromDevice(sim.path(), &mapping, &count), DFU_OK) << dfuLastError();
    DFU_IMAGE h = nullptr;
    ASSERT_EQ(STDFUFILES_CreateImage(&h, 1), DFU_OK);
    const auto data = pattern(4096, 1);
    DFUIMAGEELEMENT e{0x20000, DWORD(data.size()), data.data()};
    ASSERT_EQ(STDFUFILES_SetImageElement(h, 0, true, e), DFU_OK);
    ASSERT_EQ(STDFUFILES_FilterImageForOperation(h, &mapping[1], OPERATION_ERASE, 0), DFU_OK);

    // The operation has been told to wait 4.6 hours before it is stopped.
    std::promise<void> asked;
    std::once_flag once;
    setDfuTrace([&](const std::string& line) {
        if (line.find("poll 16777215 ms") != std::string::npos) std::call_once(once, [&] { asked.set_value(); });
    });
    OPERATION_RECORD record = recordFor(OPERATION_ERASE, h, sim.path());
    DWORD id = 0;
    ASSERT_EQ(STDFUPRT_LaunchOperation(&record, &id), DFU_OK);
    asked.get_future().wait();
    EXPECT_EQ(STDFUPRT_StopOperation(id, &record), DFU_OK);
    setDfuTrace({});
    EXPECT_LT(record.Percent, 100);
    EXPECT_EQ(runningOperationCount(), 0u);
    STDFUFILES_DestroyImage(&h);
    STDFUPRT_DestroyMapping(&mapping);
}

} // namespace
