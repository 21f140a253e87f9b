// Fault survival, through both front ends of the simulated unit (in process, and as a
// USB device that libusb talks to): for each phase of the work that exists (finding the unit,
// reading its model, reading memory, erasing, writing), the unit vanishes, stops moving,
// stops answering or answers dfuERROR part-way. Each time the program must not crash or
// hang, must fail clearly and never claim success, must leave the flash as a real unit
// would (nothing done from the fault on), and must work again once the unit is back.
//
// The scenarios are a table: a row is a phase and a fault, and each phase says where in
// its work the fault strikes and what the flash holds then.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "device/dfu_failure.h"
#include "device/memory_reader.h"
#include "sim/sim_backend.h"
#include "support/temp_dir.h"
#include "unit/presence.h"
#include "unit/unit_access.h"
#include "usb_support/operation_runner.h"
#include "usb_support/usb_bus.h"

using namespace gpsu;
using gpsu::test::Element;
using gpsu::test::PluggedUnit;

namespace {

enum class FrontEnd { InProcess, Usb };
enum class Phase { Discovery, ModelRead, MemoryRead, Erase, Write };
enum class Fault { Vanish, StopMoving, Silent, DfuError };

const char* phaseName(Phase p) {
    switch (p) {
    case Phase::Discovery: return "Discovery";
    case Phase::ModelRead: return "ModelRead";
    case Phase::MemoryRead: return "MemoryRead";
    case Phase::Erase: return "Erase";
    case Phase::Write: return "Write";
    }
    return "?";
}

const char* faultName(Fault f) {
    switch (f) {
    case Fault::Vanish: return "Vanishes";
    case Fault::StopMoving: return "StopsMoving";
    case Fault::Silent: return "StopsAnswering";
    case Fault::DfuError: return "AnswersDfuError";
    }
    return "?";
}

// The work of the phases, and the k-th piece of it, where the fault strikes.
constexpr std::uint32_t READ_ADDRESS = 0x10000;
constexpr std::uint32_t READ_LENGTH = 32 * 2048;
constexpr std::uint32_t READ_FAULT_BLOCK = 10;
constexpr std::uint32_t ERASE_ADDRESS = 0x20000;
constexpr std::uint32_t SECTOR = 4096;
constexpr std::uint32_t ERASE_SECTORS = 8;
constexpr std::uint32_t ERASE_FAULT_SECTOR = 4;
constexpr std::uint32_t WRITE_ADDRESS = 0x30000;
constexpr std::uint32_t BLOCK = 2048;
constexpr std::uint32_t WRITE_BLOCKS = 16;
constexpr std::uint32_t WRITE_FAULT_BLOCK = 6;
constexpr std::uint32_t MODEL_LENGTH = 40;

const std::vector<Element>& writeElements() {
    static const std::vector<Element> elements = {{WRITE_ADDRESS, test::elementBytes(WRITE_BLOCKS * BLOCK, 42)}};
    return elements;
}

const std::vector<Element>& eraseElements() {
    static const std::vector<Element> elements = {
        {ERASE_ADDRESS, std::vector<std::uint8_t>(ERASE_SECTORS * SECTOR, 0)}};
    return elements;
}

// The k-th piece of a phase's work, as an address range of alternate setting 1.
sim::SimAddressRange pieceOf(Phase phase, std::uint32_t k) {
    switch (phase) {
    case Phase::ModelRead: return {1, sim::SIM_MODEL_ADDRESS, sim::SIM_MODEL_ADDRESS + MODEL_LENGTH - 1};
    case Phase::MemoryRead: return {1, READ_ADDRESS + (k - 1) * BLOCK, READ_ADDRESS + k * BLOCK - 1};
    case Phase::Erase: return {1, ERASE_ADDRESS + (k - 1) * SECTOR, ERASE_ADDRESS + k * SECTOR - 1};
    default: return {1, WRITE_ADDRESS + (k - 1) * BLOCK, WRITE_ADDRESS + k * BLOCK - 1};
    }
}

// Where the fault strikes: the request of the phase that is counted, and which one.
std::pair<sim::SimPhase, std::uint64_t> strikeOf(Phase phase, Fault fault) {
    switch (phase) {
    case Phase::ModelRead: return {fault == Fault::Silent ? sim::SimPhase::Upload : sim::SimPhase::SetAddress, 1};
    case Phase::MemoryRead: return {sim::SimPhase::Upload, READ_FAULT_BLOCK};
    case Phase::Erase: return {sim::SimPhase::Erase, ERASE_FAULT_SECTOR};
    case Phase::Write: return {sim::SimPhase::Program, WRITE_FAULT_BLOCK};
    case Phase::Discovery: break;
    }
    return {sim::SimPhase::AnyTransfer, 1};
}

std::uint32_t faultPiece(Phase phase) {
    switch (phase) {
    case Phase::MemoryRead: return READ_FAULT_BLOCK;
    case Phase::Erase: return ERASE_FAULT_SECTOR;
    case Phase::Write: return WRITE_FAULT_BLOCK;
    default: return 1;
    }
}

sim::SimFaults faultsFor(Phase phase, Fault fault) {
    sim::SimFaults f;
    const auto [counted, count] = strikeOf(phase, fault);
    switch (fault) {
    case Fault::Vanish: f.vanish = sim::SimFaults::Vanish{counted, count}; break;
    case Fault::StopMoving: f.stopMoving = sim::SimFaults::StopMoving{counted, count}; break;
    case Fault::Silent: f.unresponsive = sim::SimFaults::Unresponsive{counted, count}; break;
    case Fault::DfuError:
        if (phase == Phase::MemoryRead) f.failUploads.push_back(pieceOf(phase, faultPiece(phase)));
        else f.errorRanges.push_back(pieceOf(phase, faultPiece(phase)));
        break;
    }
    return f;
}

// The external flash once the first `done` pieces of the phase's work are done.
std::vector<std::uint8_t> flashAfter(Phase phase, std::vector<std::uint8_t> flash, std::uint32_t done) {
    if (phase == Phase::Erase) {
        std::fill_n(flash.begin() + ERASE_ADDRESS, done * SECTOR, std::uint8_t(0xFF));
    } else if (phase == Phase::Write) {
        const auto& data = writeElements()[0].data;
        std::copy_n(data.begin(), done * BLOCK, flash.begin() + WRITE_ADDRESS);
    }
    return flash;
}

std::uint32_t piecesOf(Phase phase) {
    return phase == Phase::Erase ? ERASE_SECTORS : phase == Phase::Write ? WRITE_BLOCKS : 0;
}

struct Outcome {
    bool succeeded = false;
    std::string error; // what the program says about a failure
    std::uint8_t highestPercent = 0;
    std::vector<std::uint8_t> bytes; // what a read gave
};

// Runs f on a thread of its own and waits for it; a program that hangs fails the
// suite at once, since nothing after it could be trusted. A fresh thread also means the
// error text f reads is its own call's, never an earlier one's.
Outcome bounded(const char* what, const std::function<Outcome()>& f) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Outcome> outcome;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, f] {
        Outcome o = f();
        std::lock_guard lock(shared->mutex);
        shared->outcome = std::move(o);
        shared->done.notify_all();
    }).detach();
    std::unique_lock lock(shared->mutex);
    if (!shared->done.wait_for(lock, std::chrono::seconds(150), [&] { return shared->outcome.has_value(); })) {
        std::fprintf(stderr, "%s hung: the program never got its answer\n", what);
        std::fflush(stderr);
        std::_Exit(1);
    }
    return *shared->outcome;
}

