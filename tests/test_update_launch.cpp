// Loading a slot's file and starting its erase through the unit access: which files are
// accepted, which image is taken, how the erase and the write image are prepared, and
// that a launch that fails leaves no image or operation behind.

#include <gtest/gtest.h>

#include <fstream>

#include "device/background_operation.h"
#include "device/dfu_file.h"
#include "support/sim_fixture.h"
#include "support/sim_profiles.h"
#include "support/temp_dir.h"
#include "unit/unit_access.h"

using namespace gpsu;
using gpsu::test::SimFixture;
using gpsu::test::TempDir;

namespace {

// Describes one image of a test file with a single element: all of its bytes sit in one run from
// one address.
struct Image {
    std::uint8_t alternate;
    std::uint32_t address;
    std::vector<std::uint8_t> data;
};

// Returns the path as a string, the form UnitAccess is given. A failed write is recorded with
// ADD_FAILURE because the fatal assertions need a function that returns void; the path still comes
// back and the test goes on.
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

// Gives each test its own unit, folder and access, on each boot loader profile.
class UpdateLaunchTest : public ::testing::Test, public test::ProfileParam {
protected:
    // The unit is found here so that a test body can launch at once. The check is EXPECT because
    // the fatal assertions cannot be used in a constructor.
    UpdateLaunchTest() { EXPECT_TRUE(device.findDevice(DFU_DEVICE_DESCRIPTION)); }
    ~UpdateLaunchTest() override {
        // The release has to come before the count: device is still alive in this body, so an
        // operation it holds would be counted.
        device.releaseUpgrade();
        EXPECT_EQ(BackgroundOperation::count(), 0u);
        // Launches, and erases stopped at any point, never bring the unit to dfuERROR.
        EXPECT_TRUE(test::noErrorStates(sim.unit()));
    }

    // Nothing of a failed launch is left: no operation, no write image, no erase image.
    void expectNothingLeft() {
        EXPECT_EQ(device.operation(), nullptr);
        EXPECT_EQ(device.writeImage(), nullptr);
        // The count is checked beside the null pointer, since an operation could still be alive
        // after the access has dropped its pointer to it.
        EXPECT_EQ(BackgroundOperation::count(), 0u);
    }

    // Keep sim ahead of device. Members are destroyed in reverse order, so the access goes first,
    // then the files, and the simulated unit outlives both.
    SimFixture sim{unitOptions()};
    TempDir files;
    UnitAccess device;
};

INSTANTIATE_ON_EACH_PROFILE(UpdateLaunchTest);

TEST_P(UpdateLaunchTest, CheckImageFileNeedsTheUnitAndADfuFile) {
    const std::string good = writeDfu(files / "good.dfu", {{1, 0x1000, std::vector<std::uint8_t>(64, 1)}});
    // The text opens with the same five letters as a real DfuSe prefix, so a check of the
    // signature alone would accept it.
    std::ofstream(files / "text.dfu") << "DfuSe but not really";
    EXPECT_TRUE(device.checkImageFile(good).ok());
    EXPECT_EQ(device.memoryLayouts().size(), 2u);
    const Status text = device.checkImageFile((files / "text.dfu").string());
    EXPECT_EQ(text.code(), DFU_ERR_FILE_FORMAT);
    EXPECT_NE(text.text().find("is not a usable DfuSe file"), std::string::npos) << text.text();
    EXPECT_EQ(device.checkImageFile((files / "missing.dfu").string()).code(), DFU_ERR_FILE_OPEN);
    EXPECT_FALSE(device.checkImageFile("").ok());
    // The file accepted above is used again, so only the missing unit can explain the refusal. The
    // two layouts seen earlier must be gone as well.
    sim.unit().vanish();
    const Status gone = device.checkImageFile(good);
    EXPECT_EQ(gone.code(), DFU_ERR_NO_DEVICE) << "no mapping without the unit";
    EXPECT_NE(gone.text().find("not connected"), std::string::npos) << gone.text();
    EXPECT_TRUE(device.memoryLayouts().empty());
}

TEST_P(UpdateLaunchTest, TheEraseIsLaunchedAndTheWriteImageIsKept) {
    const std::vector<std::uint8_t> data(9000, 0x5A);
    const std::string path = writeDfu(files / "db.dfu", {{1, 0x3000, data}});
    ASSERT_TRUE(device.launchUpgrade(path, 1).ok());
    // This pointer is used again after the wait, so a finished operation has to stay owned by the
    // access until it is released or replaced.
    const BackgroundOperation* operation = device.operation();
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(operation->operation(), ImageOperation::Erase);

    const auto erase = operation->image();
    ASSERT_TRUE(erase && erase->prepared);
    EXPECT_EQ(erase->prepared->operation, ImageOperation::Erase);
    EXPECT_EQ(erase->prepared->mapping.alternate, 1);
    EXPECT_EQ(erase->prepared->sectors.size(), 3u); // 0x3000..0x5327 over 4 KiB sectors
    const auto write = device.writeImage();
    ASSERT_TRUE(write && write->prepared);
    // Erase and write each have a prepared image of their own, so preparing one cannot change the
    // operation or the sectors of the other.
    EXPECT_NE(write, erase);
    EXPECT_EQ(write->prepared->operation, ImageOperation::Write);
    ASSERT_EQ(write->elements.size(), 1u);
    EXPECT_EQ(write->elements[0].data, data);

    device.waitForOperation();
    ASSERT_TRUE(operation->status().ok()) << operation->status().text();
    EXPECT_EQ(operation->percent(), 100);
    // The launch erases and does not write. All three sectors, 0x3000 to 0x5FFF, read 0xFF,
    // including the 3288 bytes after the end of the 9000 bytes of data.
    EXPECT_EQ(sim.flash(1, 0x3000, 0x3000), std::vector<std::uint8_t>(0x3000, 0xFF));
}

TEST_P(UpdateLaunchTest, TheFirstImageOfTheAlternateIsTaken) {
    // Each alternate has two images at different addresses, so the address of the write image
    // tells which one was taken. For alternate 0 the right one is second in the file.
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
        ASSERT_TRUE(device.launchUpgrade(path, c.alternate).ok()) << c.alternate;
        const auto write = device.writeImage();
        ASSERT_TRUE(write);
        EXPECT_EQ(write->alternate, c.alternate);
        EXPECT_EQ(write->elements.at(0).address, c.address);
        device.waitForOperation();
        // Releasing here lets the next launch start with no operation or write image from this
        // pass.
        device.releaseUpgrade();
    }
}

