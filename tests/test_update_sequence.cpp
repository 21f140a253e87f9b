// The update sequence tick by tick against a simulated unit: the Update command and its
// checks, the load of each slot, erase and write through the operation timer, the step
// to the next slot, and every way a sequence can end early. The host is a recorder; the
// test runs the load and the ticks itself, each tick after the running operation has
// done what it can, so every run is the same.

#include <gtest/gtest.h>

#include <fstream>

#include "device/discovery.h"
#include "device/memory_layout.h"
#include "device/stdfufiles.h"
#include "device/stdfuprt.h"
#include "support/sim_fixture.h"
#include "support/temp_dir.h"
#include "update/update_messages.h"
#include "update/update_sequence.h"

using namespace gpsu;
using gpsu::test::SimFixture;
using gpsu::test::TempDir;

namespace {

using Cells = std::array<std::string, SLOT_COUNT>;

std::vector<std::uint8_t> pattern(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = std::uint8_t(seed + i * 13 + (i >> 9));
    return v;
}

struct Image {
    std::uint8_t alternate;
    std::vector<DfuElement> elements;
};

std::string writeDfu(const std::filesystem::path& path, const std::vector<Image>& images) {
    DfuFile file;
    file.vendor = 0x0483;
    file.product = 0xDF11;
    for (const Image& i : images) {
        DfuImage image;
        image.alternate = i.alternate;
        image.named = true;
        image.name = "image";
        image.elements = i.elements;
        file.images.push_back(std::move(image));
    }
    std::string error;
    if (!writeDfuFile(path, file, &error)) ADD_FAILURE() << error;
    return path.string();
}

std::uint32_t baseOf(std::uint8_t alternate) { return alternate == 0 ? sim::SIM_ALT0_BASE : sim::SIM_ALT1_BASE; }
std::uint32_t sizeOf(std::uint8_t alternate) { return alternate == 0 ? sim::SIM_ALT0_SIZE : sim::SIM_ALT1_SIZE; }

// What a memory holds after an image was erased and written into it: the sectors the
// elements touch are cleared, then the elements programmed.
void apply(std::vector<std::uint8_t>& memory, std::uint8_t alternate, const std::vector<DfuElement>& elements) {
    const auto mapping = parseMemoryLayout(alternate == 0 ? sim::SIM_ALT0_LAYOUT : sim::SIM_ALT1_LAYOUT, alternate);
    ASSERT_TRUE(mapping);
    const std::uint32_t base = baseOf(alternate);
    for (const DfuElement& e : elements) {
        for (std::uint32_t a = e.address; a < e.address + e.data.size();) {
            const MAPPINGSECTOR* sector = mapping->sectorAt(a);
            ASSERT_NE(sector, nullptr);
            std::fill_n(memory.begin() + (sector->dwStartAddress - base), sector->dwSectorSize, 0xFF);
            a = sector->dwStartAddress + sector->dwSectorSize;
        }
    }
    for (const DfuElement& e : elements) std::copy(e.data.begin(), e.data.end(), memory.begin() + (e.address - base));
}

// The first address where two images of a memory differ, for a readable failure.
::testing::AssertionResult sameMemory(std::uint8_t alternate, const std::vector<std::uint8_t>& expected,
                                      const std::vector<std::uint8_t>& actual) {
    const auto d = std::mismatch(expected.begin(), expected.end(), actual.begin());
    if (d.first == expected.end()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "alternate " << int(alternate) << " differs at 0x" << std::hex
                                         << baseOf(alternate) + (d.first - expected.begin()) << ": expected "
                                         << int(*d.first) << ", found " << int(*d.second);
}

// A window that records what the sequence asks of it.
class RecordingHost final : public UpdateHost {
public:
    explicit RecordingHost(STUAPI& device) : device_(device) {}

    struct Cell {
        int percent;
        std::uint32_t colour;
        bool operator==(const Cell&) const = default;
    };

    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showProgress(int slot, int percent, std::uint32_t colour) override {
        cells[std::size_t(slot)].push_back({percent, colour});
    }
    void resetProgress() override {
        ++resets;
        for (auto& history : cells) history.push_back({0, COLOUR_WRITE});
    }
    std::array<std::uint8_t, 2> runModelRead() override {
        ++modelReads;
        return readModelId(device_);
    }
    void startLoad() override {
        ++loadsAsked;
        loadPending = true;
    }
    void startOperationTimer() override {
        ++timerStarts;
        timerRunning = true;
    }
    void stopOperationTimer() override { timerRunning = false; }
    void applySettings() override { ++applies; }
    bool slotWritten(int slot, const DfuImage& image) override {
        written.push_back(slot);
        return onSlotWritten ? onSlotWritten(slot, image) : true;
    }
    void sleepMs(unsigned ms) override { slept += ms; }

    // What each slot's progress cell showed, oldest first; a reset shows 0 % in green.
    std::array<std::vector<Cell>, SLOT_COUNT> cells;
    std::vector<std::string> messages;
    std::vector<int> written;
    std::function<bool(int, const DfuImage&)> onSlotWritten;
    int resets = 0, modelReads = 0, loadsAsked = 0, timerStarts = 0, applies = 0;
    unsigned slept = 0;
    bool loadPending = false;
    bool timerRunning = false;

private:
    STUAPI& device_;
};

// The window around one sequence: a unit, the device object, the state the presence
// poll keeps, and the recorder.
class Rig {
public:
    explicit Rig(sim::SimOptions options = {}) : sim(options) {
        sequence = std::make_unique<UpdateSequence>(device, state, model, modelId, host);
        poll();
    }

    void poll() {
        DeviceWatch watch(device, state);
        PollDevicePresence(watch);
    }
    void update(const Cells& cells) { sequence->OnBnClickedUpdate(cells); }
    // The load worker's run, handed back to the driving thread.
    void load() {
        ASSERT_TRUE(host.loadPending);
        host.loadPending = false;
        sequence->loadFinished(sequence->loadImage());
    }
    // One period of the operation timer, once the unit has done what it can.
    void tick() {
        ASSERT_TRUE(host.timerRunning);
        if (device.m_nOperation) joinOperation(device.m_nOperation);
        sequence->OnTimerOperation();
    }
    // Loads and ticks, with a presence poll before each tick, until nothing is left to do.
    void run() {
        for (int step = 0; step < 5000; ++step) {
            if (host.loadPending) {
                load();
            } else if (host.timerRunning) {
                poll();
                tick();
            } else {
                return;
            }
        }
        FAIL() << "the sequence never ended";
    }
    // Ticks until the sequence restarts (asks for a load) or the timer stops; how many.
    int ticksUntilTheTimerStops(int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            tick();
            if (!host.timerRunning) return n;
        }
        return -1;
    }
    UpdateSequence& seq() { return *sequence; }

    // The images the sequence holds now, to check they are released later.
    std::vector<DFU_IMAGE> heldImages() const {
        return {sequence->operationRecord().hImage, device.m_hDownloadImage};
    }

    SimFixture sim;
    STUAPI device;
    std::atomic<std::int32_t> state{DS_NODEVICE};
    int model = 0;
    std::array<std::uint8_t, 2> modelId{};
    RecordingHost host{device};
    std::unique_ptr<UpdateSequence> sequence;
};

void expectReleased(const std::vector<DFU_IMAGE>& images) {
    for (DFU_IMAGE image : images)
        if (image) {
            EXPECT_EQ(dfuImageSnapshot(image), nullptr) << "an image outlived its operation";
        }
}

// A sequence that ended: nothing runs, nothing is held, Update can start again.
void expectEnded(Rig& rig) {
    EXPECT_EQ(rig.seq().m_bUpdating, 0);
    EXPECT_EQ(rig.seq().m_nSlot, 0);
    EXPECT_FALSE(rig.host.timerRunning);
    EXPECT_FALSE(rig.host.loadPending);
    EXPECT_EQ(rig.device.m_nOperation, 0u);
    EXPECT_EQ(rig.device.m_hDownloadImage, nullptr);
    EXPECT_EQ(rig.seq().operationRecord().hImage, nullptr);
    EXPECT_EQ(runningOperationCount(), 0u);
}

class UpdateSequenceTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(runningOperationCount(), 0u) << "an operation was left running"; }

    std::vector<std::uint8_t> memory(Rig& rig, std::uint8_t alternate) {
        return rig.sim.flash(alternate, baseOf(alternate), sizeOf(alternate));
    }

    TempDir files;
};