Outcome runPhase(Phase phase, const std::string& path) {
    return bounded(phaseName(phase), [phase, path]() -> Outcome {
        Outcome o;
        switch (phase) {
        case Phase::Discovery: {
            UnitAccess device;
            std::atomic<std::int32_t> state{DS_NODEVICE};
            DeviceWatch watch(device, state);
            PollDevicePresence(watch);
            o.succeeded = state == DS_READY && device.devicePath() == path;
            if (!o.succeeded) o.error = "no unit (state " + std::to_string(state.load()) + ")";
            break;
        }
        case Phase::ModelRead: {
            UnitAccess device;
            device.setDevicePath(path);
            o.bytes.resize(MODEL_LENGTH);
            const Status read = device.readMemory(o.bytes, sim::SIM_MODEL_ADDRESS);
            o.succeeded = read.ok();
            o.error = read.text();
            break;
        }
        case Phase::MemoryRead: {
            const Status read = readMemoryRange(path, 1, READ_ADDRESS, READ_LENGTH, o.bytes);
            o.succeeded = read.ok();
            o.error = read.text();
            break;
        }
        case Phase::Erase:
        case Phase::Write: {
            const ImageOperation operation = phase == Phase::Erase ? ImageOperation::Erase : ImageOperation::Write;
            test::PreparedImage image(path, 1, phase == Phase::Erase ? eraseElements() : writeElements(), operation);
            if (!image.ok()) return o;
            const test::OperationOutcome r = test::runOperation(path, image);
            o.succeeded = r.ended && r.status.ok() && r.percent == 100;
            o.error = r.errorText;
            o.highestPercent = r.highestPercent;
            break;
        }
        }
        return o;
    });
}

