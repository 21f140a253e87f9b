// Loading a slot's file and starting its erase through the device object: which files
// are accepted, which image is taken, how the launch's record is filled, and that a
// launch that fails leaves no image or operation behind.

#include <gtest/gtest.h>

#include <fstream>

#include "device/stdfufiles.h"
#include "device/stdfuprt.h"
#include "support/sim_fixture.h"
#include "support/sim_profiles.h"
#include "support/temp_dir.h"
#include "unit/stuapi.h"

using namespace gpsu;
using gpsu::test::SimFixture;
using gpsu::test::TempDir;

namespace {

struct Image {
    std::uint8_t alternate;
    std::uint32_t address;
    std::vector<std::uint8_t> data;
};

std::string writeDfu(const std::filesystem::path& path, const std::vector<Image>& images) {
    DfuFile file;
    for (const Image& i : images) {
        DfuImage image;
        image.alternate = i.alternate;
        image.elements.push_back({i.address, i.data});
        file.images.push_back(std::move(image));
    }
    std::string error;
    if (!writeDfuFile(path, file, &error)) ADD_FAILURE() << error;
    return path.string();
}

class UpdateLaunchTest : public ::testing::Test, public test::ProfileParam {
protected:
    UpdateLaunchTest() { EXPECT_EQ(device.FindDevice(DFU_DEVICE_DESCRIPTION), 1); }
    ~UpdateLaunchTest() override {
        if (device.m_nOperation) STDFUPRT_StopOperation(device.m_nOperation, nullptr);
        device.m_nOperation = 0;
        if (record.hImage) STDFUFILES_DestroyImage(&record.hImage);
        EXPECT_EQ(runningOperationCount(), 0u);
        // Launches, and erases stopped at any point, never bring the unit to dfuERROR.
        EXPECT_TRUE(test::noErrorStates(sim.unit()));
    }

    // Nothing of a failed launch is left: no operation, no write image, no erase image.
    void expectNothingLeft() {
        EXPECT_EQ(device.m_nOperation, 0u);
        EXPECT_EQ(device.m_hDownloadImage, nullptr);
        EXPECT_EQ(record.hImage, nullptr);
        EXPECT_EQ(runningOperationCount(), 0u);
    }

