/*
 * Registers "memory read", which copies a range of the unit's memory into a file. The action
 * parses the numbers, finds the unit, opens the output and then lets readMemoryRange feed each
 * block to the file and the progress bar. The file is committed only after a complete read, and
 * errors are thrown after the bar has been finished.
 */
#include <iostream>

#include "cli/commands.h"
#include "cli/progress.h"
#include "device/dfu_types.h"
#include "device/memory_reader.h"
#include "util/atomic_file.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

void addMemoryCommand(CLI::App& app, CliContext& context, Actions& actions) {
    CLI::App* memory = app.add_subcommand("memory", translate("CliMemory", "Read the unit's memory"));
    memory->require_subcommand(1);
    CLI::App* read =
        memory->add_subcommand("read", translate("CliMemory", "Read bytes of the unit's memory into a file"));
    // Address and length stay text here, so that parseNumber can take decimal or 0x-hex and give
    // its own messages for a bad number and for one beyond 32 bits. The alternate is limited to 0
    // to 255 by its option, which the cast to one byte below relies on.
    struct Args {
        int alternate = 1;
        std::string address, length, output;
    };
    auto args = std::make_shared<Args>();
    read->add_option("--alt", args->alternate,
                     translate("CliMemory", "Alternate setting (0 internal flash, 1 external flash)"))
        ->check(CLI::Range(0, 255))
        ->capture_default_str();
    read->add_option("--address", args->address, translate("CliMemory", "First address, decimal or 0x-hex"))
        ->required();
    read->add_option("--length", args->length, translate("CliMemory", "Number of bytes, decimal or 0x-hex"))
        ->required();
    read->add_option("-o,--output", args->output, translate("CliMemory", "File to write the bytes to"))
        ->required()
        ->type_name("FILE");
    actions[read] = [&context, args] {
        // Both numbers are parsed before the unit is looked for, so a typo is reported even with
        // no unit connected.
        const std::uint32_t address =
            parseNumber(args->address, {translate("CliMemory", "bad address: %1"),
                                        translate("CliMemory", "address does not fit in 32 bits: %1")});
        const std::uint32_t length =
            parseNumber(args->length, {translate("CliMemory", "bad length: %1"),
                                       translate("CliMemory", "length does not fit in 32 bits: %1")});
        UnitSession& unit =
            context.unit(translate("CliMemory", "No unit found: connect the unit in DFU mode, or use --sim DIR."));
        // The file takes the blocks as they come, so the writing overlaps the waits for the
        // unit; it is put in place only once the whole range is read.
        OutputFile file;
        // Opened before the read starts, so a path that cannot be opened costs no transfer.
        if (FileWriteResult opened = file.open(pathFromUtf8(args->output)); !opened.ok()) throw CliError(opened.error);
        //: The label of the progress bar while the memory is read.
        Progress progress(translate("CliMemory", "read"));
        const Status read = unit.run(UnitJob::MemoryRead, [&](UnitAccess& device) {
            return readMemoryRange(
                device.devicePath(), std::uint8_t(args->alternate), address, length,
                [&](std::span<const std::uint8_t> block) {
                    // A failed append is turned into a failed Status for the reader, which carries
                    // the file's error text. For the bar, done is 64 bits wide, so the product
                    // with 100 does not overflow: 512 of 2048 bytes gives 25.
                    FileWriteResult written = file.append(block);
                    return written.ok() ? Status() : Status(Failure{DFU_ERR_FILE_WRITE, std::move(written.error)});
                },
                [&](std::uint64_t done, std::uint64_t total) { progress.update(unsigned(done * 100 / total)); });
        });
        // After a failed read nothing is committed, and the default result only fills the
        // variable: the read's own error is thrown first. The bar is finished after the commit, so
        // it ends as a success only when the file is in place too.
        FileWriteResult committed = read ? file.commit() : FileWriteResult{};
        progress.finish(read.ok() && committed.ok());
        if (!read) throw CliError(read.text());
        if (!committed.ok()) throw CliError(committed.error);
        return 0;
    };
}

} // namespace gpsu::cli
