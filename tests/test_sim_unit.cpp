// The simulated unit as a host sees it on the wire: descriptors, its folder, the DFU
// state machine with the DfuSe commands, flash semantics and timing.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "sim/sim_unit.h"
#include "support/sim_host.h"
#include "support/temp_dir.h"

namespace gpsu::sim {
namespace {

using test::SimHost;
using test::StatusReply;
using Kind = ControlResult::Kind;
using Bytes = std::vector<std::uint8_t>;

// One past the last byte of the internal flash: ALT0_END - 1 is still a valid address, ALT0_END is
// not.
constexpr std::uint32_t ALT0_END = SIM_ALT0_BASE + SIM_ALT0_SIZE;

// The buffer gets the file's size before reading. A missing file makes file_size throw, which
// fails the test instead of giving an empty result.
Bytes fileBytes(const std::filesystem::path& file) {
    Bytes bytes(std::filesystem::file_size(file));
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Replaces whatever the file held. The stream closes on return, so a unit opened afterwards sees
// all the bytes.
void writeFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Steps of 7 run through all 256 byte values before repeating, and i >> 8 shifts each further
// stretch of 256 by one. With seed 5 the bytes start 5, 12, and byte 256 is 6, not 5 again, so
// data displaced by 256 bytes does not compare equal.
Bytes pattern(std::size_t length, std::uint8_t seed) {
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + (i >> 8));
    return bytes;
}

// Reads n bytes, at most 4, with the highest first: 0x04, 0xC9 gives 1225.
std::uint32_t big(const Bytes& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | b[at + i];
    return v;
}

// The counterpart of big() with the lowest byte first, hence the walk from the last byte down:
// 0x04, 0xC9 gives 51460.
std::uint32_t little(const Bytes& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

// Skips the length and type bytes, then joins pairs with the low byte first. Surrogates stay two
// separate units, and an odd last byte is ignored.
std::u16string utf16(const Bytes& descriptor) {
    std::u16string text;
    for (std::size_t i = 2; i + 1 < descriptor.size(); i += 2)
        text.push_back(static_cast<char16_t>(descriptor[i] | (descriptor[i + 1] << 8)));
    return text;
}

// Turns each byte into one UTF-16 unit, which is right for ASCII only; longer UTF-8 sequences need
// their expected bytes spelled out, as in TextsBeyondAsciiBecomeUtf16.
std::u16string widen(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

// Gives each test a temporary directory of its own and opens units in it. Tests that run several
// cases use a further TempDir per case, because a folder keeps its flash contents from one open to
// the next.
class SimUnitTest : public ::testing::Test {
protected:
    // Uses "unit" in the test's directory unless the options name a folder, so opening twice with
    // default options means the same unit. A failure is recorded but the test goes on, and the
    // caller then gets null.
    std::shared_ptr<SimUnit> open(SimOptions options = {}) {
        if (options.folder.empty()) options.folder = dir / "unit";
        std::string error;
        auto unit = SimUnit::open(options, &error);
        EXPECT_TRUE(unit) << error;
        return unit;
    }

    // Sends the standard GET_DESCRIPTOR request, with the type in the high byte of the value and
    // the index in the low one: type 3, index 2 becomes 0x0302. The reply is cut to the length
    // asked for, and 255 is enough for every descriptor read here.
    ControlResult getDescriptor(SimUnit& unit, std::uint8_t type, std::uint8_t index, std::uint16_t length = 255) {
        return unit.control({0x80, 6, static_cast<std::uint16_t>(type << 8 | index), 0x0409, length});
    }

    test::TempDir dir;
};

// ---- Descriptors -----------------------------------------------------------------------

TEST_F(SimUnitTest, DeviceDescriptorIdentifiesTheBootLoader) {
    auto unit = open();
    auto answer = getDescriptor(*unit, 1, 0, 18);
    ASSERT_EQ(answer.kind, Kind::Ok);
    // The 16-bit fields have their low byte first. The 1, 2, 3 near the end are the indexes of the
    // strings that StringsAreUtf16DescriptorsOfTheUnitsTexts reads.
    const Bytes expected{18, 1, 0x00, 0x02, 0, 0, 0, 64, 0x83, 0x04, 0x11, 0xDF, 0x00, 0x22, 1, 2, 3, 1};
    EXPECT_EQ(answer.data, expected);
    EXPECT_EQ(unit->deviceDescriptor(), expected);
    // A host first asks for 8 bytes to learn the packet size.
    EXPECT_EQ(getDescriptor(*unit, 1, 0, 8).data, Bytes(expected.begin(), expected.begin() + 8));
}

// The parameter is the transfer size, which the functional descriptor has to report.
class ConfigDescriptorTest : public SimUnitTest, public ::testing::WithParamInterface<std::uint16_t> {};

TEST_P(ConfigDescriptorTest, OneDfuInterfaceWithTwoAlternatesAndFunctionalDescriptor) {
    SimOptions options;
    options.transferSize = GetParam();
    auto unit = open(options);

    // Reads as a host does: the 9-byte head first, for the total length in its bytes 2 and 3, then
    // the whole.
    auto head = getDescriptor(*unit, 2, 0, 9);
    ASSERT_EQ(head.data.size(), 9u);
    const std::uint16_t total = head.data[2] | (head.data[3] << 8);
    // 36 is the 9-byte head, two interface descriptors of 9 bytes and the functional descriptor of
    // 9. The slices below rely on this layout, which is why a mismatch ends the test here.
    ASSERT_EQ(total, 36);
    auto full = getDescriptor(*unit, 2, 0, total);
    ASSERT_EQ(full.data, unit->configDescriptor());
    const Bytes& d = full.data;

    EXPECT_EQ(d[1], 2);
    EXPECT_EQ(d[4], 1) << "bNumInterfaces";
    EXPECT_EQ(d[5], 1) << "bConfigurationValue";
    for (int alt = 0; alt < 2; ++alt) {
        // Alternate 0 takes bytes 9 to 17 and alternate 1 bytes 18 to 26. Both carry interface
        // number 0 and differ only in the alternate number and the string.
        const Bytes interface(d.begin() + 9 + alt * 9, d.begin() + 18 + alt * 9);
        EXPECT_EQ(interface[0], 9);
        EXPECT_EQ(interface[1], 4);
        EXPECT_EQ(interface[2], 0) << "interface number";
        EXPECT_EQ(interface[3], alt);
        EXPECT_EQ(interface[4], 0) << "endpoints";
        // The class, subclass and protocol that the DFU standard gives to an interface already in
        // DFU mode.
        EXPECT_EQ((Bytes{interface[5], interface[6], interface[7]}), (Bytes{0xFE, 0x01, 0x02}));
        // The last byte is a string index, and that string is the memory layout from which a DfuSe
        // host learns the sectors of the alternate.
        EXPECT_EQ(unit->stringDescriptor(interface[8]), alt == 0 ? SIM_ALT0_LAYOUT : SIM_ALT1_LAYOUT);
    }
    const Bytes functional(d.begin() + 27, d.end());
    // The transfer size goes out low byte first: 2048 becomes 0x00, 0x08 and 1024 becomes 0x00,
    // 0x04.
    const Bytes expected{
        9,    0x21, 0x0B, 255, 0, static_cast<std::uint8_t>(GetParam()), static_cast<std::uint8_t>(GetParam() >> 8),
        0x1A, 0x01};
    EXPECT_EQ(functional, expected);
}

INSTANTIATE_TEST_SUITE_P(TransferSizes, ConfigDescriptorTest, ::testing::Values(2048, 1024));

TEST_F(SimUnitTest, StringsAreUtf16DescriptorsOfTheUnitsTexts) {
    SimOptions options;
    options.serial = "SN-42";
    auto unit = open(options);

    // String 0 is not a text but the list of languages, here just 0x0409, the one getDescriptor
    // asks with.
    auto languages = getDescriptor(*unit, 3, 0);
    EXPECT_EQ(languages.data, (Bytes{4, 3, 0x09, 0x04}));

    const std::map<std::uint8_t, std::string> expected{
        {1, "STMicroelectronics"}, {2, "STM32  BOOTLOADER"}, {3, "SN-42"}, {4, SIM_ALT0_LAYOUT}, {5, SIM_ALT1_LAYOUT}};
    for (const auto& [index, text] : expected) {
        SCOPED_TRACE(index);
        auto answer = getDescriptor(*unit, 3, index);
        ASSERT_EQ(answer.kind, Kind::Ok);
        // The length byte counts the two header bytes as well: "SN-42" has 5 characters and makes
        // a descriptor of 12 bytes.
        EXPECT_EQ(answer.data[0], answer.data.size());
        EXPECT_EQ(answer.data[1], 3);
        EXPECT_EQ(utf16(answer.data), widen(text));
        EXPECT_EQ(unit->stringDescriptor(index), text);
    }
    // An index without a text stalls on the wire and comes back as nullopt from the direct call.
    EXPECT_EQ(getDescriptor(*unit, 3, 9).kind, Kind::Stall);
    EXPECT_EQ(unit->stringDescriptor(9), std::nullopt);
}

TEST_F(SimUnitTest, TextsBeyondAsciiBecomeUtf16) {
    SimOptions options;
    options.serial = "\xC3\x84\xE2\x82\xAC\xF0\x9F\x98\x80"; // A umlaut, euro sign, an emoji
    auto unit = open(options);
    auto answer = getDescriptor(*unit, 3, 3);
    // The first two characters take one UTF-16 unit each and the emoji a surrogate pair, 0xD83D
    // 0xDE00, so the length is 2 + 2 + 2 + 4 = 10. Counting characters instead of units would give
    // 8.
    EXPECT_EQ(answer.data, (Bytes{10, 3, 0xC4, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE}));
}

TEST_F(SimUnitTest, StandardRequests) {
    auto unit = open();
    struct Case {
        const char* name;
        SetupPacket setup;
        Kind kind;
        Bytes data;
    };
    // All cases run in turn on one unit, so each also has to leave it fit for the next. The
    // refused ones stall without entering dfuERROR, even the DFU class request, since it is
    // addressed to interface 1. RequestsTheStateDoesNotAllowStallIntoError shows the opposite for
    // interface 0.
    const Case cases[] = {
        {"get configuration", {0x80, 8, 0, 0, 1}, Kind::Ok, {1}},
        {"set configuration 1", {0x00, 9, 1, 0, 0}, Kind::Ok, {}},
        {"set configuration 2", {0x00, 9, 2, 0, 0}, Kind::Stall, {}},
        {"get interface", {0x81, 10, 0, 0, 1}, Kind::Ok, {0}},
        {"get interface of interface 1", {0x81, 10, 0, 1, 1}, Kind::Stall, {}},
        {"set interface alt 2", {0x01, 11, 2, 0, 0}, Kind::Stall, {}},
        {"set interface on interface 1", {0x01, 11, 1, 1, 0}, Kind::Stall, {}},
        {"get device status", {0x80, 0, 0, 0, 2}, Kind::Ok, {1, 0}},
        {"device qualifier", {0x80, 6, 0x0600, 0, 10}, Kind::Stall, {}},
        {"unknown standard request", {0x80, 0x33, 0, 0, 4}, Kind::Stall, {}},
        {"vendor request", {0xC0, 1, 0, 0, 4}, Kind::Stall, {}},
        {"class request to interface 1", {0xA1, 5, 0, 1, 1}, Kind::Stall, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = unit->control(c.setup);
        EXPECT_EQ(answer.kind, c.kind);
        EXPECT_EQ(answer.data, c.data);
        // Only requests to the DFU interface move the DFU state machine.
        EXPECT_EQ(unit->state(), dfuIDLE);
    }
}

// ---- The folder ------------------------------------------------------------------------

TEST_F(SimUnitTest, NewFolderHoldsErasedFlashAndTheModelBytes) {
    const std::map<int, std::pair<std::uint8_t, std::uint8_t>> models{{1, {0x88, 0x77}}, {2, {0x30, 0x06}}};
    for (const auto& [model, bytes] : models) {
        SCOPED_TRACE(model);
        SimOptions options;
        // Each model needs a folder of its own, because the option counts only while a folder is
        // still new.
        options.folder = dir / ("model" + std::to_string(model));
        options.modelForNewFolder = model;
        auto unit = open(options);
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->modelBytes(), bytes);
        const Bytes alt0 = fileBytes(options.folder / "alt0.bin");
        const Bytes alt1 = fileBytes(options.folder / "alt1.bin");
        ASSERT_EQ(alt0.size(), SIM_ALT0_SIZE);
        ASSERT_EQ(alt1.size(), SIM_ALT1_SIZE);
        EXPECT_TRUE(std::all_of(alt0.begin(), alt0.end(), [](std::uint8_t b) { return b == 0xFF; }));
        // The external memory starts at address 0, so its addresses are also offsets into
        // alt1.bin. For alt0.bin the base address has to be subtracted first.
        EXPECT_EQ(alt1[SIM_MODEL_ADDRESS], bytes.first);
        EXPECT_EQ(alt1[SIM_MODEL_ADDRESS + 1], bytes.second);
    }
}

TEST_F(SimUnitTest, NewFolderHoldsAPlausibleSampleDatabase) {
    auto unit = open();
    SimHost host(*unit);
    ASSERT_TRUE(host.selectAlternate(1));
    // What a first read over USB shows is what the folder holds.
    const Bytes start = host.read(0, 2048);
    ASSERT_EQ(start, unit->readFlash(1, 0, 2048));

    // 12 * 100 + 25 gives 1225, stored with the high byte first.
    EXPECT_EQ(big(start, 0, 2), 1225u) << "date stamp month*100+year";
    EXPECT_TRUE(std::all_of(start.begin() + 2, start.begin() + 20, [](std::uint8_t b) { return b == 0; }));

    std::vector<std::int32_t> idx;
    // Records of 17 bytes follow the 20-byte head, their numbers high byte first, until two 0xFF
    // bytes stand where a record would begin. One 0xFF alone does not end the list.
    std::size_t at = 20;
    for (; start[at] != 0xFF || start[at + 1] != 0xFF; at += 17) {
        // Ends the test if the end mark is missing, before the walk leaves the 2048 bytes that
        // were read.
        ASSERT_LT(at + 17, start.size());
        const auto lat = static_cast<std::int32_t>(big(start, at + 1, 4));
        const auto lon = static_cast<std::int32_t>(big(start, at + 5, 4));
        EXPECT_NEAR(lat, 457640, 1000) << "record at " << at;
        EXPECT_NEAR(lon, 48357, 1000) << "record at " << at;
        EXPECT_LT(big(start, at + 9, 2), 360u);
        EXPECT_GE(start[at + 11], 30);
        EXPECT_LE(start[at + 11], 110);
        idx.push_back(static_cast<std::int32_t>(big(start, at + 12, 4)));
    }
    ASSERT_GE(idx.size(), 20u);
    // The numbers are stored out of order, yet once sorted they must run 1, 2, 3 and so on, so
    // none is missing or used twice.
    EXPECT_FALSE(std::is_sorted(idx.begin(), idx.end()));
    std::vector<std::int32_t> sorted = idx;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], static_cast<std::int32_t>(i + 1));
    EXPECT_TRUE(std::all_of(start.begin() + at, start.end(), [](std::uint8_t b) { return b == 0xFF; }));

    // This second table has entries of 11 bytes with the low byte first, unlike the records above.
    // Five entries fill 55 of the 66 bytes read, and the sixth place must still be erased.
    const Bytes points = unit->readFlash(1, 400000, 6 * 11);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(static_cast<std::int32_t>(little(points, i * 11, 4)), 457640, 1000);
        EXPECT_NEAR(static_cast<std::int32_t>(little(points, i * 11 + 4, 4)), 48357, 1000);
        EXPECT_LT(little(points, i * 11 + 8, 2), 360u);
    }
    EXPECT_TRUE(std::all_of(points.begin() + 55, points.end(), [](std::uint8_t b) { return b == 0xFF; }));
    const Bytes settings = unit->readFlash(1, 0x60000, 4096);
    EXPECT_TRUE(std::all_of(settings.begin(), settings.end(), [](std::uint8_t b) { return b == 0xFF; }));
}

// The sample contents must not depend on the folder, the time or chance, or tests that compare
// with a new unit would not be repeatable.
TEST_F(SimUnitTest, NewFoldersAreTheSameEveryTime) {
    SimOptions a, b;
    a.folder = dir / "a";
    b.folder = dir / "b";
    ASSERT_TRUE(open(a));
    ASSERT_TRUE(open(b));
    EXPECT_EQ(fileBytes(a.folder / "alt1.bin"), fileBytes(b.folder / "alt1.bin"));
}

// A folder that exists but holds nothing counts as new, just like one that does not exist, and
// gets the default model 1.
TEST_F(SimUnitTest, EmptyFolderBecomesANewUnit) {
    std::filesystem::create_directories(dir / "unit");
    auto unit = open();
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->modelBytes(), std::make_pair(std::uint8_t{0x88}, std::uint8_t{0x77}));
}

