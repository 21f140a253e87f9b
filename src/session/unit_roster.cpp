#include "session/unit_roster.h"

#include <algorithm>

#include "session/unit_choice.h"
#include "unit/model_id.h"
#include "unit/unit_access.h"
#include "util/translation.h"

namespace gpsu {

namespace {

bool sameEntries(const std::vector<RosterEntry>& a, const std::vector<RosterEntry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const RosterEntry& x, const RosterEntry& y) {
        return x.info.path == y.info.path && x.info.serial == y.info.serial && x.model == y.model;
    });
}

// The model of a unit no session works on; 0 when it does not say.
int readModelOf(const std::string& path) {
    UnitAccess device;
    device.setDevicePath(path);
    const ModelIdRead read = readModelId(device);
    return read.model();
}

} // namespace

void UnitRoster::update(const std::vector<DfuInterfaceInfo>& interfaces, const std::string& sessionPath,
                        int sessionModel) {
    std::vector<RosterEntry> seen;
    std::vector<RosterEntry> before = units();
    for (DfuInterfaceInfo& info : unitsAmong(interfaces)) {
        RosterEntry entry{std::move(info), 0};
        if (entry.info.path == sessionPath) {
            entry.model = sessionModel;
        } else if (auto known = std::find_if(before.begin(), before.end(),
                                             [&](const RosterEntry& e) { return e.info.path == entry.info.path; });
                   known != before.end()) {
            entry.model = known->model;
        }
        seen.push_back(std::move(entry));
    }
    // Models are read outside the lock: a read takes the unit's time.
    for (RosterEntry& entry : seen) {
        if (entry.model != 0 || entry.info.path == sessionPath) continue;
        bool tried = false;
        {
            std::lock_guard lock(mutex_);
            tried = !modelTried_.insert(entry.info.path).second;
        }
        if (!tried) entry.model = readModelOf(entry.info.path);
    }
    std::lock_guard lock(mutex_);
    std::erase_if(modelTried_, [&](const std::string& path) {
        return std::none_of(seen.begin(), seen.end(), [&](const RosterEntry& e) { return e.info.path == path; });
    });
    if (sameEntries(seen, units_)) return;
    units_ = std::move(seen);
    ++changes_;
}

std::vector<RosterEntry> UnitRoster::units() const {
    std::lock_guard lock(mutex_);
    return units_;
}

std::uint64_t UnitRoster::changes() const {
    std::lock_guard lock(mutex_);
    return changes_;
}

std::string rosterEntryText(const RosterEntry& entry) {
    const std::string port = entry.info.portPath.empty() ? entry.info.path : entry.info.portPath;
    //: A unit in the chooser: its model and the USB port it hangs on.
    if (entry.model) return fillIn(translate("UnitRoster", "Model %1 \u00B7 port %2"), entry.model, port);
    //: A unit in the chooser whose model has not been read yet.
    return fillIn(translate("UnitRoster", "Unit \u00B7 port %1"), port);
}

} // namespace gpsu
