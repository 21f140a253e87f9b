// gps-update-cli backup and restore: a whole unit into a folder and back.
//
// backup -o DIR: every readable area of the unit's memory into DIR with its manifest.json;
// a progress bar per area on stderr ("backup Internal Flash"), and on stdout
// "Backed up: Internal Flash 1024 KiB, External Flash 8192 KiB into DIR". With --all, each
// unit into DIR/<port path>/.
//
// restore DIR [--verify]: the backup is checked in full first (a damaged one is refused,
// naming the file), then only the sectors that differ are erased and written. Bars for
// "compare", "erase", "write" and "verify" on stderr; on stdout "Restored: N of M sectors of
// Internal Flash, ..." (with "; verified"), or "Nothing to restore: the unit already holds
// this backup."

#include <cctype>
#include <iostream>
#include <memory>

#include "backup/backup_check.h"
#include "backup/unit_backup.h"
#include "backup/unit_restore.h"
#include "cli/area_bars.h"
#include "cli/commands.h"
#include "cli/every_unit.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

namespace {

std::string noUnit() {
    return translate("CliBackup", "No unit found: connect the unit in DFU mode, or use --sim DIR.");
}

std::string backedUpSummary(const std::filesystem::path& dir) {
    // The manifest just written says what the folder holds.
    const Result<CheckedBackup> written = checkBackup(dir);
    if (!written) throw CliError(written.text());
    std::string areas;
    for (const BackupArea& area : written->manifest.areas) {
        if (!areas.empty()) areas += ", ";
        //: One area in "Backed up: ...": its name as the unit gives it (Internal Flash), and its size.
        areas += fillIn(translate("CliBackup", "%1 %2 KiB"), area.name, area.length / 1024);
    }
    //: %1 lists the areas read ("Internal Flash 1024 KiB, External Flash 8192 KiB"), %2 is the folder.
    return fillIn(translate("CliBackup", "Backed up: %1 into %2"), areas, utf8Of(dir));
}

std::string restoredSummary(const RestoreReport& report) {
    if (report.sectorsWritten() == 0)
        return report.verified
                   ? translate("CliBackup", "Nothing to restore: the unit already holds this backup. Verified.")
                   : translate("CliBackup", "Nothing to restore: the unit already holds this backup.");
    std::string areas;
    for (const AreaRestored& area : report.areas) {
        if (!areas.empty()) areas += ", ";
        //: One area in "Restored: ...": %1 sectors written of %n, %2 the area's name as the unit gives it.
        areas += fillIn(translate("CliBackup", "%1 of %n sectors of %2", nullptr, int(area.sectors)),
                        area.sectorsWritten, area.name);
    }
    //: %1 lists the areas ("3 of 256 sectors of Internal Flash, ...").
    std::string summary = fillIn(translate("CliBackup", "Restored: %1"), areas);
    //: Added to "Restored: ..." when the whole unit was read back and compared.
    if (report.verified) summary += "; " + translate("CliBackup", "verified");
    return summary;
}

// A unit's name as a folder name on every system: anything but letters, digits, '.', '-'
// and '_' becomes '_'.
std::string folderName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
    return name;
}

} // namespace

void addBackupCommands(CLI::App& app, CliContext& context, Actions& actions) {
    CLI::App* backup =
        app.add_subcommand("backup", translate("CliBackup", "Read the whole unit into a folder, to restore it later"));
    auto output = std::make_shared<std::string>();
    backup
        ->add_option("-o,--output", *output,
                     translate("CliBackup", "Folder to write the backup into (created if missing)"))
        ->required()
        ->type_name("DIR");
    actions[backup] = [&context, output] {
        if (context.options.all) {
            // Each unit into a folder named for its port, the one thing that tells units
            // with the same serial apart.
            return runOnEveryUnit([&](UnitSession& unit, const UnitIdentity& who, std::ostream&) {
                AreaBars bars;
                const Status done =
                    backupUnit(unit, pathFromUtf8(*output) / pathFromUtf8(folderName(unitName(who))), std::ref(bars));
                bars.finish(done.ok());
                if (!done) throw CliError(done.text());
            });
        }
        UnitSession& unit = context.unit(noUnit());
        const std::filesystem::path dir = pathFromUtf8(*output);
        AreaBars bars;
        const Status done = backupUnit(unit, dir, std::ref(bars));
        bars.finish(done.ok());
        if (!done) throw CliError(done.text());
        std::cout << backedUpSummary(dir) << '\n';
        return 0;
    };
    context.forEveryUnit.insert(backup);

    CLI::App* restore = app.add_subcommand(
        "restore", translate("CliBackup", "Write a backup back into the unit, only where it differs"));
    struct RestoreArgs {
        std::string folder;
        bool verify = false;
    };
    auto args = std::make_shared<RestoreArgs>();
    restore->add_option("DIR", args->folder, translate("CliBackup", "Folder of the backup"))
        ->required()
        ->type_name("DIR");
    restore->add_flag("--verify", args->verify,
                      translate("CliBackup", "Read the whole unit back afterwards and compare"));
    actions[restore] = [&context, args] {
        // A damaged backup is refused before the unit is even looked for.
        const Result<CheckedBackup> backup = checkBackup(pathFromUtf8(args->folder));
        if (!backup) throw CliError(backup.text());
        UnitSession& unit = context.unit(noUnit());
        AreaBars bars;
        RestoreReport report;
        const Status done = restoreUnit(unit, *backup, {args->verify}, std::ref(bars), &report);
        bars.finish(done.ok());
        if (!done) throw CliError(done.text());
        std::cout << restoredSummary(report) << '\n';
        return 0;
    };
}

} // namespace gpsu::cli