TEST_F(SimUnitTest, ExistingFolderIsTakenAsItIs) {
    const auto folder = dir / "crafted";
    std::filesystem::create_directories(folder);
    Bytes alt0(SIM_ALT0_SIZE, 0xFF);
    alt0[0x100] = 'F';
    alt0[0x101] = 'W';
    // The external image is all zeros apart from the model bytes, so a sample database written
    // over it would show at once.
    Bytes alt1(SIM_ALT1_SIZE, 0x00);
    alt1[SIM_MODEL_ADDRESS] = 0x30;
    alt1[SIM_MODEL_ADDRESS + 1] = 0x06;
    writeFile(folder / "alt0.bin", alt0);
    writeFile(folder / "alt1.bin", alt1);
    writeFile(folder / "notes.txt", {'h', 'i'});

    SimOptions options;
    options.folder = folder;
    // Contradicts the model 2 bytes in the image on purpose: the image wins, since the option is
    // only for new folders.
    options.modelForNewFolder = 1;
    auto unit = open(options);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->modelBytes(), std::make_pair(std::uint8_t{0x30}, std::uint8_t{0x06}));
    EXPECT_EQ(SimHost(*unit).read(SIM_ALT0_BASE + 0x100, 2), (Bytes{'F', 'W'}));
    EXPECT_EQ(unit->readFlash(1, 0, 20), Bytes(20, 0x00));
    // Comparing the whole file shows that opening an existing unit writes nothing to it.
    EXPECT_EQ(fileBytes(folder / "alt1.bin"), alt1);
}

