// Background erase and write of prepared images on a simulated unit: the flash ends up
// as a real unit's would, the percent rises to 100 only when all the work is done, and a
// unit that fails mid-way ends the operation in an error.

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>

#include "device/background_operation.h"
#include "device/dfu_failure.h"
#include "device/dfu_file.h"
#include "device/discovery.h"
#include "device/layout_reader.h"
#include "device/memory_reader.h"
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

using Image = std::shared_ptr<const DfuImage>;

// An image of the elements for the alternate setting, unprepared.
DfuImage imageOf(std::uint8_t alternate, const std::vector<Element>& elements) {
    DfuImage image;
    image.alternate = alternate;
    for (const Element& e : elements) image.elements.push_back({e.address, e.data});
    return image;
}

// What an operation came to once it had ended.
struct Ended {
    Status status;
    std::uint8_t percent = 0;
    bool finished = false;
};

// A unit of the profile of the test's parameter (Param: test::ProfileParam or a
// test::CaseAndProfileParam).
template <class Param>
class OperationFixture : public ::testing::Test, public Param {
protected:
    OperationFixture() : sim(this->unitOptions()) {}

    void SetUp() override {
        auto read = readMemoryLayouts(sim.path());
        ASSERT_TRUE(read.ok()) << read.text();
        layouts = std::move(*read);
        ASSERT_EQ(layouts.size(), 2u);
    }
    void TearDown() override {
        EXPECT_EQ(BackgroundOperation::count(), 0u);
        if (!faultsSet) {
            EXPECT_TRUE(test::noErrorStates(sim.unit()));
        }
    }
    void setFaults(const sim::SimFaults& faults) {
        faultsSet = true;
        sim.unit().setFaults(faults);
    }

    Image image(std::uint8_t alternate, const std::vector<Element>& elements, ImageOperation operation) {
        auto h = std::make_shared<DfuImage>(imageOf(alternate, elements));
        std::string error;
        EXPECT_TRUE(prepareImage(*h, layouts[alternate], operation, &error)) << error;
        return h;
    }

    // Runs the operation to its end.
    Ended run(const Image& h, ImageOperation operation, std::vector<std::uint8_t>* percents = nullptr) {
        std::mutex m;
        std::function<void(std::uint8_t)> told;
        if (percents)
            told = [&](std::uint8_t p) {
                std::lock_guard lock(m);
                percents->push_back(p);
            };
        BackgroundOperation op(sim.path(), operation, h, told);
        op.join();
        return {op.status(), op.percent(), op.finished()};
    }

    void eraseAndWrite(std::uint8_t alternate, const std::vector<Element>& elements) {
        const Image eraseImage = image(alternate, elements, ImageOperation::Erase);
        const Image writeImage = image(alternate, elements, ImageOperation::Write);
        Ended erased = run(eraseImage, ImageOperation::Erase);
        EXPECT_TRUE(erased.status.ok()) << erased.status.text();
        EXPECT_EQ(erased.percent, 100);
        Ended written = run(writeImage, ImageOperation::Write);
        EXPECT_TRUE(written.status.ok()) << written.status.text();
        EXPECT_EQ(written.percent, 100);
    }

    SimFixture sim;
    std::vector<MemoryLayout> layouts;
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
    const Image h = image(1, elements, ImageOperation::Write);
    // erase first so the write is meaningful
    const Image e = image(1, elements, ImageOperation::Erase);
    std::vector<std::uint8_t> percents;
    ASSERT_TRUE(run(e, ImageOperation::Erase, &percents).status.ok());
    EXPECT_EQ(percents.back(), 100);
    percents.clear();
    ASSERT_TRUE(run(h, ImageOperation::Write, &percents).status.ok());
    ASSERT_GE(percents.size(), 10u);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(std::count(percents.begin(), percents.end(), 100), 1);
    EXPECT_EQ(percents.back(), 100);
}

TEST_P(OperationTest, WriteOverUnerasedFlashIsCaughtByReadingBack) {
    // The sample database lies at 20: writing over it without an erase ANDs the bits.
    std::vector<Element> elements = {{20, std::vector<std::uint8_t>(64, 0xA5)}};
    const Image h = image(1, elements, ImageOperation::Write);
    ASSERT_TRUE(run(h, ImageOperation::Write).status.ok());
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(readMemoryRange(sim.path(), 1, 20, 64, back).ok());
    EXPECT_NE(back, elements[0].data);
}