// What the scenarios counted, told at the end of the suite.
std::atomic<int> scenariosRun{0};
std::atomic<int> scenariosSurvived{0};

class SurvivalFigures : public ::testing::Environment {
public:
    void TearDown() override {
        std::printf("fault survival: %d scenarios run, %d survived\n", scenariosRun.load(), scenariosSurvived.load());
    }
};
// gtest owns it.
[[maybe_unused]] const auto* const figures = ::testing::AddGlobalTestEnvironment(new SurvivalFigures);

struct Scenario {
    FrontEnd frontEnd;
    Phase phase;
    Fault fault;
};

// The unit under test, reached through one front end.
class UnitUnderTest {
public:
    virtual ~UnitUnderTest() = default;
    virtual const std::string& path() const = 0;
    virtual sim::SimUnit& unit() = 0;
    virtual std::vector<std::uint8_t> image(std::uint8_t alternate) const = 0;
    virtual bool unplug() = 0;
    virtual bool replug() = 0;
    // Lets the front end catch up with a unit that went away and came back.
    virtual void settle() {}
};

class UsbUnit final : public UnitUnderTest {
public:
    explicit UsbUnit(const sim::SimOptions& options) : plugged_(options) {}
    const std::string& path() const override { return plugged_.path(); }
    sim::SimUnit& unit() override { return plugged_.unit(); }
    std::vector<std::uint8_t> image(std::uint8_t alternate) const override { return plugged_.image(alternate); }
    bool unplug() override { return plugged_.unplug(); }
    bool replug() override { return plugged_.replug(); }
    void settle() override { test::usbBus()->settle(); }

private:
    PluggedUnit plugged_;
};

class InProcessUnit final : public UnitUnderTest {
public:
    explicit InProcessUnit(sim::SimOptions options) {
        options.folder = dir_ / "unit";
        test::writePatternedUnit(options.folder);
        unit_ = sim::SimUnit::open(options);
        if (unit_) path_ = addSimulatedUnit(unit_);
    }
    ~InProcessUnit() override { removeSimulatedUnit(path_); }
    bool ok() const { return unit_ != nullptr; }
    const std::string& path() const override { return path_; }
    sim::SimUnit& unit() override { return *unit_; }
    std::vector<std::uint8_t> image(std::uint8_t alternate) const override {
        return test::folderImage(dir_ / "unit", alternate);
    }
    bool unplug() override {
        unit_->vanish();
        return true;
    }
    bool replug() override {
        unit_->reappear();
        return true;
    }

private:
    test::TempDir dir_;
    std::shared_ptr<sim::SimUnit> unit_;
    std::string path_;
};

class FaultSurvival : public ::testing::TestWithParam<Scenario> {
protected:
    void TearDown() override {
        if (counted_ && !HasFailure()) ++scenariosSurvived;
    }
    void count() {
        counted_ = true;
        ++scenariosRun;
    }

private:
    bool counted_ = false;
};

