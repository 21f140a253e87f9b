#include "cli/area_bars.h"

namespace gpsu::cli {

namespace {

const char* stageWord(BackupStage stage) {
    switch (stage) {
    case BackupStage::Reading: return "backup";
    case BackupStage::Comparing: return "compare";
    case BackupStage::Erasing: return "erase";
    case BackupStage::Writing: return "write";
    case BackupStage::Verifying: return "verify";
    }
    return "";
}

} // namespace

void AreaBars::operator()(const AreaProgress& p) {
    const std::string label = stageWord(p.stage) + (" " + std::string(p.name));
    if (!bar_ || label != label_) {
        if (bar_) bar_->finish(true);
        bar_ = std::make_unique<Progress>(label);
        label_ = label;
    }
    bar_->update(p.areaTotal ? unsigned(p.areaDone * 100 / p.areaTotal) : 100);
}

void AreaBars::finish(bool ok) {
    if (bar_) bar_->finish(ok);
    bar_.reset();
}

} // namespace gpsu::cli