TEST_P(OperationTest, ElementOutsideTheMemoryIsRefusedBeforeAnythingRuns) {
    auto h = std::make_shared<DfuImage>(imageOf(1, {{0x7FFFF8, std::vector<std::uint8_t>(16, 0)}}));
    EXPECT_FALSE(prepareImage(*h, layouts[1], ImageOperation::Write));
    // Not prepared: the operation ends in a failure without a word to the unit.
    const auto before = sim.unit().counters().controlTransfers;
    const Ended ended = run(h, ImageOperation::Write);
    EXPECT_EQ(ended.status.code(), DFU_ERR_BAD_PARAMETER);
    EXPECT_EQ(ended.status.text(), "The image was not prepared for this operation.");
    EXPECT_EQ(ended.percent, 0);
    EXPECT_EQ(sim.unit().counters().controlTransfers, before);
}

struct FaultCase {
    const char* name;
    ImageOperation operation;
    sim::SimFaults faults;
};

class OperationFaultTest : public OperationFixture<test::CaseAndProfileParam<FaultCase>> {};

TEST_P(OperationFaultTest, EndsInAFailureAndNeverAtOneHundred) {
    std::vector<Element> elements = {{0x20000, pattern(6 * 4096, 5)}};
    const ImageOperation op = theCase().operation;
    const Image h = image(1, elements, op);
    setFaults(theCase().faults);
    const Ended ended = run(h, op);
    EXPECT_FALSE(ended.status.ok());
    EXPECT_NE(ended.status.code(), 0u);
    EXPECT_LT(ended.percent, 100);
    EXPECT_TRUE(ended.finished);
    EXPECT_FALSE(ended.status.text().empty());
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
    ::testing::Values(FaultCase{"VanishMidErase", ImageOperation::Erase, vanish(sim::SimPhase::Erase, 3)},
                      FaultCase{"VanishMidWrite", ImageOperation::Write, vanish(sim::SimPhase::Program, 4)},
                      FaultCase{"StallMidErase", ImageOperation::Erase, stall(sim::SimPhase::Erase, 2)},
                      FaultCase{"StallMidWrite", ImageOperation::Write, stall(sim::SimPhase::Program, 5)},
                      FaultCase{"SilentMidWrite", ImageOperation::Write, silent(sim::SimPhase::Program, 3)},
                      FaultCase{"ErrorMidErase", ImageOperation::Erase, refuse(0x22000, 0x22000)},
                      FaultCase{"ErrorMidWrite", ImageOperation::Write, refuse(0x23000, 0x23010)}));

TEST_P(OperationTest, StoppingARunningOperationEndsIt) {
    std::vector<Element> elements = {{0x20000, pattern(8 * 4096, 6)}};
    const Image h = image(1, elements, ImageOperation::Erase);
    setFaults(stall(sim::SimPhase::Erase, 1));
    auto op = std::make_unique<BackgroundOperation>(sim.path(), ImageOperation::Erase, h);
    op->stop();
    EXPECT_LT(op->percent(), 100);
    EXPECT_TRUE(op->finished());
    // Stopped, or out of its bound first on the unit's modelled time: a failure either way.
    EXPECT_FALSE(op->status().ok());
    op.reset();
    EXPECT_EQ(BackgroundOperation::count(), 0u); // gone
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
    const auto layouts = readMemoryLayouts(sim.path());
    ASSERT_TRUE(layouts.ok()) << layouts.text();
    auto h = std::make_shared<DfuImage>(imageOf(1, {{0x20000, pattern(4096, 1)}}));
    ASSERT_TRUE(prepareImage(*h, (*layouts)[1], ImageOperation::Erase));

    // The operation has been told to wait 4.6 hours before it is stopped.
    std::promise<void> asked;
    std::once_flag once;
    setDfuTrace([&](const std::string& line) {
        if (line.find("poll 16777215 ms") != std::string::npos) std::call_once(once, [&] { asked.set_value(); });
    });
    auto op = std::make_unique<BackgroundOperation>(sim.path(), ImageOperation::Erase, h);
    asked.get_future().wait();
    op->stop();
    setDfuTrace({});
    EXPECT_LT(op->percent(), 100);
    op.reset();
    EXPECT_EQ(BackgroundOperation::count(), 0u);
}

} // namespace
