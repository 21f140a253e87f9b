// The database page from the command line: read the unit's tables into a text file, and
// turn a text file into the KML file and the .dfu database image.

#include <filesystem>
#include <iostream>

#include "cli/commands.h"
#include "cli/progress.h"
#include "database/convert.h"
#include "database/db_date.h"
#include "database/db_image.h"
#include "database/kml_export.h"
#include "database/row_sort.h"
#include "database/text_file.h"
#include "unit/database_reader.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

namespace {

void addReadCommand(CLI::App& group, CliContext& context, Actions& actions) {
    CLI::App* read = group.add_subcommand(
        "read", translate("CliDb", "Read the camera database and/or the user points into a text file"));
    struct Args {
        bool db = false, user = false;
        std::string output;
    };
    auto args = std::make_shared<Args>();
    read->add_flag("--db", args->db, translate("CliDb", "Read the camera database"));
    read->add_flag("--user", args->user, translate("CliDb", "Read the user points"));
    read->add_option("-o,--output", args->output,
                     translate("CliDb", "Text file to write (IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION)"))
        ->required()
        ->type_name("FILE");
    actions[read] = [&context, args] {
        if (!args->db && !args->user) throw CliError(translate("CliDb", "choose what to read: --db, --user or both"));
        UnitSession& unit =
            context.unit(translate("CliDb", "No unit found: connect the unit in DFU mode, or use --sim DIR."));
        //: The label of the progress bar while the database is read.
        Progress progress(translate("CliDb", "read"));
        db::DatabaseReadResult result;
        // What the read meets is in its result: blocks passed over, or the unit lost.
        static_cast<void>(unit.run(UnitJob::DatabaseRead, [&](UnitAccess& device) {
            result = db::readDatabase(
                device.devicePath(), {args->db, args->user},
                [&](std::uint32_t done, std::uint32_t total) { progress.update(unsigned(done * 100ull / total)); });
            return Status();
        }));
        progress.finish(!result.unitLost);
        // A file missing the rest of the tables would pass for the whole database.
        if (result.unitLost)
            throw CliError(
                fillIn(translate("CliDb", "the unit could not be read (%1); no file was written"), result.error));
        if (result.skippedBlocks)
            std::cerr << "gps-update-cli: "
                      << translate("CliDb", "warning: %n blocks of 40 records could not be read and are left out",
                                   nullptr, int(result.skippedBlocks))
                      << '\n';
        db::sortRowsByY(result.rows);
        const std::string error = db::exportDatabaseText(pathFromUtf8(args->output), result.rows);
        if (!error.empty()) throw CliError(error);
        return 0;
    };
}

void addConvertCommand(CLI::App& group, Actions& actions) {
    CLI::App* convert = group.add_subcommand(
        "convert", translate("CliDb", "Make the KML file and the .dfu database image of a text file"));
    struct Args {
        std::string text, kml;
    };
    auto args = std::make_shared<Args>();
    convert->add_option("FILE", args->text, translate("CliDb", "Database text file"))->required()->type_name("FILE");
    convert
        ->add_option("--kml", args->kml,
                     translate("CliDb", "KML file to write (default: TARNO_DB_YYYYMMDD.kml in the text file's folder); "
                                        "the .dfu file is named after it"))
        ->type_name("FILE");
    actions[convert] = [args] {
        const db::DbDate today = db::localToday(); // once: it names the files and stamps the image
        // Rows beyond what an image holds are only counted: a file of blank lines is a row a byte.
        db::TextImportResult loaded = db::importDatabaseText(pathFromUtf8(args->text), db::DB_IMAGE_MAX_ROWS);
        if (loaded.status == db::TextImportResult::Status::TooManyRows)
            throw CliError(db::imageSizeRefusal(loaded.rowCount));
        if (loaded.status != db::TextImportResult::Status::Ok) throw CliError(loaded.error);
        // The window offers no Convert for an empty list: an empty image would wipe the unit's database.
        if (loaded.rows.empty())
            throw CliError(fillIn(translate("CliDb", "%1 holds no database rows: nothing to convert"), args->text));
        const std::filesystem::path kml =
            args->kml.empty()
                ? db::kmlNameForDate(std::filesystem::absolute(pathFromUtf8(args->text)).parent_path(), today)
                : std::filesystem::absolute(pathFromUtf8(args->kml));
        const db::ConvertResult converted = db::convertDatabase(loaded.rows, kml, today);
        if (!converted.ok()) throw CliError(converted.message());
        std::cout << utf8Of(converted.dfu.dfuPath) << '\n';
        return 0;
    };
}

} // namespace

void addDbCommand(CLI::App& app, CliContext& context, Actions& actions) {
    CLI::App* group = app.add_subcommand(
        "db", translate("CliDb",
                        "The camera database: read it, convert it into an image, import, export and map camera files"));
    group->require_subcommand(1);
    addReadCommand(*group, context, actions);
    addConvertCommand(*group, actions);
    addDbFileCommands(*group, actions);
    addDbMapCommand(*group, actions);
}

} // namespace gpsu::cli