// ---------------------------------------------------------------------------------------
// Complete sequences

TEST_F(UpdateSequenceTest, FourSlotsAreErasedAndWrittenInOrder) {
    Rig rig;
    const std::vector<DfuElement> db = {{0x1100, pattern(5000, 1)}, {0x4010, pattern(300, 2)}};
    const std::vector<DfuElement> voice = {{0x100000, pattern(3 * 4096 + 7, 3)}};
    const std::vector<DfuElement> fw = {{0x08000000, pattern(40000, 4)}, {0x08010000, pattern(2048, 5)}};
    const std::vector<DfuElement> other = {{0x600000, pattern(4096, 6)}};
    const Cells cells = {writeDfu(files / "db.dfu", {{1, db}}), writeDfu(files / "voice.dfu", {{1, voice}}),
                         writeDfu(files / "fw_KT408.dfu", {{0, fw}}), writeDfu(files / "other.dfu", {{1, other}})};
    auto internal = memory(rig, 0);
    auto external = memory(rig, 1);

    rig.update(cells);
    EXPECT_EQ(rig.seq().m_bUpdating, 1);
    EXPECT_EQ(rig.seq().m_nSlot, 0);
    EXPECT_EQ(rig.seq().m_strCurrentFile, cells[0]);
    rig.run();

    apply(external, 1, db);
    apply(external, 1, voice);
    apply(external, 1, other);
    apply(internal, 0, fw);
    EXPECT_TRUE(sameMemory(1, external, memory(rig, 1)));
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));

    EXPECT_TRUE(rig.host.messages.empty()) << rig.host.messages.front();
    EXPECT_EQ(rig.state, DS_READY);
    expectEnded(rig);
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_FALSE(rig.seq().failed());
    EXPECT_EQ(rig.host.written, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(rig.host.loadsAsked, 4);
    EXPECT_EQ(rig.host.slept, 4 * 400u);
    EXPECT_EQ(rig.host.modelReads, 1);
    EXPECT_EQ(rig.model, 1);
    EXPECT_EQ(rig.host.applies, 0);
    // Each row: reset by Update, then red while erasing up to 100 %, then green up to
    // 100 %, which it keeps.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const auto& history = rig.host.cells[std::size_t(slot)];
        ASSERT_GE(history.size(), 3u) << slot;
        EXPECT_EQ(history.front(), (RecordingHost::Cell{0, COLOUR_WRITE}));
        auto firstWrite = std::find_if(history.begin() + 1, history.end(),
                                       [](const auto& c) { return c.colour == COLOUR_WRITE; });
        ASSERT_NE(firstWrite, history.begin() + 1) << "slot " << slot << " was never shown erasing";
        EXPECT_TRUE(std::all_of(history.begin() + 1, firstWrite, [](const auto& c) { return c.colour == COLOUR_ERASE; }));
        EXPECT_EQ((firstWrite - 1)->percent, 100) << slot;
        EXPECT_TRUE(std::all_of(firstWrite, history.end(), [](const auto& c) { return c.colour == COLOUR_WRITE; }));
        EXPECT_EQ(history.back(), (RecordingHost::Cell{100, COLOUR_WRITE})) << slot;
    }
}

