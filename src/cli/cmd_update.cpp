// gps-update-cli update: the window's Update on the command line. The same sequence runs,
// driven by a loop that stands in for the window: the load runs from the loop, the
// operation timer is a tick every 100 ms of the unit's clock, and a presence poll before
// each tick notices a unit that goes away.
//
// Output: a progress bar per slot and phase on stderr ("DB erase", "DB write", ...; plain
// lines when stderr is not a terminal); on success a last line on stdout,
// "Updated: DB, FW" followed by "; verified" with --verify, "; settings applied" with
// --auto-apply and "; left DFU mode" with --leave. A failure is one line
// "gps-update-cli: <message>" and exit status 1, the message being the window's own text
// where it has one.
//
// --auto-apply is the window's Auto mode: once every slot is written, the settings block
// goes to the unit, before the unit is sent out of DFU mode. The block holds the attached
// model's defaults, changed by each --set NUMBER=VALUE as in "settings apply"; it is
// printed as "settings apply" prints it, followed by the unit's answer. Every --set is
// checked before anything is written.
//
// --backup DIR backs the whole unit up into DIR first (as "backup -o DIR" does); a backup
// that fails ends the command before anything is erased.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "backup/unit_backup.h"
#include "cli/area_bars.h"
#include "cli/commands.h"
#include "cli/every_unit.h"
#include "cli/option_sets.h"
#include "cli/progress.h"
#include "cli/unit_model.h"
#include "device/discovery.h"
#include "device/leave_dfu.h"
#include "device/memory_reader.h"
#include "session/unit_session.h"
#include "settings/settings_block.h"
#include "sim/sim_backend.h"
#include "sim/sim_unit.h"
#include "update/sequence_driver.h"
#include "update/update_messages.h"
#include "update/update_sequence.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

namespace {

constexpr unsigned TICK_MS = 100;

struct UpdateArgs {
    std::array<std::string, SLOT_COUNT> files;
    bool verify = false;
    bool leave = false;
    bool autoApply = false;
    std::vector<std::string> sets;
    std::string backup; // folder to back the unit up into first
};

// Time as the unit sees it: a simulated unit's clock (modelled, or real in the demo),
// else the wall clock.
Clock& clockOf(const std::shared_ptr<sim::SimUnit>& unit) {
    return unit ? static_cast<Clock&>(unit->clock()) : systemClock();
}

class CliUpdateHost final : public UpdateHost {
public:
    CliUpdateHost(UnitAccess& device, bool verify) : device_(device), verify_(verify) {}

    // The sequence keeps its failure; the command reads it when the loop has ended.
    void failed(const UpdateFailure&) override {}

    void progress(UpdatePhase phase, int slot, int percent) override {
        const char* name = SLOT_NAMES[std::size_t(slot)];
        //: The label of a progress bar: %1 is the slot (DB, Voice, FW, ...).
        const std::string label = phase == UpdatePhase::Erasing ? fillIn(translate("CliUpdate", "%1 erase"), name)
                                                                : fillIn(translate("CliUpdate", "%1 write"), name);
        if (!bar_ || label != label_) {
            if (bar_) bar_->finish(true);
            bar_ = std::make_unique<Progress>(label);
            label_ = label;
        }
        bar_->update(unsigned(std::max(percent, 0)));
        if (percent >= 100) endBar(true);
    }

    void resetProgress() override { endBar(false); }

    ModelIdRead runModelRead() override {
        ModelIdRead read = readModelId(device_);
        noteModelRead(read);
        return read;
    }

    void startLoad() override { loadQueued_ = true; }
    void startOperationTimer() override { timerRunning_ = true; }
    void stopOperationTimer() override { timerRunning_ = false; }
    // The block is written once the loop has seen the sequence complete.
    void applySettings() override { applyRequested_ = true; }

    bool slotWritten(int slot, const DfuImage& image) override {
        if (verify_ && !verifyImage(slot, image)) return false;
        written_[std::size_t(slot)] = true;
        return true;
    }

    void sleepMs(unsigned ms) override { clockOf(simulatedUnit(device_.devicePath())).sleepMs(ms); }

    bool takeLoad() { return std::exchange(loadQueued_, false); }
    bool applyRequested() const { return applyRequested_; }
    bool timerRunning() const { return timerRunning_; }
    bool written(int slot) const { return written_[std::size_t(slot)]; }