TEST_F(SimUnitTest, FoldersThatAreNoUnitAreRefused) {
    const Bytes goodAlt0(SIM_ALT0_SIZE, 0xFF), goodAlt1(SIM_ALT1_SIZE, 0xFF);
    struct Case {
        const char* name;
        std::map<std::string, Bytes> files;
        int model = 1;
        std::string mentions;
    };
    // A unit needs both images at their exact sizes; one byte too few or too many is refused.
    // Foreign files alone do not make a folder new, although ExistingFolderIsTakenAsItIs accepts
    // one beside two good images.
    const Case cases[] = {
        {"internal image only", {{"alt0.bin", goodAlt0}}, 1, "alt1.bin"},
        {"external image only", {{"alt1.bin", goodAlt1}}, 1, "alt0.bin"},
        {"internal image short", {{"alt0.bin", Bytes(SIM_ALT0_SIZE - 1, 0xFF)}, {"alt1.bin", goodAlt1}}, 1, "alt0.bin"},
        {"external image long", {{"alt0.bin", goodAlt0}, {"alt1.bin", Bytes(SIM_ALT1_SIZE + 1, 0xFF)}}, 1, "alt1.bin"},
        {"other files only", {{"readme.txt", {'x'}}}, 1, "alt0.bin"},
        {"unknown model for a new unit", {}, 3, "model"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir place;
        const auto folder = place / "unit";
        std::filesystem::create_directories(folder);
        for (const auto& [name, bytes] : c.files) writeFile(folder / name, bytes);

        SimOptions options;
        options.folder = folder;
        options.modelForNewFolder = c.model;
        std::string error;
        // The refusal has to come before anything is written. The last case shows this best: its
        // folder is empty, and an image created ahead of the model check would remain in it.
        EXPECT_EQ(SimUnit::open(options, &error), nullptr);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        std::set<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            left.insert(entry.path().filename().string());
        std::set<std::string> before;
        for (const auto& [name, bytes] : c.files) before.insert(name);
        EXPECT_EQ(left, before) << "a refused folder is left alone";
    }
}

TEST_F(SimUnitTest, PathThatIsAFileIsRefused) {
    writeFile(dir / "unit", {1, 2, 3});
    std::string error;
    SimOptions options;
    options.folder = dir / "unit";
    EXPECT_EQ(SimUnit::open(options, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// ---- DFU state machine -----------------------------------------------------------------

TEST_F(SimUnitTest, CommandGoesThroughBusyToDownloadIdle) {
    auto unit = open();
    SimHost host(*unit);
    ASSERT_EQ(host.dnload(0, test::dfuseCommand(DFUSE_CMD_SET_ADDRESS, SIM_ALT0_BASE + 0x4000)).kind, Kind::Ok);
    // Asking for the state moves nothing. The command is only stored until a GETSTATUS starts it.
    EXPECT_EQ(host.getState(), dfuDNLOAD_SYNC);
    // The first GETSTATUS starts the work and reports busy, and the second collects the result.
    // With the default timing the second needs no wait in between.
    auto busy = host.getStatus();
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->state, dfuDNBUSY);
    EXPECT_EQ(busy->status, STATUS_OK);
    EXPECT_EQ(busy->pollMs, unit->options().minPollTimeoutMs);
    auto done = host.getStatus();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->state, dfuDNLOAD_IDLE);
    EXPECT_EQ(done->status, STATUS_OK);
    EXPECT_EQ(done->pollMs, 0u);

    // The pointer took: a block 2 now lands there.
    const Bytes data{0x12, 0x34};
    ASSERT_TRUE(host.run(2, data));
    EXPECT_EQ(unit->readFlash(0, SIM_ALT0_BASE + 0x4000, 2), data);
}

TEST_F(SimUnitTest, GetCommandsListsTheDfuseCommands) {
    auto unit = open();
    SimHost host(*unit);
    // An upload of block 0 returns the list of commands instead of memory. A shorter request gets
    // the beginning of the list, and asking again is allowed in dfuUPLOAD_IDLE.
    EXPECT_EQ(host.upload(0, 64).data, (Bytes{0x00, 0x21, 0x41, 0x92}));
    EXPECT_EQ(host.getState(), dfuUPLOAD_IDLE);
    EXPECT_EQ(host.upload(0, 2).data, (Bytes{0x00, 0x21}));
}

TEST_F(SimUnitTest, EraseClearsExactlyTheSectorHoldingTheAddress) {
    struct Case {
        std::uint8_t alternate;
        std::uint32_t address; // somewhere inside the sector
        std::uint32_t sectorStart;
        std::uint32_t sectorSize;
    };
    // The sectors differ in size, so the start cannot be found with one fixed mask: offset 0x4123
    // belongs to the 16 KiB sector at 0x4000, while the last internal byte belongs to a sector of
    // 128 KiB.
    const Case cases[] = {
        {0, SIM_ALT0_BASE + 0x4123, SIM_ALT0_BASE + 0x4000, 0x4000},
        {0, SIM_ALT0_BASE + 0x10000, SIM_ALT0_BASE + 0x10000, 0x10000},
        {0, ALT0_END - 1, ALT0_END - 0x20000, 0x20000},
        {1, SIM_MODEL_ADDRESS, 0x7F0000, 0x1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        test::TempDir place;
        SimOptions options;
        options.folder = place / "unit";
        auto unit = open(options);
        SimHost host(*unit);
        ASSERT_TRUE(host.selectAlternate(c.alternate));
        const std::uint32_t end = c.sectorStart + c.sectorSize;
        const Bytes zeros(16, 0);
        // A sector at either end of a memory has no neighbour on that side, and writing there
        // would fail. The third case ends exactly at ALT0_END.
        const bool hasBefore = c.sectorStart > (c.alternate == 0 ? SIM_ALT0_BASE : 0);
        const bool hasAfter = end < (c.alternate == 0 ? ALT0_END : SIM_ALT1_SIZE);
        if (hasBefore) {
            ASSERT_TRUE(host.write(c.sectorStart - 16, zeros));
        }
        // Zeros go to both inner edges and to the 16 bytes on either side outside. An erase that
        // is too short leaves zeros inside, and one that is too long clears those outside.
        ASSERT_TRUE(host.write(c.sectorStart, zeros));
        ASSERT_TRUE(host.write(end - 16, zeros));
        if (hasAfter) {
            ASSERT_TRUE(host.write(end, zeros));
        }

        auto erased = host.erasePage(c.address);
        ASSERT_TRUE(erased);
        EXPECT_EQ(erased->state, dfuDNLOAD_IDLE);
        const Bytes sector = unit->readFlash(c.alternate, c.sectorStart, c.sectorSize);
        EXPECT_TRUE(std::all_of(sector.begin(), sector.end(), [](std::uint8_t b) { return b == 0xFF; }));
        if (hasBefore) {
            EXPECT_EQ(unit->readFlash(c.alternate, c.sectorStart - 16, 16), zeros);
        }
        if (hasAfter) {
            EXPECT_EQ(unit->readFlash(c.alternate, end, 16), zeros);
        }
        // The writes before it count as no erase: programming never erases by itself.
        EXPECT_EQ(unit->counters().sectorErases, 1u);
    }
}

TEST_F(SimUnitTest, MassEraseClearsTheSelectedMemoryOnly) {
    auto unit = open();
    SimHost host(*unit);
    ASSERT_TRUE(host.write(SIM_ALT0_BASE, Bytes(8, 0)));
    ASSERT_TRUE(host.selectAlternate(1));
    // The erase command without an address means the whole selected memory.
    auto done = host.run(0, Bytes{DFUSE_CMD_ERASE});
    ASSERT_TRUE(done);
    EXPECT_EQ(done->state, dfuDNLOAD_IDLE);
    const Bytes alt1 = unit->readFlash(1, 0, SIM_ALT1_SIZE);
    EXPECT_TRUE(std::all_of(alt1.begin(), alt1.end(), [](std::uint8_t b) { return b == 0xFF; }));
    EXPECT_EQ(unit->readFlash(0, SIM_ALT0_BASE, 8), Bytes(8, 0));
}

TEST_F(SimUnitTest, ProgrammingOnlyClearsBits) {
    auto unit = open();
    SimHost host(*unit);
    const std::uint32_t at = SIM_ALT0_BASE + 0x200;
    ASSERT_TRUE(host.write(at, Bytes{0xF0, 0x0F, 0xFF, 0x00}));
    ASSERT_TRUE(host.write(at, Bytes{0x3C, 0x3C, 0x3C, 0xFF}));
    // The result is old AND new: 0xF0 & 0x3C is 0x30, 0x0F & 0x3C is 0x0C, and the 0x00 stays
    // although 0xFF was written over it. Only an erase sets bits again.
    EXPECT_EQ(unit->readFlash(0, at, 4), (Bytes{0x30, 0x0C, 0x3C, 0x00}));
}

TEST_F(SimUnitTest, EveryChangeReachesTheFolderAtOnce) {
    SimOptions options;
    options.folder = dir / "unit";
    auto unit = open(options);
    SimHost host(*unit);
    const Bytes data = pattern(2048, 5);
    ASSERT_TRUE(host.write(SIM_ALT0_BASE + 0x8000, data));
    // The file is read while the unit is still open, so a change held back until closing would be
    // missing here.
    Bytes alt0 = fileBytes(options.folder / "alt0.bin");
    EXPECT_EQ(Bytes(alt0.begin() + 0x8000, alt0.begin() + 0x8000 + 2048), data);

    ASSERT_TRUE(host.selectAlternate(1));
    ASSERT_TRUE(host.erasePage(0));
    const Bytes alt1 = fileBytes(options.folder / "alt1.bin");
    EXPECT_TRUE(std::all_of(alt1.begin(), alt1.begin() + 4096, [](std::uint8_t b) { return b == 0xFF; }));
    EXPECT_EQ(alt1[4096], 0xFF);
    EXPECT_EQ(alt1[SIM_MODEL_ADDRESS], 0x88);

    // The folder is the unit: a unit opened on it again holds the same bytes.
    unit.reset();
    // The first unit has been released by now, so these bytes can only come from the files.
    auto again = open(options);
    EXPECT_EQ(again->readFlash(0, SIM_ALT0_BASE + 0x8000, 2048), data);
    // A folder taken for new would show the sample date stamp here instead of the erased bytes.
    EXPECT_EQ(again->readFlash(1, 0, 2), Bytes(2, 0xFF));
}

// The parameter is the transfer size, which sets the distance between one block number and the
// next.
class TransferSizeTest : public SimUnitTest, public ::testing::WithParamInterface<std::uint16_t> {};

TEST_P(TransferSizeTest, BlockNumbersCountInTransferSizes) {
    const std::uint16_t size = GetParam();
    SimOptions options;
    options.transferSize = size;
    auto unit = open(options);
    SimHost host(*unit);
    const std::uint32_t base = SIM_ALT0_BASE + 0x10000;
    const Bytes first = pattern(size, 1), second = pattern(size, 99);

    // Block n lands at pointer + (n - 2) * transfer size, as blocks 0 and 1 are not data. With
    // 1024 bytes, block 3 goes to base + 1024, even if the blocks sent were shorter.
    ASSERT_TRUE(host.setAddress(base));
    ASSERT_TRUE(host.run(2, first));
    auto done = host.run(3, second);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->state, dfuDNLOAD_IDLE);
    EXPECT_EQ(unit->readFlash(0, base, size), first);
    EXPECT_EQ(unit->readFlash(0, base + size, size), second);

    // An upload is refused in dfuDNLOAD_IDLE, so the host has to go back to dfuIDLE first. The
    // pointer survives the abort, which the uploads below depend on.
    host.abort();
    // Block 3 is read before block 2: each number gives its own address, whatever came before.
    EXPECT_EQ(host.upload(3, size).data, second);
    EXPECT_EQ(host.upload(2, size).data, first);
    EXPECT_EQ(host.getState(), dfuUPLOAD_IDLE);
    EXPECT_EQ(unit->counters().uploads, 2u);

    // Blocks larger than the transfer size are refused.
    EXPECT_EQ(host.upload(2, size + 1).kind, Kind::Stall);
}

INSTANTIATE_TEST_SUITE_P(TransferSizes, TransferSizeTest, ::testing::Values(2048, 1024));

TEST_F(SimUnitTest, UploadRunningPastTheEndIsShortAndEndsTheUpload) {
    auto unit = open();
    SimHost host(*unit);
    ASSERT_TRUE(host.write(ALT0_END - 100, pattern(100, 3)));
    ASSERT_TRUE(host.setAddress(ALT0_END - 100));
    host.abort();

    // Only 100 bytes remain at the pointer, so the reply has 100 instead of 2048. A short reply
    // ends the upload and leads to dfuIDLE, not dfuUPLOAD_IDLE.
    auto last = host.upload(2, 2048);
    ASSERT_EQ(last.kind, Kind::Ok);
    EXPECT_EQ(last.data, pattern(100, 3));
    EXPECT_EQ(host.getState(), dfuIDLE);

    // Block 3 would start 2048 bytes after the pointer, beyond the end. That is answered with no
    // data and is not an error.
    auto beyond = host.upload(3, 2048);
    ASSERT_EQ(beyond.kind, Kind::Ok);
    EXPECT_TRUE(beyond.data.empty());
    EXPECT_EQ(host.getState(), dfuIDLE);
}

TEST_F(SimUnitTest, ClearStatusOutsideErrorTakesTwoClears) {
    auto unit = open();
    SimHost host(*unit);
    ASSERT_TRUE(host.setAddress(SIM_ALT0_BASE));
    ASSERT_EQ(unit->state(), dfuDNLOAD_IDLE);

    // CLRSTATUS is accepted on the wire but is itself a mistake outside dfuERROR and puts the unit
    // there. A host should therefore look at the state before clearing.
    EXPECT_EQ(host.clrStatus().kind, Kind::Ok);
    auto first = host.getStatus();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->state, dfuERROR);
    EXPECT_EQ(first->status, errUNKNOWN);

    EXPECT_EQ(host.clrStatus().kind, Kind::Ok);
    auto second = host.getStatus();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->state, dfuIDLE);
    EXPECT_EQ(second->status, STATUS_OK);
}

