/*
 * Runs one job on all attached units in parallel and turns the outcomes into result lines and an
 * exit status. The units are listed and sorted by port, sessions and names are prepared on the
 * calling thread, and then each unit gets a thread that polls it and does the work. Failures come
 * back as texts in a shared vector with one slot per unit, read only after the threads have
 * joined.
 */
#include "cli/every_unit.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "cli/progress_board.h"
#include "device/discovery.h"
#include "session/unit_choice.h"
#include "util/translation.h"

namespace gpsu::cli {

std::string unitName(const UnitIdentity& who) { return who.portPath.empty() ? who.path : who.portPath; }

namespace {

// Port paths in the order of their numbers ("1-2" before "1-10"), whatever order the bus
// lists the devices in.
bool portOrder(const std::string& a, const std::string& b) {
    // For "1-2" and "1-10" the loop passes the equal "1-", then compares the runs "2" and "10" as
    // whole numbers.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            const std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            // The longer run is the larger number, provided neither has leading zeros; nothing is
            // converted, so no length can overflow.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One path is used up here: "1-2" comes before "1-2.1". Equal paths give false, as std::sort
    // requires.
    return a.size() - i < b.size() - j;
}

} // namespace

int runOnEveryUnit(const UnitWork& work) {
    std::string usbError;
    std::vector<DfuInterfaceInfo> units = unitsAmong(listDfuInterfaces(&usbError));
    std::sort(units.begin(), units.end(), [](const DfuInterfaceInfo& a, const DfuInterfaceInfo& b) {
        return portOrder(unitName({a.path, {}, {}, a.portPath}), unitName({b.path, {}, {}, b.portPath}));
    });
    if (units.empty())
        throw CliError(translate("CliEveryUnit", "No unit found: connect the units in DFU mode, or use --sim DIR.") +
                       (usbError.empty() ? std::string() : " (" + usbError + ")"));

    // These vectors and failures share one index per unit. They reach full size before a thread
    // starts, so the references the threads hold stay valid.
    std::vector<std::unique_ptr<UnitSession>> sessions;
    std::vector<UnitIdentity> identities;
    std::vector<std::string> names;
    for (const DfuInterfaceInfo& unit : units) {
        sessions.push_back(std::make_unique<UnitSession>(unit.path));
        identities.push_back({unit.path, unit.description, unit.serial, unit.portPath});
        names.push_back(unitName(identities.back()));
    }
    std::vector<std::string> failures(units.size());
    {
        // The order of declaration matters: threads is destroyed first and joins, so the board
        // outlives its users and failures is complete after this block.
        ProgressBoard board(names);
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < units.size(); ++i) {
            // i is captured by value because the loop goes on changing it while the thread runs.
            threads.emplace_back([&, i] {
                const ProgressRoute route(board, i);
                std::ostringstream unheard;
                try {
                    sessions[i]->poll();
                    work(*sessions[i], identities[i], unheard);
                } catch (const std::exception& e) {
                    failures[i] = e.what();
                    // An empty text means success, so an exception without a message needs one.
                    if (failures[i].empty()) failures[i] = translate("CliEveryUnit", "failed");
                }
                //: What a unit's line of progress ends with.
                board.finish(i, failures[i].empty() ? translate("CliEveryUnit", "done", "outcome")
                                                    : translate("CliEveryUnit", "failed", "outcome"));
            });
        }
    }
    std::size_t done = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (failures[i].empty()) {
            ++done;
            std::cout << names[i] << "\tdone\n";
        } else {
            std::cout << names[i] << "\tfailed: " << failures[i] << '\n';
        }
    }
    //: The last line of a job on every unit: %1 units of %n did it.
    std::cout << fillIn(translate("CliEveryUnit", "%1 of %n units done", nullptr, int(units.size())), done)
              << std::endl;
    return done == units.size() ? 0 : 1;
}

} // namespace gpsu::cli