    SimFixture sim{unitOptions()};
    TempDir files;
    STUAPI device;
    OPERATION_RECORD record;
};

INSTANTIATE_ON_EACH_PROFILE(UpdateLaunchTest);

TEST_P(UpdateLaunchTest, CheckImageFileNeedsTheUnitAndADfuFile) {
    const std::string good = writeDfu(files / "good.dfu", {{1, 0x1000, std::vector<std::uint8_t>(64, 1)}});
    std::ofstream(files / "text.dfu") << "DfuSe but not really";
    EXPECT_EQ(device.CheckImageFile(good), 1);
    EXPECT_EQ(device.m_nMappings, 2u);
    EXPECT_EQ(device.CheckImageFile((files / "text.dfu").string()), 0);
    EXPECT_EQ(device.CheckImageFile((files / "missing.dfu").string()), 0);
    EXPECT_EQ(device.CheckImageFile(""), 0);
    sim.unit().vanish();
    EXPECT_EQ(device.CheckImageFile(good), 0) << "no mapping without the unit";
    EXPECT_EQ(device.m_pMapping, nullptr);
}

TEST_P(UpdateLaunchTest, TheRecordIsFilledForTheEraseAndTheWriteImageIsKept) {
    const std::vector<std::uint8_t> data(9000, 0x5A);
    const std::string path = writeDfu(files / "db.dfu", {{1, 0x3000, data}});
    ASSERT_EQ(device.LaunchUpgrade(path, 1, &record), 1);
    EXPECT_NE(device.m_nOperation, 0u);
    EXPECT_EQ(record.DfuGUID, "{3FE809AB-FB91-4CB5-A643-69670D52366E}");
    EXPECT_EQ(record.AppGUID, "{CB979912-5029-420A-AEB1-34FC0A7D5726}");
    EXPECT_EQ(record.Operation, OPERATION_ERASE);
    EXPECT_EQ(record.bFilterFlag, 0);
    EXPECT_EQ(record.szDevLink, device.devicePath());

    const auto erase = dfuImageSnapshot(record.hImage);
    ASSERT_TRUE(erase && erase->prepared);
    EXPECT_EQ(erase->prepared->operation, OPERATION_ERASE);
    EXPECT_EQ(erase->prepared->mapping.nAlternate, 1);
    EXPECT_EQ(erase->prepared->sectors.size(), 3u); // 0x3000..0x5327 over 4 KiB sectors
    const auto write = dfuImageSnapshot(device.m_hDownloadImage);
    ASSERT_TRUE(write && write->prepared);
    EXPECT_NE(device.m_hDownloadImage, record.hImage);
    EXPECT_EQ(write->prepared->operation, OPERATION_WRITE);
    ASSERT_EQ(write->elements.size(), 1u);
    EXPECT_EQ(write->elements[0].data, data);

    ASSERT_TRUE(joinOperation(device.m_nOperation));
    ASSERT_EQ(STDFUPRT_GetOperationStatus(device.m_nOperation, &record), DFU_OK);
    EXPECT_EQ(record.Percent, 100);
    EXPECT_EQ(sim.flash(1, 0x3000, 0x3000), std::vector<std::uint8_t>(0x3000, 0xFF));
}

TEST_P(UpdateLaunchTest, TheFirstImageOfTheAlternateIsTaken) {
    const std::vector<Image> images = {{1, 0x10000, std::vector<std::uint8_t>(16, 1)},
                                       {0, 0x08008000, std::vector<std::uint8_t>(16, 2)},
                                       {1, 0x20000, std::vector<std::uint8_t>(16, 3)},
                                       {0, 0x0800C000, std::vector<std::uint8_t>(16, 4)}};
    const std::string path = writeDfu(files / "mixed.dfu", images);
    struct Case {
        int alternate;
        std::uint32_t address;
    };
    for (Case c : {Case{1, 0x10000}, Case{0, 0x08008000}}) {
        ASSERT_EQ(device.LaunchUpgrade(path, c.alternate, &record), 1) << c.alternate;
        const auto write = dfuImageSnapshot(device.m_hDownloadImage);
        ASSERT_TRUE(write);
        EXPECT_EQ(write->alternate, c.alternate);
        EXPECT_EQ(write->elements.at(0).address, c.address);
        ASSERT_TRUE(joinOperation(device.m_nOperation));
        STDFUPRT_StopOperation(device.m_nOperation, nullptr);
        device.m_nOperation = 0;
        STDFUFILES_DestroyImage(&record.hImage);
    }
}

TEST_P(UpdateLaunchTest, AFailedLaunchLeavesNothingBehind) {
    std::ofstream(files / "text.dfu") << "no";
    struct Case {
        const char* name;
        std::string path;
        int alternate;
    };
    const Case cases[] = {
        {"not a dfu file", (files / "text.dfu").string(), 1},
        {"no image for the alternate", writeDfu(files / "a0.dfu", {{0, 0x08000000, {1, 2, 3}}}), 1},
        {"an alternate the unit does not have", writeDfu(files / "a2.dfu", {{2, 0x1000, {1, 2, 3}}}), 2},
        {"an element outside the memory", writeDfu(files / "out.dfu", {{0, 0x08100000, {1, 2, 3}}}), 0},
        {"a negative alternate", writeDfu(files / "neg.dfu", {{1, 0x1000, {1}}}), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(device.LaunchUpgrade(c.path, c.alternate, &record), 0);
        expectNothingLeft();
    }
    sim.unit().vanish();
    EXPECT_EQ(device.LaunchUpgrade(writeDfu(files / "ok.dfu", {{1, 0x1000, {1}}}), 1, &record), 0);
    expectNothingLeft();
}

TEST_P(UpdateLaunchTest, WithoutARecordTheEraseRunsOnItsOwnCopy) {
    const std::string path = writeDfu(files / "db.dfu", {{1, 0x8000, std::vector<std::uint8_t>(100, 7)}});
    ASSERT_EQ(device.LaunchUpgrade(path, 1), 1);
    ASSERT_TRUE(joinOperation(device.m_nOperation));
    OPERATION_RECORD status;
    EXPECT_EQ(STDFUPRT_GetOperationStatus(device.m_nOperation, &status), DFU_OK);
    EXPECT_EQ(status.Percent, 100);
    EXPECT_EQ(sim.flash(1, 0x8000, 4096), std::vector<std::uint8_t>(4096, 0xFF));
    EXPECT_NE(dfuImageSnapshot(device.m_hDownloadImage), nullptr);
}

} // namespace