TEST_F(SimUnitTest, AbortReturnsToIdleFromTheStatesThatAllowIt) {
    struct Case {
        const char* name;
        std::function<void(SimHost&, SimUnit&)> reach;
        std::uint8_t after;
    };
    // Each case stops in the state its name gives: a block without a GETSTATUS stays in sync, and
    // an empty download of block 0 is the request to leave. An abort in dfuERROR is answered Ok as
    // well, yet state and status remain, so only CLRSTATUS leads out.
    const Case cases[] = {
        {"download idle", [](SimHost& h, SimUnit&) { h.setAddress(SIM_ALT0_BASE); }, dfuIDLE},
        {"download sync", [](SimHost& h, SimUnit&) { h.dnload(2, Bytes{0}); }, dfuIDLE},
        {"upload idle", [](SimHost& h, SimUnit&) { h.upload(2, 16); }, dfuIDLE},
        {"manifest sync", [](SimHost& h, SimUnit&) { h.dnload(0, {}); }, dfuIDLE},
        {"error is left alone", [](SimHost&, SimUnit& u) { u.forceError(errVENDOR); }, dfuERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir place;
        SimOptions options;
        options.folder = place / "unit";
        auto unit = open(options);
        SimHost host(*unit);
        c.reach(host, *unit);
        EXPECT_EQ(host.abort().kind, Kind::Ok);
        auto status = host.getStatus();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->state, c.after);
        EXPECT_EQ(status->status, c.after == dfuERROR ? errVENDOR : STATUS_OK);
    }
}

