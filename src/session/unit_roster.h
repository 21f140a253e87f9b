#pragma once
// Every unit attached, as a chooser lists them: each with its port path and, once read, its
// model. Kept up to date from the presence look, read from the window's thread.

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "device/libusb_transport.h"

namespace gpsu {

struct RosterEntry {
    DfuInterfaceInfo info;
    int model = 0; // 0 until read
};

class UnitRoster {
public:
    // One look's listing: keeps the units among the interfaces, and reads the model of each
    // unit first seen, once, except the session's own (sessionPath), whose model the
    // session reads and gives here (0 while unknown). A unit that leaves is forgotten.
    void update(const std::vector<DfuInterfaceInfo>& interfaces, const std::string& sessionPath, int sessionModel);

    std::vector<RosterEntry> units() const;
    // Counts the changes of units(): a chooser redraws when it moves.
    std::uint64_t changes() const;

private:
    mutable std::mutex mutex_;
    std::vector<RosterEntry> units_;
    std::set<std::string> modelTried_; // paths whose model was asked for in this attachment
    std::uint64_t changes_ = 0;
};

// The entry's text in a chooser: "Model 1 · port 1-2.3" ("Unit · port ..." while the model
// is unknown).
std::string rosterEntryText(const RosterEntry& entry);

} // namespace gpsu
