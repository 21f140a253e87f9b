/*
 * Turns a stream of block reports into successive progress bars. A report whose stage or area
 * gives another label closes the current bar as successful and opens the next, so one bar at most
 * is open.
 */
#include "cli/area_bars.h"

#include "util/translation.h"

namespace gpsu::cli {

namespace {

// A progress bar's label: %1 is the area's name as the unit gives it (Internal Flash).
std::string labelOf(BackupStage stage, const std::string& area) {
    switch (stage) {
    case BackupStage::Reading: return fillIn(translate("CliAreaBars", "backup %1"), area);
    case BackupStage::Comparing: return fillIn(translate("CliAreaBars", "compare %1"), area);
    case BackupStage::Erasing: return fillIn(translate("CliAreaBars", "erase %1"), area);
    case BackupStage::Writing: return fillIn(translate("CliAreaBars", "write %1"), area);
    case BackupStage::Verifying: return fillIn(translate("CliAreaBars", "verify %1"), area);
    }
    return area;
}

} // namespace

void AreaBars::operator()(const AreaProgress& p) {
    const std::string label = labelOf(p.stage, std::string(p.name));
    if (!bar_ || label != label_) {
        if (bar_) bar_->finish(true);
        bar_ = std::make_unique<Progress>(label);
        label_ = label;
    }
    // An area with a total of zero shows as complete instead of dividing by zero; 3 of 8 gives 37.
    bar_->update(p.areaTotal ? unsigned(p.areaDone * 100 / p.areaTotal) : 100);
}

void AreaBars::finish(bool ok) {
    if (bar_) bar_->finish(ok);
    // Dropping the bar makes a second finish() harmless.
    bar_.reset();
}

} // namespace gpsu::cli