TEST_F(SimUnitTest, AbortBeforeTheStatusDropsTheBlock) {
    auto unit = open();
    SimHost host(*unit);
    ASSERT_TRUE(host.setAddress(SIM_ALT0_BASE));
    // A block is programmed when GETSTATUS is asked, not when it arrives. An abort in between
    // throws it away, so a host that skips the status has written nothing.
    host.dnload(2, Bytes{0, 0});
    host.abort();
    EXPECT_EQ(unit->readFlash(0, SIM_ALT0_BASE, 2), Bytes(2, 0xFF));
    EXPECT_EQ(unit->counters().programmedBlocks, 0u);
}

TEST_F(SimUnitTest, RequestsTheStateDoesNotAllowStallIntoError) {
    struct Case {
        const char* name;
        std::function<void(SimHost&, SimUnit&)> before;
        std::function<ControlResult(SimHost&, SimUnit&)> request;
    };
    // One byte more than the default transfer size of 2048.
    const Bytes tooLong(2049, 0);
    // A case without a "before" sends its request from dfuIDLE. The last three go straight to
    // control(), because they are malformed in ways the host's own calls do not produce.
    const Case cases[] = {
        {"upload while downloading", [](SimHost& h, SimUnit&) { h.setAddress(SIM_ALT0_BASE); },
         [](SimHost& h, SimUnit&) { return h.upload(2, 64); }},
        {"download while uploading", [](SimHost& h, SimUnit&) { h.upload(2, 64); },
         [](SimHost& h, SimUnit&) { return h.dnload(2, Bytes{1}); }},
        {"leave while uploading", [](SimHost& h, SimUnit&) { h.upload(2, 64); },
         [](SimHost& h, SimUnit&) { return h.dnload(0, {}); }},
        {"download block 1", nullptr, [](SimHost& h, SimUnit&) { return h.dnload(1, Bytes{1}); }},
        {"upload block 1", nullptr, [](SimHost& h, SimUnit&) { return h.upload(1, 64); }},
        {"download beyond the transfer size", nullptr, [&](SimHost& h, SimUnit&) { return h.dnload(2, tooLong); }},
        {"download while busy",
         [](SimHost& h, SimUnit&) {
             // Exactly one GETSTATUS: it starts the command and leaves the unit busy, while a
             // second would finish it.
             h.dnload(0, test::dfuseCommand(0x21, SIM_ALT0_BASE));
             h.getStatus();
         },
         [](SimHost& h, SimUnit&) { return h.dnload(2, Bytes{1}); }},
        {"status asked as an OUT request", nullptr,
         [](SimHost&, SimUnit& u) {
             return u.control({0x21, 3, 0, 0, 0});
         }},
        {"no such DFU request", nullptr,
         [](SimHost&, SimUnit& u) {
             return u.control({0xA1, 7, 0, 0, 1});
         }},
        {"data stage shorter than announced", nullptr,
         [](SimHost&, SimUnit& u) {
             // The setup packet announces 4 bytes but only 2 follow.
             return u.control({0x21, 1, 2, 0, 4}, Bytes{1, 2});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir place;
        SimOptions options;
        options.folder = place / "unit";
        auto unit = open(options);
        SimHost host(*unit);
        if (c.before) c.before(host, *unit);
        EXPECT_EQ(c.request(host, *unit).kind, Kind::Stall);
        auto status = host.getStatus();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->state, dfuERROR);
        EXPECT_EQ(status->status, errSTALLEDPKT);
        // One clear is enough here, because the unit really is in dfuERROR.
        host.clrStatus();
        EXPECT_EQ(host.getState(), dfuIDLE);
        EXPECT_EQ(unit->counters().programmedBlocks, 0u);
    }
}

TEST_F(SimUnitTest, FailingCommandsEndInTargetErrorAndChangeNothing) {
    struct Case {
        const char* name;
        std::uint8_t alternate;
        // The marker lies outside both memories, so no case can need it as a real address.
        std::uint32_t pointer; // set first (0xFFFFFFFF: not)
        std::uint16_t block;
        Bytes data;
    };
    // Two cases set a valid pointer and fail later. Eight bytes at ALT0_END - 4 would fit by half,
    // yet not even the first four may be written. With the pointer at SIM_ALT1_SIZE - 2048, block
    // 2 would still fit, but block 3 starts exactly at the end.
    const Case cases[] = {
        {"pointer below internal flash", 0, 0xFFFFFFFF, 0, test::dfuseCommand(0x21, SIM_ALT0_BASE - 1)},
        {"pointer past internal flash", 0, 0xFFFFFFFF, 0, test::dfuseCommand(0x21, ALT0_END)},
        {"internal address on the external memory", 1, 0xFFFFFFFF, 0, test::dfuseCommand(0x21, SIM_ALT0_BASE)},
        {"erase past the end", 1, 0xFFFFFFFF, 0, test::dfuseCommand(0x41, SIM_ALT1_SIZE)},
        {"program across the end", 0, ALT0_END - 4, 2, Bytes(8, 0)},
        {"program a later block past the end", 1, SIM_ALT1_SIZE - 2048, 3, Bytes(16, 0)},
        {"unknown command", 0, 0xFFFFFFFF, 0, Bytes{0x55, 0, 0, 0, 0}},
        {"set address with a short address", 0, 0xFFFFFFFF, 0, Bytes{0x21, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir place;
        SimOptions options;
        options.folder = place / "unit";
        auto unit = open(options);
        SimHost host(*unit);
        ASSERT_TRUE(host.selectAlternate(c.alternate));
        if (c.pointer != 0xFFFFFFFF) {
            ASSERT_TRUE(host.setAddress(c.pointer));
        }
        // readFlash cuts the range to what exists, so this is the whole memory of either alternate
        // without naming its base.
        const Bytes before = unit->readFlash(c.alternate, 0, 0xFFFFFFFF);

        // The download itself is accepted and the first status still says busy. The failure shows
        // only in the second status, so a host that stops polling early misses it.
        ASSERT_EQ(host.dnload(c.block, c.data).kind, Kind::Ok);
        auto busy = host.getStatus();
        ASSERT_TRUE(busy);
        EXPECT_EQ(busy->state, dfuDNBUSY);
        auto failed = host.getStatus();
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->state, dfuERROR);
        EXPECT_EQ(failed->status, errTARGET);
        EXPECT_EQ(unit->readFlash(c.alternate, 0, 0xFFFFFFFF), before);
    }
}

TEST_F(SimUnitTest, LeavingDfuModeResetsIntoTheApplication) {
    auto unit = open();
    SimHost host(*unit);
    // Alternate 1 and a pointer away from the base are chosen so that the return to the defaults
    // after reappear() can be seen.
    ASSERT_TRUE(host.selectAlternate(1));
    ASSERT_TRUE(host.setAddress(0x1000));
    ASSERT_EQ(host.dnload(0, {}).kind, Kind::Ok);
    EXPECT_EQ(host.getState(), dfuMANIFEST_SYNC);
    // This GETSTATUS carries out the leaving. Its reply still reaches the host, and from then on
    // every request finds no device, which is a different answer from a stall.
    auto leaving = host.getStatus();
    ASSERT_TRUE(leaving);
    EXPECT_EQ(leaving->state, dfuMANIFEST);
    EXPECT_FALSE(unit->present());
    EXPECT_EQ(host.getStatus(), std::nullopt);
    EXPECT_EQ(unit->control({0x80, 6, 0x0100, 0, 18}).kind, Kind::NoDevice);
    EXPECT_FALSE(unit->setAlternate(1));

    // Plugged back in as a fresh boot loader: alternate 0, pointer at its base.
    unit->reappear();
    EXPECT_TRUE(unit->present());
    EXPECT_EQ(host.getState(), dfuIDLE);
    EXPECT_EQ(unit->control({0x81, 10, 0, 0, 1}).data, Bytes{0});
    // No Set Address comes before this block, so it shows where the pointer stands after the
    // restart.
    ASSERT_TRUE(host.run(2, Bytes{0x5A}));
    EXPECT_EQ(unit->readFlash(0, SIM_ALT0_BASE, 1), Bytes{0x5A});
}

TEST_F(SimUnitTest, ForcedErrorIsReportedAndCleared) {
    auto unit = open();
    SimHost host(*unit);
    // Puts the unit into dfuERROR without any request, as if an earlier host had left it so. One
    // CLRSTATUS then suffices.
    unit->forceError(errVENDOR);
    EXPECT_EQ(unit->state(), dfuERROR);
    auto status = host.getStatus();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->status, errVENDOR);
    EXPECT_EQ(status->state, dfuERROR);
    EXPECT_EQ(host.clrStatus().kind, Kind::Ok);
    EXPECT_EQ(unit->state(), dfuIDLE);
}

TEST_F(SimUnitTest, SelectingAnAlternateStartsAfreshOnItsMemory) {
    auto unit = open();
    SimHost host(*unit);
    unit->forceError(errTARGET);
    ASSERT_TRUE(host.selectAlternate(1));
    EXPECT_EQ(unit->state(), dfuIDLE);
    EXPECT_EQ(unit->control({0x81, 10, 0, 0, 1}).data, Bytes{1});
    // Uploading without a Set Address reads from the start of the newly selected memory, so
    // selecting also moves the pointer.
    EXPECT_EQ(host.upload(2, 20).data, unit->readFlash(1, 0, 20));
    EXPECT_TRUE(unit->setAlternate(0));
    // There are only alternates 0 and 1. The refused call must leave alternate 0 selected, which
    // the upload below relies on.
    EXPECT_FALSE(unit->setAlternate(2));
    host.abort();
    EXPECT_EQ(host.upload(2, 4).data, unit->readFlash(0, SIM_ALT0_BASE, 4));
}

TEST_F(SimUnitTest, ReadFlashReturnsOnlyWhatLiesInside) {
    auto unit = open();
    EXPECT_EQ(unit->readFlash(0, ALT0_END - 10, 100).size(), 10u);
    // The range begins 10 bytes below the memory, and only the 10 bytes inside it come back. The
    // result does not tell which end was cut off, so a caller has to compare the sizes.
    EXPECT_EQ(unit->readFlash(0, SIM_ALT0_BASE - 10, 20).size(), 10u);
    EXPECT_TRUE(unit->readFlash(0, 0, 16).empty());
    EXPECT_TRUE(unit->readFlash(1, SIM_ALT1_SIZE, 16).empty());
    EXPECT_TRUE(unit->readFlash(2, 0, 16).empty());
    // Start plus length does not fit in 32 bits here; a sum that wraps round must not turn the
    // range into a valid one.
    EXPECT_EQ(unit->readFlash(1, 0xFFFFFFF0, 0xFFFFFFFF).size(), 0u);
}

// ---- Time ------------------------------------------------------------------------------

TEST_F(SimUnitTest, WorkKeepsTheUnitBusyForItsModelledTime) {
    struct Case {
        const char* name;
        std::uint8_t alternate;
        std::uint16_t block;
        Bytes data;
        std::uint32_t pollMs;
    };
    // The times grow with the size: a 128 KiB sector takes 8 times the 192 ms of a 16 KiB one, and
    // the external mass erase is 2048 sectors of 40 ms each. The block cases need no Set Address,
    // since selecting the alternate puts the pointer at its base.
    const Case cases[] = {
        {"set address", 0, 0, test::dfuseCommand(0x21, SIM_ALT0_BASE), 5},
        {"16 KiB internal sector", 0, 0, test::dfuseCommand(0x41, SIM_ALT0_BASE), 192},
        {"128 KiB internal sector", 0, 0, test::dfuseCommand(0x41, SIM_ALT0_BASE + 0x20000), 1536},
        {"4 KiB external sector", 1, 0, test::dfuseCommand(0x41, 0x1000), 40},
        {"external mass erase", 1, 0, Bytes{0x41}, 81920},
        {"2 KiB internal block", 0, 2, Bytes(2048, 0), 100},
        {"2 KiB external block", 1, 2, Bytes(2048, 0), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir place;
        SimOptions options;
        options.folder = place / "unit";
        options.timing = SimTiming::realistic();
        auto unit = open(options);
        SimHost host(*unit);
        ASSERT_TRUE(host.selectAlternate(c.alternate));
        ASSERT_EQ(host.dnload(c.block, c.data).kind, Kind::Ok);

        auto first = host.getStatus();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->state, dfuDNBUSY);
        EXPECT_EQ(first->pollMs, c.pollMs);
        // The 5 and 6 ms cases would be over after the 10 ms sleep, so they skip the early poll.
        if (c.pollMs > 20) {
            // Asked again too early: still busy, with what is left of the time.
            unit->clock().sleepMs(10);
            auto early = host.getStatus();
            ASSERT_TRUE(early);
            EXPECT_EQ(early->state, dfuDNBUSY);
            EXPECT_LT(early->pollMs, c.pollMs);
            // The 10 ms slept and the roughly 1 ms of the status transfer itself both come off. Of
            // 40 ms, between 28 and 39 may be left.
            EXPECT_GE(early->pollMs, c.pollMs - 12);
            // Waiting exactly the time reported last must be enough for the next status to find
            // the work done.
            unit->clock().sleepMs(early->pollMs);
        } else {
            unit->clock().sleepMs(first->pollMs);
        }
        auto done = host.getStatus();
        ASSERT_TRUE(done);
        EXPECT_EQ(done->state, dfuDNLOAD_IDLE);
    }
}

TEST_F(SimUnitTest, TransfersTakeTheirModelledTime) {
    SimOptions options;
    options.timing = SimTiming::realistic();
    auto unit = open(options);
    SimHost host(*unit);
    SimClock& clock = unit->clock();
    // This clock moves only through transfers and sleeps, not with the computer's time, which is
    // what allows the exact comparisons below.
    EXPECT_FALSE(clock.realTime());

    std::uint64_t t0 = clock.nowUs();
    host.upload(2, 2048);
    EXPECT_EQ(clock.nowUs() - t0, 9000u) << "1 ms a transfer and 4 ms a KiB";
    t0 = clock.nowUs();
    host.getState();
    // One byte costs 4000 / 1024 microseconds, rounded to 4, on top of the 1000 for the transfer.
    EXPECT_EQ(clock.nowUs() - t0, 1004u);
    t0 = clock.nowUs();
    host.abort();
    // No data stage, so only the fixed cost of the transfer.
    EXPECT_EQ(clock.nowUs() - t0, 1000u);
    // The host waiting through the unit's clock moves it too.
    t0 = clock.nowUs();
    clock.sleepMs(250);
    EXPECT_EQ(clock.nowUs() - t0, 250000u);
}

// ---- Threads ---------------------------------------------------------------------------

TEST_F(SimUnitTest, SeveralThreadsShareTheUnit) {
    SimOptions options;
    options.timing = SimTiming::benchmark();
    auto unit = open(options);
    constexpr int WRITES = 200, READS = 500;
    // Both threads count into this, so it is atomic, and it is judged once they have finished.
    std::atomic<int> failures{0};
    // The only thread that moves the DFU state machine. A write takes several requests, and a
    // second DFU host in between would break the sequence. Its 200 pieces of 16 bytes lie side by
    // side in erased flash, so no write touches another's bytes.
    auto writer = [&] {
        SimHost host(*unit);
        for (int i = 0; i < WRITES; ++i)
            if (!host.write(SIM_ALT0_BASE + i * 16, pattern(16, static_cast<std::uint8_t>(i)))) ++failures;
    };
    // Asks for descriptors, which leave the DFU state alone, and uses the direct calls, which are
    // not transfers. It may read flash half written, so only the sizes are checked.
    auto reader = [&] {
        for (int i = 0; i < READS; ++i) {
            if (unit->control({0x80, 6, 0x0200, 0, 255}).data.size() != 36) ++failures;
            if (unit->readFlash(0, SIM_ALT0_BASE, 4096).size() != 4096) ++failures;
            (void)unit->state();
            (void)unit->counters();
        }
    };
    std::thread a(writer), b(reader);
    a.join();
    b.join();
    EXPECT_EQ(failures, 0);
    for (int i = 0; i < WRITES; i += 37)
        EXPECT_EQ(unit->readFlash(0, SIM_ALT0_BASE + i * 16, 16), pattern(16, static_cast<std::uint8_t>(i)));
    // Each write: two commands of one download and two status polls, with one
    // 5 ms wait between the polls; every transfer 1 ms.
    const std::uint64_t transfers = WRITES * 6 + READS;
    // 200 writes of 6 transfers and 500 descriptor reads make 1700. A lost update of the counter
    // between the threads would show here.
    EXPECT_EQ(unit->counters().controlTransfers, transfers);
    // 1700 transfers of 1 ms and 400 waits of 5 ms add up to 3,700,000 microseconds, however the
    // two threads took turns.
    EXPECT_EQ(unit->clock().nowUs(), transfers * 1000 + WRITES * 2 * 5000);
}

} // namespace
} // namespace gpsu::sim
