/*
 * Registers "dfu info", which parses one .dfu file and prints its ids, then each image with its
 * elements indented below it. It works on the file alone and never asks the context for a unit.
 */
#include <cstdio>
#include <iostream>

#include "cli/commands.h"
#include "device/dfu_file.h"
#include "util/hex_text.h"
#include "util/printable_text.h"
#include "util/translation.h"

namespace gpsu::cli {

void addDfuCommand(CLI::App& app, CliContext&, Actions& actions) {
    CLI::App* dfu = app.add_subcommand("dfu", translate("CliDfu", "Look into .dfu files"));
    dfu->require_subcommand(1);
    CLI::App* info =
        dfu->add_subcommand("info", translate("CliDfu", "Describe a .dfu file: ids, images and their elements"));
    // Shared with the action, which reads the path after this function has returned.
    auto file = std::make_shared<std::string>();
    info->add_option("FILE", *file, translate("CliDfu", "The .dfu file"))->required()->type_name("FILE");
    actions[info] = [file] {
        std::string error;
        auto parsed = readDfuFile(*file, &error);
        // Thrown before anything is printed, so a file that does not parse leaves stdout empty.
        if (!parsed) throw CliError(*file + ": " + error);
        std::cout << "vendor " << hexNumber(parsed->vendor, 4) << " product " << hexNumber(parsed->product, 4)
                  << " device " << hexNumber(parsed->device, 4) << '\n';
        std::cout << "images " << parsed->images.size() << '\n';
        for (std::size_t i = 0; i < parsed->images.size(); ++i) {
            const DfuImage& image = parsed->images[i];
            // The image number is its position in the file, counted from 0, and is separate from
            // the alternate setting. int() makes the alternate print as a number, since a
            // byte-sized integer would come out as a character. An image without a name shows as
            // name "".
            std::cout << "image " << i << " alternate " << int(image.alternate) << " name \""
                      << (image.named ? printableText(image.name) : "") << "\" elements " << image.elements.size()
                      << '\n';
            for (std::size_t e = 0; e < image.elements.size(); ++e) {
                std::cout << "  element " << e << " address " << hexNumber(image.elements[e].address) << " size "
                          << image.elements[e].data.size() << '\n';
            }
        }
        return 0;
    };
}

} // namespace gpsu::cli