TEST_F(UpdateSequenceTest, OnlyTheFirmwareStartsAtItsSlotAndGoesToTheInternalFlash) {
    Rig rig;
    const std::vector<DfuElement> fw = {{0x08004000, pattern(20000, 7)}};
    const std::string path = writeDfu(files / "KT408.dfu", {{0, fw}});
    auto internal = memory(rig, 0);
    const auto external = memory(rig, 1);
    rig.update({"...", "...", path, "..."});
    EXPECT_EQ(rig.seq().m_nSlot, SLOT_FW);
    EXPECT_EQ(rig.seq().m_strCurrentFile, path);
    rig.run();
    apply(internal, 0, fw);
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
    EXPECT_TRUE(sameMemory(1, external, memory(rig, 1)));
    EXPECT_EQ(rig.host.written, std::vector<int>{SLOT_FW});
    for (int slot : {0, 1, 3}) EXPECT_EQ(rig.host.cells[std::size_t(slot)].size(), 1u) << "only the reset";
    EXPECT_TRUE(rig.seq().completed());
}

// Which image of a file a slot takes: the first one for the slot's alternate setting,
// and a path that is also the "FW" slot's goes to alternate setting 0 in every slot.
struct ImageChoice {
    const char* name;
    std::vector<Image> images;
    std::array<bool, SLOT_COUNT> slots; // which slots name the file
    std::vector<std::pair<std::uint8_t, std::vector<DfuElement>>> written;
};

void PrintTo(const ImageChoice& c, std::ostream* os) { *os << c.name; }

class UpdateImageChoiceTest : public UpdateSequenceTest, public ::testing::WithParamInterface<ImageChoice> {};

TEST_P(UpdateImageChoiceTest, WritesExactlyTheImagesOfTheSlotsAlternate) {
    Rig rig;
    const ImageChoice& c = GetParam();
    const std::string path = writeDfu(files / "both_KT408.dfu", c.images);
    Cells cells = {"...", "...", "...", "..."};
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (c.slots[std::size_t(slot)]) cells[std::size_t(slot)] = path;
    std::array<std::vector<std::uint8_t>, 2> expected = {memory(rig, 0), memory(rig, 1)};
    rig.update(cells);
    rig.run();
    ASSERT_TRUE(rig.host.messages.empty()) << rig.host.messages.front();
    ASSERT_TRUE(rig.seq().completed());
    for (const auto& [alternate, elements] : c.written) apply(expected[alternate], alternate, elements);
    EXPECT_TRUE(sameMemory(0, expected[0], memory(rig, 0)));
    EXPECT_TRUE(sameMemory(1, expected[1], memory(rig, 1)));
}

const std::vector<DfuElement> INTERNAL_A = {{0x08004000, pattern(3000, 11)}};
const std::vector<DfuElement> EXTERNAL_B = {{0x20000, pattern(3000, 12)}};
const std::vector<DfuElement> EXTERNAL_C = {{0x31000, pattern(500, 13)}};

