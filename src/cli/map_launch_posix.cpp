#include "cli/map_launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "cli/cli_context.h"
#include "cli/cli_language.h"
#include "util/translation.h"

namespace gpsu::cli {

namespace {

namespace fs = std::filesystem;

constexpr const char* DRAWING_PROGRAM = "gps-update-map-picture";

// Beside this program (the build tree, or an installation that keeps them together), then
// where the installation puts programs that only other programs start, seen from this
// program's folder and as installed.
std::vector<fs::path> drawingProgramPlaces() {
    std::vector<fs::path> places;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        places.push_back(self.parent_path() / DRAWING_PROGRAM);
        places.push_back(self.parent_path() / GPSU_HELPER_RELATIVE_DIR / DRAWING_PROGRAM);
    }
    places.push_back(fs::path(GPSU_HELPER_INSTALLED_DIR) / DRAWING_PROGRAM);
    return places;
}

} // namespace

int runMapDrawing(const MapArguments& args) {
    // The files come after "--", so that one whose name starts with a dash is still a file.
    std::vector<std::string> texts{DRAWING_PROGRAM};
    // The language asked for here; one from the system comes with the environment.
    if (!languageInUse().empty()) texts.insert(texts.end(), {"--lang", languageInUse()});
    texts.insert(texts.end(), {"map", "--output", args.output, "--size", args.size});
    if (args.tiles) texts.push_back("--tiles");
    if (args.tileUrl) texts.insert(texts.end(), {"--tile-url", *args.tileUrl});
    texts.push_back("--");
    texts.insert(texts.end(), args.files.begin(), args.files.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    // What this process wrote so far must not be lost with it.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::string tried;
    for (const fs::path& program : drawingProgramPlaces()) {
        ::execv(program.c_str(), argv.data()); // returns only when the program could not be started
        if (errno != ENOENT && errno != ENOTDIR)
            throw CliError(
                fillIn(translate("CliMapLaunch", "cannot start %1: %2"), program.string(), std::strerror(errno)));
        tried += (tried.empty() ? "" : ", ") + program.string();
    }
    throw CliError(fillIn(translate("CliMapLaunch", "the map drawing program %1 is not installed (looked for %2)"),
                          DRAWING_PROGRAM, tried));
}

} // namespace gpsu::cli
