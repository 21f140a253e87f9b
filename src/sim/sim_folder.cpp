/*
 * Opens the pair of flash images that make up a simulated unit, creating them first when the
 * folder is missing or empty. openSimFolder asks isMissingOrEmpty which case applies, lets
 * createNewUnit write both images if needed, and then takes new and existing folders through the
 * same presence check and SimFlash::open. geometryOf sets the image sizes for creating and opening
 * alike, so the two agree.
 */
#include "sim/sim_folder.h"

#include <system_error>
#include <vector>

#include "sim/sample_database.h"
#include "sim/sim_unit.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::sim {

namespace fs = std::filesystem;

namespace {

// Indexed by alternate setting, like SimMemories.
constexpr const char* IMAGE_NAMES[2] = {"alt0.bin", "alt1.bin"};

// Alternate 0 adds up to 64 + 64 + 896 KiB = 1 MiB, alternate 1 to 2048 * 4 KiB = 8 MiB. Changing
// a group's size or count changes the total that SimFlash::open demands, and existing images of
// another size are then refused.
FlashGeometry geometryOf(int alternate) {
    if (alternate == 0)
        return FlashGeometry::fromGroups(SIM_ALT0_BASE, {{4, 16 * 1024}, {1, 64 * 1024}, {7, 128 * 1024}});
    return FlashGeometry::fromGroups(SIM_ALT1_BASE, {{2048, 4 * 1024}});
}

bool fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

bool createNewUnit(const fs::path& folder, int model, std::string* error) {
    std::uint8_t id[2];
    // The model is checked before anything is created, so an unknown one leaves no folder behind.
    // The identification bytes themselves are not used here.
    if (!modelIdentification(model, id))
        return fail(error, fillIn(translate("SimFolder", "unknown model %1 for a new simulated unit (1 or 2)"), model));
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail(error, fillIn(translate("SimFolder", "cannot create %1: %2"), utf8Of(folder), ec.message()));

    // 0xFF is the erased state, so the internal memory starts blank and the external one is blank
    // around the sample contents.
    std::vector<std::uint8_t> internal(geometryOf(0).size(), 0xFF);
    std::vector<std::uint8_t> external(geometryOf(1).size(), 0xFF);
    writeSampleContents(external, model);
    // The external image last: a folder left with only alt0.bin is refused, not
    // mistaken for a unit.
    return writeFlashImage(folder / IMAGE_NAMES[0], internal, error) &&
           writeFlashImage(folder / IMAGE_NAMES[1], external, error);
}

// False has two meanings: with *error filled the folder could not be examined or is not a folder,
// with *error untouched it holds something. The caller must pass an empty string to tell them
// apart.
bool isMissingOrEmpty(const fs::path& folder, std::string* error) {
    std::error_code ec;
    fs::file_status status = fs::status(folder, ec);
    // Tested before ec, because a path that does not exist may set ec as well and is no failure
    // here.
    if (status.type() == fs::file_type::not_found) return true;
    if (ec) return fail(error, fillIn(translate("SimFolder", "cannot look at %1: %2"), utf8Of(folder), ec.message()));
    if (status.type() != fs::file_type::directory)
        return fail(error, fillIn(translate("SimFolder", "%1 is not a folder"), utf8Of(folder)));
    bool empty = fs::is_empty(folder, ec);
    if (ec) return fail(error, fillIn(translate("SimFolder", "cannot read %1: %2"), utf8Of(folder), ec.message()));
    return empty;
}

} // namespace

std::optional<SimMemories> openSimFolder(const fs::path& folder, int modelForNewFolder, std::string* error) {
    std::string reason;
    if (isMissingOrEmpty(folder, &reason)) {
        if (!createNewUnit(folder, modelForNewFolder, error)) return std::nullopt;
    } else if (!reason.empty()) {
        fail(error, reason);
        return std::nullopt;
    }

    std::error_code ec;
    const bool present[2] = {fs::exists(folder / IMAGE_NAMES[0], ec), fs::exists(folder / IMAGE_NAMES[1], ec)};
    if (!present[0] || !present[1]) {
        std::string text =
            present[0] || present[1]
                ? fillIn(translate("SimFolder", "%1 is not a simulated unit: %2 is missing"), utf8Of(folder),
                         present[0] ? IMAGE_NAMES[1] : IMAGE_NAMES[0])
                : fillIn(translate("SimFolder", "%1 is not a simulated unit: it holds other files and no alt0.bin or "
                                                "alt1.bin"),
                         utf8Of(folder));
        fail(error, text);
        return std::nullopt;
    }

    SimMemories memories;
    for (int alt = 0; alt < 2; ++alt) {
        memories[alt] = SimFlash::open(folder / IMAGE_NAMES[alt], geometryOf(alt), error);
        // Returning early also destroys a memory opened in the previous round, which closes its
        // image.
        if (!memories[alt]) return std::nullopt;
    }
    return memories;
}

} // namespace gpsu::sim