INSTANTIATE_TEST_SUITE_P(
    Files, UpdateImageChoiceTest,
    ::testing::Values(
        ImageChoice{"BothAlternatesInFw", {{1, EXTERNAL_B}, {0, INTERNAL_A}}, {false, false, true, false}, {{0, INTERNAL_A}}},
        ImageChoice{"BothAlternatesInDb", {{0, INTERNAL_A}, {1, EXTERNAL_B}}, {true, false, false, false}, {{1, EXTERNAL_B}}},
        ImageChoice{"SameFileInDbAndFw", {{0, INTERNAL_A}, {1, EXTERNAL_B}}, {true, false, true, false},
                    {{0, INTERNAL_A}, {0, INTERNAL_A}}},
        ImageChoice{"TwoImagesOfOneAlternate", {{1, EXTERNAL_B}, {1, EXTERNAL_C}}, {false, true, false, false},
                    {{1, EXTERNAL_B}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateSequenceTest, AutoModeWritesTheSettingsOnceAfterACompleteSequence) {
    Rig rig;
    const std::string db = writeDfu(files / "db.dfu", {{1, EXTERNAL_B}});
    EXPECT_EQ(rig.seq().OnBnClickedMode(), 1);
    rig.update({db, "...", "...", "..."});
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_EQ(rig.host.applies, 1);

    // A sequence that fails writes nothing; Manual writes nothing.
    std::ofstream(files / "bad.dfu") << "not a dfu file";
    rig.update({(files / "bad.dfu").string(), "...", "...", "..."});
    rig.run();
    EXPECT_TRUE(rig.seq().failed());
    EXPECT_EQ(rig.host.applies, 1);
    EXPECT_EQ(rig.seq().OnBnClickedMode(), 0);
    rig.update({db, "...", "...", "..."});
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_EQ(rig.host.applies, 1);
}

// ---------------------------------------------------------------------------------------
// What Update checks before anything starts

TEST_F(UpdateSequenceTest, WithoutFilesItAsksForOne) {
    Rig rig;
    for (const Cells& cells : {Cells{"...", "...", "...", "..."}, Cells{"", "", "", ""}, Cells{"......", "", "...", ""}}) {
        rig.host.messages.clear();
        rig.update(cells);
        EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_SELECT_FILE});
        EXPECT_EQ(rig.host.loadsAsked, 0);
        EXPECT_EQ(rig.seq().m_bUpdating, 0);
        EXPECT_TRUE(rig.seq().failed());
    }
    EXPECT_EQ(rig.host.resets, 3);
    EXPECT_EQ(rig.host.modelReads, 0);
}

TEST_F(UpdateSequenceTest, WithoutAUnitItAsksForTheCable) {
    Rig rig;
    rig.sim.unit().vanish();
    rig.poll();
    ASSERT_EQ(rig.state, DS_NODEVICE);
    rig.update({writeDfu(files / "db.dfu", {{1, EXTERNAL_B}}), "...", "...", "..."});
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_CONNECT_CABLE});
    EXPECT_EQ(rig.host.modelReads, 0);
    EXPECT_EQ(rig.host.loadsAsked, 0);
    expectEnded(rig);
}

struct ModelCase {
    const char* name;
    int unitModel;
    bool readFails;
    const char* firmwareName;
    int model;
    bool accepted;
};

void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