TEST_P(UpdateLaunchTest, AFailedLaunchLeavesNothingBehind) {
    std::ofstream(files / "text.dfu") << "no";
    struct Case {
        const char* name;
        std::string path;
        int alternate;
        DfuError code;
        const char* says;
    };
    // The cases stop at different checks. Alternate 1 is missing from a0.dfu, which is a fault of
    // the file; alternate 2 is in a2.dfu but has no memory on the unit, which is a fault of range.
    const Case cases[] = {
        {"not a dfu file", (files / "text.dfu").string(), 1, DFU_ERR_FILE_FORMAT, "not a usable DfuSe file"},
        {"no image for the alternate", writeDfu(files / "a0.dfu", {{0, 0x08000000, {1, 2, 3}}}), 1, DFU_ERR_FILE_FORMAT,
         "no image for alternate setting 1"},
        {"an alternate the unit does not have", writeDfu(files / "a2.dfu", {{2, 0x1000, {1, 2, 3}}}), 2,
         DFU_ERR_OUT_OF_RANGE, "no memory for alternate setting 2"},
        {"an element outside the memory", writeDfu(files / "out.dfu", {{0, 0x08100000, {1, 2, 3}}}), 0,
         DFU_ERR_OUT_OF_RANGE, "reaches outside the memory"},
        {"a negative alternate", writeDfu(files / "neg.dfu", {{1, 0x1000, {1}}}), -1, DFU_ERR_FILE_FORMAT,
         "no image for alternate setting -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Status launched = device.launchUpgrade(c.path, c.alternate);
        EXPECT_EQ(launched.code(), c.code);
        EXPECT_NE(launched.text().find(c.says), std::string::npos) << launched.text();
        expectNothingLeft();
    }
    // The unit goes last because the range cases above need its memory map. The file launched now
    // is valid, so the code must come from the missing unit.
    sim.unit().vanish();
    EXPECT_EQ(device.launchUpgrade(writeDfu(files / "ok.dfu", {{1, 0x1000, {1}}}), 1).code(), DFU_ERR_NO_DEVICE);
    expectNothingLeft();
}

TEST_P(UpdateLaunchTest, TheEraseRunsOnItsOwnCopyAndTheWriteFollows) {
    const std::vector<std::uint8_t> data(100, 7);
    const std::string path = writeDfu(files / "db.dfu", {{1, 0x8000, data}});
    ASSERT_TRUE(device.launchUpgrade(path, 1).ok());
    device.waitForOperation();
    ASSERT_NE(device.operation(), nullptr);
    EXPECT_TRUE(device.operation()->status().ok());
    EXPECT_EQ(device.operation()->percent(), 100);
    // The data covers 100 bytes, but erasing works on whole sectors, so all 4096 bytes from 0x8000
    // are blank.
    EXPECT_EQ(sim.flash(1, 0x8000, 4096), std::vector<std::uint8_t>(4096, 0xFF));
    ASSERT_NE(device.writeImage(), nullptr);
    // The erase is over: the write takes the image kept for it.
    ASSERT_TRUE(device.launchWrite().ok());
    // The operation is fetched again after launchWrite(), because the access now holds the write
    // in place of the erase.
    EXPECT_EQ(device.operation()->operation(), ImageOperation::Write);
    // The write runs on the very object kept since the launch, not on a copy of it.
    EXPECT_EQ(device.operation()->image(), device.writeImage());
    device.waitForOperation();
    EXPECT_EQ(device.operation()->percent(), 100);
    EXPECT_EQ(sim.flash(1, 0x8000, data.size()), data);
}

} // namespace
