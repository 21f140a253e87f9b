#include <iostream>

#include "cli/commands.h"
#include "cli/progress.h"
#include "device/memory_reader.h"
#include "util/atomic_file.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

void addMemoryCommand(CLI::App& app, CliContext& context, Actions& actions) {
    CLI::App* memory = app.add_subcommand("memory", "Read the unit's memory");
    memory->require_subcommand(1);
    CLI::App* read = memory->add_subcommand("read", "Read bytes of the unit's memory into a file");
    struct Args {
        int alternate = 1;
        std::string address, length, output;
    };
    auto args = std::make_shared<Args>();
    read->add_option("--alt", args->alternate, "Alternate setting (0 internal flash, 1 external flash)")
        ->check(CLI::Range(0, 255))
        ->capture_default_str();
    read->add_option("--address", args->address, "First address, decimal or 0x-hex")->required();
    read->add_option("--length", args->length, "Number of bytes, decimal or 0x-hex")->required();
    read->add_option("-o,--output", args->output, "File to write the bytes to")->required()->type_name("FILE");
    actions[read] = [&context, args] {
        const std::uint32_t address = parseNumber(args->address, "address");
        const std::uint32_t length = parseNumber(args->length, "length");
        UnitSession& unit = context.unit("No unit found: connect the unit in DFU mode, or use --sim DIR.");
        std::vector<std::uint8_t> bytes;
        Progress progress("read");
        const Status read = unit.run(UnitJob::MemoryRead, [&](UnitAccess& device) {
            return readMemoryRange(
                device.devicePath(), std::uint8_t(args->alternate), address, length, bytes,
                [&](std::uint64_t done, std::uint64_t total) { progress.update(unsigned(done * 100 / total)); });
        });
        progress.finish(read.ok());
        if (!read) throw CliError(read.text());
        std::string error;
        if (!writeFileAtomically(pathFromUtf8(args->output), bytes, &error)) throw CliError(error);
        return 0;
    };
}

} // namespace gpsu::cli