class UpdateModelCheckTest : public UpdateSequenceTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(UpdateModelCheckTest, TheFirmwarePathMustNameTheModel) {
    const ModelCase& c = GetParam();
    sim::SimOptions options;
    options.modelForNewFolder = c.unitModel;
    Rig rig(options);
    if (c.readFails) {
        sim::SimFaults faults;
        faults.failUploads.push_back({1, sim::SIM_MODEL_ADDRESS, sim::SIM_MODEL_ADDRESS + 39});
        rig.sim.unit().setFaults(faults);
    }
    const std::vector<DfuElement> fw = {{0x08000000, pattern(1000, 21)}};
    const std::string path = writeDfu(files / c.firmwareName, {{0, fw}});
    auto internal = memory(rig, 0);
    rig.update({"...", "...", path, "..."});
    rig.sim.unit().clearFaults();
    EXPECT_EQ(rig.model, c.model);
    EXPECT_EQ(rig.host.modelReads, 1);
    if (c.readFails) {
        EXPECT_EQ(rig.modelId, (std::array<std::uint8_t, 2>{0, 0}));
    }
    if (!c.accepted) {
        EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_FW_FILE_ERROR});
        EXPECT_EQ(rig.host.loadsAsked, 0);
        expectEnded(rig);
        EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
        return;
    }
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    apply(internal, 0, fw);
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
    // The model is read once: the next Update checks against the same one.
    rig.update({"...", "...", path, "..."});
    rig.run();
    EXPECT_EQ(rig.host.modelReads, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Models, UpdateModelCheckTest,
    ::testing::Values(ModelCase{"Model1Kt408", 1, false, "fw_KT408_v2.dfu", 1, true},
                      ModelCase{"Model1Kt306", 1, false, "fw_KT306.dfu", 1, false},
                      ModelCase{"Model1LowerCase", 1, false, "fw_kt408.dfu", 1, false},
                      ModelCase{"Model2Kt306", 2, false, "KT306.dfu", 2, true},
                      ModelCase{"Model2Kt408", 2, false, "fw_KT408.dfu", 2, false},
                      ModelCase{"FailedReadIsModel2", 1, true, "fw_KT306.dfu", 2, true},
                      ModelCase{"FailedReadRefusesKt408", 1, true, "fw_KT408.dfu", 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateSequenceTest, DotsInsideAPathAreRemovedBeforeItIsUsed) {
    Rig rig;
    const std::vector<DfuElement> fw = {{0x08000000, pattern(3000, 31)}};
    writeDfu(files / "fwKT408.dfu", {{0, fw}});
    const std::string dotted = (files / "fw...KT408.dfu").string();
    auto internal = memory(rig, 0);
    rig.update({"...", "", dotted, "..."});
    EXPECT_EQ(rig.seq().m_strFile, (Cells{"", "", (files / "fwKT408.dfu").string(), ""}));
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    apply(internal, 0, fw);
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
}

TEST_F(UpdateSequenceTest, UpdateAndModeDoNothingWhileASequenceRuns) {
    Rig rig;
    const std::string db = writeDfu(files / "db.dfu", {{1, EXTERNAL_B}});
    const std::string voice = writeDfu(files / "voice.dfu", {{1, EXTERNAL_C}});
    rig.update({db, "...", "...", "..."});
    const int resets = rig.host.resets;
    auto pressBoth = [&] {
        rig.update({"...", voice, "...", "..."});
        EXPECT_EQ(rig.seq().OnBnClickedMode(), 0);
    };
    pressBoth(); // while the load is asked for
    rig.load();
    pressBoth(); // while erasing
    rig.tick();
    EXPECT_EQ(rig.state, DS_ERASING);
    pressBoth(); // while writing
    rig.run();
    EXPECT_EQ(rig.host.loadsAsked, 1);
    EXPECT_EQ(rig.host.resets, resets);
    EXPECT_TRUE(rig.host.messages.empty());
    EXPECT_EQ(rig.seq().m_strFile[1], "");
    EXPECT_EQ(rig.host.written, std::vector<int>{0});
    EXPECT_EQ(rig.seq().OnBnClickedMode(), 1);
}

// ---------------------------------------------------------------------------------------
// Files that cannot be used

TEST_F(UpdateSequenceTest, AFileThatIsNotADfuFileEndsTheSequenceAndUpdateWorksAtOnce) {
    Rig rig;
    std::ofstream(files / "notes.txt") << "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\n";
    const std::string db = writeDfu(files / "db.dfu", {{1, EXTERNAL_B}});
    const auto external = memory(rig, 1);
    rig.update({(files / "notes.txt").string(), "...", "...", "..."});
    rig.load();
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_LOADING_ERROR});
    EXPECT_EQ(rig.state, DS_READY);
    EXPECT_EQ(rig.host.timerStarts, 0);
    EXPECT_TRUE(rig.seq().failed());
    expectEnded(rig);
    EXPECT_TRUE(sameMemory(1, external, memory(rig, 1)));

    rig.update({db, "...", "...", "..."});
    EXPECT_TRUE(rig.host.loadPending);
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
}

TEST_F(UpdateSequenceTest, AFileWithoutAnImageForTheSlotDoesNotMatch) {
    struct Case {
        const char* name;
        std::vector<Image> images;
        int slot;
    };
    const Case cases[] = {
        {"external image in FW", {{1, EXTERNAL_B}}, SLOT_FW},
        {"internal image in DB", {{0, INTERNAL_A}}, 0},
        {"image for a memory the unit lacks", {{2, EXTERNAL_B}}, 1},
        {"element past the end of the memory", {{1, {{sim::SIM_ALT1_SIZE - 8, pattern(16, 1)}}}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        const auto external = memory(rig, 1);
        const auto internal = memory(rig, 0);
        Cells cells = {"...", "...", "...", "..."};
        cells[std::size_t(c.slot)] = writeDfu(files / "x_KT408.dfu", c.images);
        rig.update(cells);
        rig.load();
        EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_NOT_MATCH});
        EXPECT_EQ(rig.state, DS_READY);
        expectEnded(rig);
        EXPECT_TRUE(sameMemory(1, external, memory(rig, 1)));
        EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
    }
}

TEST_F(UpdateSequenceTest, ALoadErrorAfterAWrittenSlotStopsThereAndReadiesTheUnit) {
    Rig rig;
    std::ofstream(files / "voice.dfu") << "garbage";
    const std::string fw = writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}});
    rig.update({writeDfu(files / "db.dfu", {{1, EXTERNAL_B}}), (files / "voice.dfu").string(), fw, "..."});
    rig.run();
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_LOADING_ERROR});
    EXPECT_EQ(rig.host.written, std::vector<int>{0});
    EXPECT_EQ(rig.state, DS_READY);
    expectEnded(rig);
    // Slots already written keep their full bar.
    EXPECT_EQ(rig.host.cells[0].back(), (RecordingHost::Cell{100, COLOUR_WRITE}));
}

// ---------------------------------------------------------------------------------------
// A unit that stops moving