    // Why a written slot was refused (--verify), if it was.
    const std::string& verifyFailure() const { return verifyFailure_; }

private:
    void endBar(bool ok) {
        if (bar_) bar_->finish(ok);
        bar_.reset();
        label_.clear();
    }

    // Reads every element back from the memory it was written to.
    bool verifyImage(int slot, const DfuImage& image) {
        const char* name = SLOT_NAMES[std::size_t(slot)];
        const std::uint8_t alternate = image.prepared ? image.prepared->mapping.alternate : image.alternate;
        for (const DfuElement& element : image.elements) {
            if (element.data.empty()) continue;
            std::vector<std::uint8_t> back;
            if (const Status read = readMemoryRange(device_.devicePath(), alternate, element.address,
                                                    std::uint32_t(element.data.size()), back);
                !read) {
                verifyFailure_ = fillIn(translate("CliUpdate", "Verify failed: \"%1\" could not be read back: %2"),
                                        name, read.text());
                return false;
            }
            const auto differ = std::mismatch(element.data.begin(), element.data.end(), back.begin());
            if (differ.first != element.data.end()) {
                char at[16];
                std::snprintf(at, sizeof at, "0x%08X",
                              unsigned(element.address + std::uint32_t(differ.first - element.data.begin())));
                verifyFailure_ = fillIn(translate("CliUpdate", "Verify failed: \"%1\" differs at %2."), name, at);
                return false;
            }
        }
        return true;
    }

    UnitAccess& device_;
    const bool verify_;
    std::string verifyFailure_;
    std::unique_ptr<Progress> bar_;
    std::string label_;
    bool loadQueued_ = false;
    bool timerRunning_ = false;
    bool applyRequested_ = false;
    std::array<bool, SLOT_COUNT> written_{};
};

// One period of the operation timer. A simulated unit on modelled time does its work in
// no time at all, so the loop waits for the operation to end instead of for the wall
// clock; otherwise a tick could come before the unit moved and count as a stall.
void waitOneTick(UnitAccess& device) {
    const auto unit = simulatedUnit(device.devicePath());
    if (unit && !unit->clock().realTime()) device.waitForOperation();
    clockOf(unit).sleepMs(TICK_MS);
}

// Auto mode's write, after a complete update.
void writeSettings(UnitAccess& device, const SettingsBlock& block, std::ostream& out) {
    out << FormatSettingsBlock(block) << std::endl;
    std::string message;
    if (!device.writeSettings(block, &message))
        throw CliError(fillIn(translate("CliUpdate", "The update is complete, but the settings were not written: %1"),
                              message.empty() ? connectCableMessage() : message));
    out << message << '\n';
}

// Runs the sequence to its end, the unit's presence looked at before each tick; a
// sequence that did not complete ends the command with its reason.
void runSequence(UnitSession& session, CliUpdateHost& host, const UpdateArgs& args, const std::string& usbError) {
    std::array<std::string, SLOT_COUNT> cells;
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        cells[std::size_t(slot)] = args.files[std::size_t(slot)].empty() ? "..." : args.files[std::size_t(slot)];
    UpdateSequence sequence(session, host);
    sequence.setAutoApply(args.autoApply);
    sequence.start(cells);
    runSequenceToEnd(sequence, {[&] { return host.takeLoad(); }, [&] { return host.timerRunning(); },
                                [&] {
                                    waitOneTick(session.device());
                                    session.poll();
                                }});
    if (sequence.completed()) return;
    // A refused slot is the host's own finding; otherwise the sequence says why.
    std::string failure = host.verifyFailure();
    if (failure.empty() && sequence.failure()) failure = sequence.failure()->described();
    // The lost unit's message is the sequence's too, in the same language.
    if (failure.empty()) failure = connectCableMessage();
    if (failure == connectCableMessage() && !usbError.empty()) failure += " (" + usbError + ")";
    throw CliError(failure);
}

// "Updated: DB, FW", with what else was done after the slots, each after a "; ".
std::string summaryOf(const CliUpdateHost& host, const UpdateArgs& args) {
    std::string slots;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (!host.written(slot)) continue;
        if (!slots.empty()) slots += ", ";
        slots += SLOT_NAMES[std::size_t(slot)];
    }
    //: The last line of an update: %1 lists the slots written (DB, Voice, FW, ...).
    std::string summary = fillIn(translate("CliUpdate", "Updated: %1"), slots);
    //: Added to "Updated: ..." when every slot was read back and compared.
    if (args.verify) summary += "; " + translate("CliUpdate", "verified");
    //: Added to "Updated: ..." when the settings block was written too.
    if (host.applyRequested()) summary += "; " + translate("CliUpdate", "settings applied");
    return summary;
}

