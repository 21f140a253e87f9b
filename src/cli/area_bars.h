#pragma once
// The progress of a backup or a restore on the command line: one bar per area and stage
// ("backup Internal Flash", "compare External Flash", "erase ...", "write ...", "verify ..."), each
// started when its first block comes.

#include <memory>
#include <string>

#include "backup/backup_progress.h"
#include "cli/progress.h"

namespace gpsu::cli {

class AreaBars {
public:
    void operator()(const AreaProgress& p);
    void finish(bool ok);

private:
    std::unique_ptr<Progress> bar_;
    std::string label_;
};

} // namespace gpsu::cli
