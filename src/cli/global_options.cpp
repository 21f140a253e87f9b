/*
 * Declares the shared options and, after parsing, rebuilds the order in which the simulation
 * options were given. CLI11 stores values per option, which loses the order between different
 * options, so the constructor remembers each simulation option with its name and
 * collectSimArguments matches these against the app's parse order. The parser writes into this
 * object's members and into the CliOptions, so both must outlive the parse.
 */
#include "cli/global_options.h"

#include <map>

#include "util/translation.h"

namespace gpsu::cli {

GlobalOptions::GlobalOptions(CLI::App& app, CliOptions& o) : options_(o) {
    // Only options passed through keep are found again by collectSimArguments; a new simulation
    // option has to go through it too.
    auto keep = [&](CLI::Option* option, const char* name) { simOptions_.emplace_back(option, name); };
    // An option bound to a vector would by default go on taking the plain words after it. With
    // extra arguments off, "--sim A B" takes A alone, one value per occurrence, which the counting
    // in collectSimArguments relies on.
    keep(app.add_option(
                "--sim", folders_,
                translate("CliGlobalOptions",
                          "Use a simulated unit whose flash lives in DIR (created if missing); repeat it for more "
                          "units (SIM:1, SIM:2, ...). The --sim-* options after a --sim set up that unit; before "
                          "any --sim, every unit"))
             ->type_name("DIR")
             ->allow_extra_args(false),
         "--sim");
    keep(app.add_option("--sim-model", models_,
                        translate("CliGlobalOptions", "Model of a new simulated unit (default 1)"))
             ->check(CLI::IsMember({1, 2}))
             ->type_name("N")
             ->allow_extra_args(false),
         "--sim-model");
    // Both ends are allowed; 63 or 4097 is a parse error.
    keep(app.add_option("--sim-transfer-size", transferSizes_,
                        translate("CliGlobalOptions", "wTransferSize of a simulated unit (default 2048)"))
             ->check(CLI::Range(64, 4096))
             ->type_name("N")
             ->allow_extra_args(false),
         "--sim-transfer-size");
    keep(app.add_flag("--sim-real-time", realTime_,
                      translate("CliGlobalOptions", "Let a simulated unit take a real unit's time")),
         "--sim-real-time");
    keep(
        app.add_option("--sim-profile", profiles_,
                       translate("CliGlobalOptions",
                                 "Boot loader a simulated unit behaves as: default, or st-stack (one built on ST's USB "
                                 "device stack)"))
            ->check(CLI::IsMember({"default", "st-stack"}))
            ->type_name("NAME")
            ->allow_extra_args(false),
        "--sim-profile");
    keep(app.add_option(
                "--sim-fault", faults_,
                translate("CliGlobalOptions",
                          "Make a simulated unit show a fault, e.g. vanish:upload, stop:erase:2, silent:any, "
                          "error:1:0x1000-0x1FFF, fail-upload:0:0x08000000-0x080007FF, short-upload:100 (repeatable)"))
             ->allow_extra_args(false)
             ->type_name("SPEC"),
         "--sim-fault");
    app.add_option(
           "--device", o.device,
           translate("CliGlobalOptions",
                     "Work on the unit with this interface path, port path or serial (see: devices); needed when "
                     "more than one unit is attached"))
        ->type_name("PATH|PORT|SERIAL");
    // get_option throws for an unknown name, so --device must be added before this.
    app.add_flag(
           "--all", o.all,
           translate("CliGlobalOptions",
                     "Run the job on every attached unit at once (update, settings apply and backup), one line of "
                     "progress and one result line per unit"))
        ->excludes(app.get_option("--device"));
    app.add_flag("-v,--verbose", o.verbose,
                 translate("CliGlobalOptions", "Show each DFU request and the unit's answer on stderr"));
}

// For "--sim A --sim-model 2 --sim B" the parse order is --sim, --sim-model, --sim. The counts are
// 0, 0 and 1, giving the pairs (--sim, A), (--sim-model, 2), (--sim, B). Options that were not
// kept, such as --device, match nothing and are passed over.
void GlobalOptions::collectSimArguments(const CLI::App& app) const {
    std::map<const CLI::Option*, std::size_t> seen;
    for (const CLI::Option* option : app.parse_order()) {
        for (const auto& [known, name] : simOptions_) {
            if (option != known) continue;
            // Counts the earlier occurrences of this option, starting from the 0 the map creates;
            // that number is the index of its value in results.
            const std::size_t nth = seen[option]++;
            const std::vector<std::string>& results = option->results();
            // A flag leaves no value of its own.
            const std::string value = nth < results.size() && name != "--sim-real-time" ? results[nth] : "";
            // Entries are appended and never cleared, so a second call would double them.
            options_.simArguments.push_back({name, value});
        }
    }
}

} // namespace gpsu::cli