// Updates the session's unit; what it says goes to out, the summary last, which is also
// returned.
std::string updateUnit(UnitSession& session, const UpdateArgs& args, std::ostream& out) {
    CliUpdateHost host(session.device(), args.verify);
    session.poll();
    std::string usbError;
    if (!session.attached()) listDfuInterfaces(&usbError);
    // The block is made before the update, so that a value the model lacks stops the
    // command before anything is written; the sequence then needs no model read of its own.
    std::optional<SettingsBlock> block;
    if (args.autoApply && session.attached()) {
        const int model = readUnitModel(session);
        block = SettingsBlockFromValues(model, OptionValuesWithSets(model, args.sets));
    }
    if (!args.backup.empty()) {
        // The whole unit as it was, before the first erase; no backup, no update.
        if (!session.attached())
            throw CliError(connectCableMessage() + (usbError.empty() ? "" : " (" + usbError + ")"));
        AreaBars bars;
        const Status backedUp = backupUnit(session, pathFromUtf8(args.backup), std::ref(bars));
        bars.finish(backedUp.ok());
        if (!backedUp)
            throw CliError(
                fillIn(translate("CliUpdate", "The backup failed, so nothing was written: %1"), backedUp.text()));
    }
    runSequence(session, host, args, usbError);
    if (host.applyRequested()) {
        if (!block) block = SettingsBlockFromValues(session.model(), OptionValuesWithSets(session.model(), args.sets));
        writeSettings(session.device(), *block, out);
    }
    std::string summary = summaryOf(host, args);
    if (args.leave) {
        if (const Status left = leaveDfuMode(session.device().devicePath()); !left)
            throw CliError(
                fillIn(translate("CliUpdate", "The update is complete, but the unit did not leave DFU mode: %1"),
                       left.text()));
        //: Added to "Updated: ..." when the unit was sent out of DFU mode.
        summary += "; " + translate("CliUpdate", "left DFU mode");
    }
    out << summary << '\n';
    return summary;
}

int runUpdate(CliContext& context, const UpdateArgs& args) {
    checkSetForms(args.sets);
    if (context.options.all)
        return runOnEveryUnit(
            [&](UnitSession& unit, const UnitIdentity&, std::ostream& out) { updateUnit(unit, args, out); });
    UnitSession session(context.chosenPath());
    updateUnit(session, args, std::cout);
    return 0;
}

} // namespace

void addUpdateCommand(CLI::App& app, CliContext& context, Actions& actions) {
    CLI::App* update =
        app.add_subcommand("update", translate("CliUpdate", "Erase and write .dfu files into the unit, slot by slot"));
    auto args = std::make_shared<UpdateArgs>();
    update->add_option("--db", args->files[0], translate("CliUpdate", "Image for the \"DB\" slot"))->type_name("FILE");
    update->add_option("--voice", args->files[1], translate("CliUpdate", "Image for the \"Voice\" slot"))
        ->type_name("FILE");
    update
        ->add_option("--fw", args->files[2],
                     translate("CliUpdate", "Image for the \"FW\" slot (its path must name the model)"))
        ->type_name("FILE");
    update
        ->add_option("--other", args->files[3],
                     translate("CliUpdate", "Image for the \"Other External flash Data\" slot"))
        ->type_name("FILE");
    update->add_flag("--verify", args->verify, translate("CliUpdate", "Read each written image back and compare it"));
    update->add_flag("--leave", args->leave,
                     translate("CliUpdate", "After a complete update, send the unit out of DFU mode"));
    CLI::Option* autoApply = update->add_flag(
        "--auto-apply", args->autoApply,
        translate("CliUpdate", "After a complete update, write the settings: the model's defaults, changed by --set"));
    addSetOption(*update, args->sets)->needs(autoApply);
    update
        ->add_option("--backup", args->backup,
                     translate("CliUpdate", "Back the whole unit up into DIR before anything is written"))
        ->type_name("DIR");
    actions[update] = [&context, args] { return runUpdate(context, *args); };
    context.forEveryUnit.insert(update);
}

} // namespace gpsu::cli
