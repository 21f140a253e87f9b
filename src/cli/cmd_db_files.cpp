// gps-update-cli db import / db export: camera files of other formats in and out.

#include <iostream>

#include "cli/camera_input.h"
#include "cli/commands.h"
#include "database/camera_import.h"
#include "database/community_text.h"
#include "database/garmin_csv.h"
#include "database/gpx_file.h"
#include "database/ov2_file.h"
#include "database/row_sort.h"
#include "database/text_file.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

namespace {

// The parser fills Args, and the action stored for this subcommand does the work later: it reads
// the files into one list, sorts the list and writes it. Each failure it finds is thrown as
// CliError, so the line of counts on stdout appears only once the output file has been written.
void addImportCommand(CLI::App& group, Actions& actions) {
    CLI::App* import = group.add_subcommand(
        "import",
        translate("CliDbFiles",
                  "Read camera files (database text, X,Y,TYPE,SPEED,DIRTYPE,DIRECTION text, GPX, KML, TomTom OV2, "
                  "Garmin POI CSV) into one "
                  "database text file, leaving out duplicates"));
    struct Args {
        std::vector<std::string> files;
        std::string output;
        bool noDedupe = false;
    };
    // Shared because the options write into these fields during the parse and the action reads
    // them after this function has returned; a plain local would be gone by then.
    auto args = std::make_shared<Args>();
    import->add_option("FILE", args->files, translate("CliDbFiles", "Camera files, read in this order"))
        ->required()
        ->type_name("FILE");
    import
        ->add_option("-o,--output", args->output,
                     translate("CliDbFiles", "Database text file to write (IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION)"))
        ->required()
        ->type_name("FILE");
    import->add_flag(
        "--no-dedupe", args->noDedupe,
        translate("CliDbFiles",
                  "Keep every row, also those within 10 m of a camera of the same TYPE and DIRTYPE read before "
                  "that faces the same way (DIRECTIONs at most 45 degrees apart)"));
    actions[import] = [args] {
        std::vector<std::filesystem::path> files;
        for (const std::string& file : args->files) files.push_back(pathFromUtf8(file));
        std::vector<db::DatabaseRow> list;
        // The order of the files decides which duplicate stays: the row read first. By the rule in
        // the help text, a row 5 m away with the same TYPE and DIRTYPE is dropped when it faces 30
        // degrees off, but kept at 90 degrees.
        const db::CameraImport result = db::importCameraFiles(list, files, {!args->noDedupe});
        // Told before the error check, so that an import that fails still shows what was met in
        // the files.
        reportWarnings(result.warnings);
        reportSkippedLines(result);
        if (!result.ok()) throw CliError(result.error);
        // An empty file would wipe the unit's database once converted and written.
        if (list.empty()) throw CliError(noCameraRowsMessage(args->files, args->output));
        // Sorted once all files are merged, so that their rows end up in one order instead of file
        // after file; "db read" sorts the same way before it writes.
        db::sortRowsByY(list);
        if (const std::string error = db::exportDatabaseText(pathFromUtf8(args->output), list); !error.empty())
            throw CliError(error);
        std::cout << "added " << result.counts.added << ", duplicates " << result.counts.duplicates << ", skipped "
                  << result.skippedCount() << '\n';
        return 0;
    };
}

void addExportCommand(CLI::App& group, Actions& actions) {
    CLI::App* exporter = group.add_subcommand(
        "export", translate("CliDbFiles", "Write the rows of a database text file in another format"));
    struct Args {
        std::string input, format, output;
    };
    auto args = std::make_shared<Args>();
    exporter
        ->add_option("FILE", args->input,
                     translate("CliDbFiles", "Database text file (or any camera file import reads)"))
        ->required()
        ->type_name("FILE");
    // IsMember refuses any other word during the parse, so the action needs no branch for an
    // unknown format. A new format must be added both here and to the choice of writer below.
    exporter
        ->add_option(
            "--format", args->format,
            translate("CliDbFiles",
                      "igo: X,Y,TYPE,SPEED,DIRTYPE,DIRECTION text; gpx: GPX 1.1 waypoints; ov2: TomTom OV2 points of "
                      "interest; garmin: Garmin POI Loader CSV"))
        ->required()
        ->check(CLI::IsMember({"igo", "gpx", "ov2", "garmin"}))
        ->type_name("FORMAT");
    exporter->add_option("-o,--output", args->output, translate("CliDbFiles", "File to write"))
        ->required()
        ->type_name("FILE");
    actions[exporter] = [args] {
        std::size_t skipped = 0;
        const std::vector<db::DatabaseRow> rows = readCameraRows(args->input, skipped);
        // An empty file in place of the one asked for would pass for a list of no cameras.
        if (rows.empty()) throw CliError(noCameraRowsMessage(std::span(&args->input, 1), args->output));
        using Writer = std::string (*)(const std::filesystem::path&, const std::vector<db::DatabaseRow>&);
        // The writers share one signature, so the format only picks a function pointer. "igo" is
        // not tested by name: it is what remains after the other three, so a word allowed above
        // but not tested here would be written as igo text.
        const Writer write = args->format == "gpx"      ? db::writeGpxFile
                             : args->format == "ov2"    ? db::writeOv2File
                             : args->format == "garmin" ? db::writeGarminCsvFile
                                                        : db::exportCommunityText;
        const std::string error = write(pathFromUtf8(args->output), rows);
        if (!error.empty()) throw CliError(error);
        return 0;
    };
}

} // namespace

void addDbFileCommands(CLI::App& group, Actions& actions) {
    addImportCommand(group, actions);
    addExportCommand(group, actions);
}

} // namespace gpsu::cli