sim::SimFaults stopMovingAt(sim::SimPhase phase, std::uint64_t count) {
    sim::SimFaults faults;
    faults.stopMoving = sim::SimFaults::StopMoving{phase, count};
    return faults;
}

TEST_F(UpdateSequenceTest, AStalledEraseRestartsQuietlyThenStopsAfterTheThirdRestart) {
    Rig rig;
    const std::vector<DfuElement> db = {{0x40000, pattern(8 * 4096, 41)}};
    const std::string path = writeDfu(files / "db.dfu", {{1, db}});
    rig.sim.unit().setFaults(stopMovingAt(sim::SimPhase::Erase, 1));
    rig.update({path, "...", "...", "..."});

    for (int restart = 1; restart <= STALL_RESTART_LIMIT; ++restart) {
        SCOPED_TRACE(restart);
        rig.load();
        const auto held = rig.heldImages();
        const int resets = rig.host.resets;
        // 0 % from the first tick on: stopped at the 102nd.
        EXPECT_EQ(rig.ticksUntilTheTimerStops(), STALL_TICK_LIMIT + 2);
        EXPECT_TRUE(rig.host.messages.empty());
        EXPECT_EQ(rig.host.resets, resets + 1);
        EXPECT_EQ(rig.seq().m_nRestarts, restart);
        EXPECT_EQ(rig.seq().m_bUpdating, 1);
        EXPECT_EQ(rig.state, DS_READY);
        EXPECT_TRUE(rig.host.loadPending) << "the sequence starts again from its first slot";
        EXPECT_EQ(rig.seq().m_nSlot, 0);
        EXPECT_EQ(runningOperationCount(), 0u);
        expectReleased(held);
    }
    rig.load();
    const auto held = rig.heldImages();
    EXPECT_EQ(rig.ticksUntilTheTimerStops(), STALL_TICK_LIMIT + 2);
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_STALLED});
    EXPECT_EQ(rig.state, DS_READY);
    EXPECT_EQ(rig.host.cells[0].back(), (RecordingHost::Cell{0, COLOUR_WRITE})) << "progress reset";
    EXPECT_TRUE(rig.seq().failed());
    EXPECT_FALSE(rig.seq().completed());
    expectEnded(rig);
    expectReleased(held);

    // A new Update counts its own restarts.
    rig.sim.unit().clearFaults();
    rig.update({path, "...", "...", "..."});
    EXPECT_EQ(rig.seq().m_nRestarts, 0);
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_EQ(rig.seq().m_nRestarts, 0);
}

TEST_F(UpdateSequenceTest, AStalledWriteRestartsTheWholeSequenceWhichThenCompletes) {
    Rig rig;
    const std::vector<DfuElement> db = {{0x40000, pattern(6 * 2048, 42)}};
    const std::vector<DfuElement> fw = {{0x08000000, pattern(3000, 43)}};
    const Cells cells = {writeDfu(files / "db.dfu", {{1, db}}), "...", writeDfu(files / "KT408.dfu", {{0, fw}}), "..."};
    auto external = memory(rig, 1);
    auto internal = memory(rig, 0);
    rig.update(cells);
    rig.load();
    joinOperation(rig.device.m_nOperation);
    // The write the next tick starts programs two blocks and hangs in the third.
    rig.sim.unit().setFaults(stopMovingAt(sim::SimPhase::Program, 3));
    rig.tick();
    EXPECT_EQ(rig.state, DS_ERASING);
    // Its first tick sees 33 % after the erase's 100 %; 102 more without a change.
    EXPECT_EQ(rig.ticksUntilTheTimerStops(), STALL_TICK_LIMIT + 3);
    EXPECT_EQ(rig.host.cells[0].back(), (RecordingHost::Cell{0, COLOUR_WRITE}));
    EXPECT_EQ(rig.seq().m_nRestarts, 1);
    EXPECT_TRUE(rig.host.messages.empty());
    rig.sim.unit().clearFaults();
    rig.run();
    EXPECT_TRUE(rig.host.messages.empty());
    EXPECT_TRUE(rig.seq().completed());
    EXPECT_EQ(rig.seq().m_nRestarts, 1);
    EXPECT_EQ(rig.host.written, (std::vector<int>{0, SLOT_FW}));
    apply(external, 1, db);
    apply(internal, 0, fw);
    EXPECT_TRUE(sameMemory(1, external, memory(rig, 1)));
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
}

// ---------------------------------------------------------------------------------------
// A unit that goes away