TEST_P(FaultSurvival, FailsClearlyLeavesTheFlashAsARealUnitAndWorksAgain) {
    const FrontEnd frontEnd = GetParam().frontEnd;
    if (frontEnd == FrontEnd::Usb) GPSU_NEED_USB_BUS();
    const Phase phase = GetParam().phase;
    const Fault fault = GetParam().fault;
    sim::SimOptions options;
    // A unit that never asks the host to wait: a unit that stops moving then meets the
    // library's bound on status polls, not its minute-long bound in time.
    options.minPollTimeoutMs = 0;
    std::unique_ptr<UnitUnderTest> unit;
    if (frontEnd == FrontEnd::Usb) {
        unit = std::make_unique<UsbUnit>(options);
    } else {
        auto inProcess = std::make_unique<InProcessUnit>(options);
        ASSERT_TRUE(inProcess->ok());
        unit = std::move(inProcess);
    }
    UnitUnderTest& plugged = *unit;
    count();
    if (phase == Phase::Write) {
        // Writing goes to erased flash, as the update does it.
        test::PreparedImage erase(plugged.path(), 1, writeElements(), ImageOperation::Erase);
        ASSERT_TRUE(test::runOperation(plugged.path(), erase).status.ok());
    }
    const std::vector<std::uint8_t> before = plugged.image(1);
    const std::vector<std::uint8_t> firmware = plugged.image(0);

    // Finding the unit sends it nothing: only a unit that is not there stops it.
    const bool fails = phase != Phase::Discovery || fault == Fault::Vanish;
    if (phase == Phase::Discovery && fault == Fault::Vanish) {
        ASSERT_TRUE(plugged.unplug());
    } else if (phase == Phase::Discovery && fault == Fault::DfuError) {
        plugged.unit().forceError(errTARGET);
    } else {
        plugged.unit().setFaults(faultsFor(phase, fault));
    }

    const Outcome faulted = runPhase(phase, plugged.path());
    if (fails) {
        EXPECT_FALSE(faulted.succeeded) << "claimed success";
        EXPECT_LT(faulted.highestPercent, 100);
        if (phase != Phase::Discovery) {
            EXPECT_FALSE(faulted.error.empty()) << "failed without saying why";
        }
    } else {
        EXPECT_TRUE(faulted.succeeded) << faulted.error;
    }
    const std::uint32_t done = fails ? faultPiece(phase) - 1 : 0;
    EXPECT_TRUE(plugged.image(1) == flashAfter(phase, before, done)) << "external flash not as a real unit leaves it";
    EXPECT_TRUE(plugged.image(0) == firmware) << "internal flash touched";

    // The unit comes back: plugged in again after it vanished, hung or went silent, or
    // simply answering properly after an error.
    plugged.settle();
    plugged.unit().clearFaults();
    if (fault != Fault::DfuError) {
        ASSERT_TRUE(plugged.replug());
    }
    const Outcome again = runPhase(phase, plugged.path());
    EXPECT_TRUE(again.succeeded) << "not usable again: " << again.error;
    EXPECT_TRUE(plugged.image(1) == flashAfter(phase, before, piecesOf(phase))) << "the repeated work is not all there";
    if (phase == Phase::MemoryRead) {
        EXPECT_TRUE(std::equal(again.bytes.begin(), again.bytes.end(), before.begin() + READ_ADDRESS));
    } else if (phase == Phase::ModelRead) {
        EXPECT_TRUE(std::equal(again.bytes.begin(), again.bytes.end(), before.begin() + sim::SIM_MODEL_ADDRESS));
    }
}

std::vector<Scenario> everyScenario() {
    std::vector<Scenario> out;
    for (FrontEnd e : {FrontEnd::InProcess, FrontEnd::Usb})
        for (Phase p : {Phase::Discovery, Phase::ModelRead, Phase::MemoryRead, Phase::Erase, Phase::Write})
            for (Fault f : {Fault::Vanish, Fault::StopMoving, Fault::Silent, Fault::DfuError}) out.push_back({e, p, f});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FaultSurvival, ::testing::ValuesIn(everyScenario()), [](const auto& info) {
    return std::string(info.param.frontEnd == FrontEnd::Usb ? "Usb" : "InProcess") + phaseName(info.param.phase) +
           faultName(info.param.fault);
});

} // namespace