struct LossCase {
    const char* name;
    sim::SimPhase phase;
    std::uint64_t count;
    bool pollFirst; // the presence poll notices before the tick; else the operation does
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class UpdateUnitLossTest : public UpdateSequenceTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(UpdateUnitLossTest, StopsTheOperationAndResetsTheCellsWithoutAMessage) {
    const LossCase& c = GetParam();
    Rig rig;
    const std::vector<DfuElement> db = {{0x40000, pattern(4 * 4096, 51)}};
    rig.update({writeDfu(files / "db.dfu", {{1, db}}), "...", writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}}), "..."});
    sim::SimFaults faults;
    faults.vanish = sim::SimFaults::Vanish{c.phase, c.count};
    rig.sim.unit().setFaults(faults);
    rig.load();
    if (c.phase == sim::SimPhase::Program) rig.tick(); // through the erase
    const auto held = rig.heldImages();
    joinOperation(rig.device.m_nOperation);
    if (c.pollFirst) {
        rig.poll();
        EXPECT_EQ(rig.state, DS_NODEVICE);
    }
    const int resets = rig.host.resets;
    rig.tick();
    EXPECT_TRUE(rig.host.messages.empty());
    EXPECT_EQ(rig.host.resets, resets + 1);
    EXPECT_TRUE(rig.seq().failed());
    EXPECT_TRUE(rig.host.written.empty());
    expectEnded(rig);
    expectReleased(held);
    rig.poll();
    EXPECT_EQ(rig.state, DS_NODEVICE);

    // Plugged in again, the unit takes a new Update.
    rig.sim.unit().clearFaults();
    rig.sim.unit().reappear();
    rig.poll();
    ASSERT_EQ(rig.state, DS_READY);
    rig.update(rig.seq().m_strFile);
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
}

INSTANTIATE_TEST_SUITE_P(Phases, UpdateUnitLossTest,
                         ::testing::Values(LossCase{"MidErasePolled", sim::SimPhase::Erase, 2, true},
                                           LossCase{"MidEraseUnpolled", sim::SimPhase::Erase, 2, false},
                                           LossCase{"MidWritePolled", sim::SimPhase::Program, 3, true},
                                           LossCase{"MidWriteUnpolled", sim::SimPhase::Program, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateSequenceTest, TheWindowNoticingTheLossFirstWindsTheSequenceUp) {
    Rig rig;
    rig.update({writeDfu(files / "db.dfu", {{1, EXTERNAL_B}}), "...", "...", "..."});
    rig.load();
    const auto held = rig.heldImages();
    rig.sim.unit().vanish();
    rig.poll();
    rig.seq().deviceLost(); // the UI timer saw state 0
    expectEnded(rig);
    expectReleased(held);
    EXPECT_TRUE(rig.host.messages.empty());
    rig.seq().OnTimerOperation(); // a tick that was already queued
    EXPECT_TRUE(rig.host.messages.empty());
    EXPECT_EQ(rig.state, DS_NODEVICE);
}

TEST_F(UpdateSequenceTest, ALossSeenWhileTheImageLoadsCallsTheSequenceOff) {
    Rig rig;
    const std::string fw = writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}});
    rig.update({"...", "...", fw, "..."});
    ASSERT_EQ(rig.seq().m_nSlot, SLOT_FW);
    // The UI timer saw the unit gone for a moment; it is back before the load runs.
    rig.seq().deviceLost();
    rig.update({"...", "...", fw, "..."});
    EXPECT_EQ(rig.host.loadsAsked, 1) << "no second load while one is out";
    rig.load();
    EXPECT_EQ(rig.host.timerStarts, 0);
    EXPECT_TRUE(rig.host.messages.empty());
    expectEnded(rig);
    rig.update({"...", "...", fw, "..."});
    rig.run();
    EXPECT_TRUE(rig.seq().completed());
}

TEST_F(UpdateSequenceTest, AUnitGoneBetweenSlotsAsksForTheCable) {
    Rig rig;
    const auto internal = memory(rig, 0);
    rig.host.onSlotWritten = [&](int slot, const DfuImage&) {
        if (slot == 0) {
            rig.sim.unit().vanish();
            rig.poll();
        }
        return true;
    };
    rig.update({writeDfu(files / "db.dfu", {{1, EXTERNAL_B}}), "...", writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}}),
                "..."});
    rig.run();
    EXPECT_EQ(rig.host.messages, std::vector<std::string>{MSG_CONNECT_CABLE});
    EXPECT_EQ(rig.host.written, std::vector<int>{0});
    EXPECT_EQ(rig.host.loadsAsked, 1);
    EXPECT_EQ(rig.state, DS_NODEVICE);
    EXPECT_TRUE(rig.seq().failed());
    expectEnded(rig);
    EXPECT_TRUE(sameMemory(0, internal, memory(rig, 0)));
}

// ---------------------------------------------------------------------------------------
// Operations that fail: never taken for a finished write

std::string prefixOf(const std::string& text, const std::string& prefix) {
    return text.substr(0, std::min(text.size(), prefix.size()));
}

// The end every failed operation leads to: one message naming the slot and the reason,
// the unit ready, the slot's cell short of a full bar, and no further slot.
void expectFailedOperation(Rig& rig, const std::string& prefix, const std::vector<DFU_IMAGE>& held) {
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(prefixOf(rig.host.messages[0], prefix), prefix);
    EXPECT_GT(rig.host.messages[0].size(), prefix.size() + 3) << "the reason is missing";
    EXPECT_EQ(rig.state, DS_READY);
    EXPECT_TRUE(rig.seq().failed());
    EXPECT_FALSE(rig.seq().completed());
    EXPECT_TRUE(rig.host.written.empty());
    EXPECT_EQ(rig.host.loadsAsked, 1);
    ASSERT_FALSE(rig.host.cells[0].empty());
    EXPECT_NE(rig.host.cells[0].back(), (RecordingHost::Cell{100, COLOUR_WRITE}));
    expectEnded(rig);
    expectReleased(held);
}

class UpdateFailedOperationTest : public UpdateSequenceTest {
protected:
    // DB over six sectors from 0x20000, and a firmware that must not be reached.
    void start(Rig& rig) {
        const std::vector<DfuElement> db = {{0x20000, pattern(6 * 4096, 61)}};
        rig.update({writeDfu(files / "db.dfu", {{1, db}}), "...", writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}}),
                    "..."});
    }
    static sim::SimFaults refuse(std::uint32_t first, std::uint32_t last) {
        sim::SimFaults faults;
        faults.errorRanges.push_back({1, first, last});
        return faults;
    }
};

TEST_F(UpdateFailedOperationTest, AnEraseEndingInDfuErrorFails) {
    Rig rig;
    rig.sim.unit().setFaults(refuse(0x22000, 0x22000));
    start(rig);
    rig.load();
    const auto held = rig.heldImages();
    rig.tick();
    expectFailedOperation(rig, "Erasing \"DB\" failed: ", held);
}

TEST_F(UpdateFailedOperationTest, AWriteEndingInDfuErrorFails) {
    Rig rig;
    start(rig);
    rig.load();
    joinOperation(rig.device.m_nOperation);
    rig.sim.unit().setFaults(refuse(0x23000, 0x23010));
    rig.tick(); // the erase ends, the write starts
    const auto held = rig.heldImages();
    rig.tick();
    expectFailedOperation(rig, "Writing \"DB\" failed: ", held);
    EXPECT_NE(rig.host.messages[0].find("errTARGET"), std::string::npos) << rig.host.messages[0];
}

TEST_F(UpdateFailedOperationTest, AStatusQueryThatFailsIsAFailure) {
    Rig rig;
    start(rig);
    rig.load();
    const auto held = rig.heldImages();
    // The library loses the operation (as if it had been stopped elsewhere).
    ASSERT_EQ(STDFUPRT_StopOperation(rig.device.m_nOperation, nullptr), DFU_OK);
    rig.tick();
    expectFailedOperation(rig, "Erasing \"DB\" failed: ", held);
    EXPECT_NE(rig.host.messages[0].find("No operation"), std::string::npos) << rig.host.messages[0];
}

TEST_F(UpdateFailedOperationTest, AWriteTheLibraryRefusesToLaunchIsAFailure) {
    Rig rig;
    start(rig);
    rig.load();
    // The image prepared for writing is gone by the time the erase ends.
    DFU_IMAGE writeImage = rig.device.m_hDownloadImage;
    ASSERT_EQ(STDFUFILES_DestroyImage(&writeImage), DFU_OK);
    const auto held = rig.heldImages();
    rig.tick();
    expectFailedOperation(rig, "Writing \"DB\" failed: ", held);
}

TEST_F(UpdateSequenceTest, AHostThatRefusesAWrittenSlotEndsTheSequence) {
    Rig rig;
    const std::vector<DfuElement> db = {{0x20000, pattern(5000, 71)}};
    std::vector<DfuElement> seen;
    rig.host.onSlotWritten = [&](int, const DfuImage& image) {
        seen = image.elements;
        return false;
    };
    rig.update({writeDfu(files / "db.dfu", {{1, db}}), "...", writeDfu(files / "KT408.dfu", {{0, INTERNAL_A}}), "..."});
    rig.run();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].address, db[0].address);
    EXPECT_EQ(seen[0].data, db[0].data);
    EXPECT_EQ(rig.host.written, std::vector<int>{0});
    EXPECT_EQ(rig.host.loadsAsked, 1);
    EXPECT_TRUE(rig.host.messages.empty()) << "the host says why";
    EXPECT_TRUE(rig.seq().failed());
    EXPECT_FALSE(rig.seq().completed());
    EXPECT_EQ(rig.state, DS_READY);
    expectEnded(rig);
}

TEST_F(UpdateSequenceTest, LettingGoOfARunningSequenceStopsItsOperation) {
    Rig rig;
    rig.sim.unit().setFaults(stopMovingAt(sim::SimPhase::Erase, 1));
    rig.update({writeDfu(files / "db.dfu", {{1, EXTERNAL_B}}), "...", "...", "..."});
    rig.load();
    EXPECT_EQ(runningOperationCount(), 1u);
    const auto held = rig.heldImages();
    rig.sequence.reset();
    EXPECT_EQ(runningOperationCount(), 0u);
    EXPECT_EQ(rig.device.m_hDownloadImage, nullptr);
    EXPECT_EQ(rig.device.m_nOperation, 0u);
    expectReleased(held);
}

} // namespace
