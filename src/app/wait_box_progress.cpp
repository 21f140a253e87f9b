#include "app/wait_box_progress.h"

#include <QMetaObject>

#include "app/backup_messages.h"

namespace gpsu::app {

void WaitBoxProgress::operator()(const AreaProgress& progress) {
    const int percent = progress.total == 0 ? 100 : int(progress.done * 100 / progress.total);
    if (percent == percent_ && progress.stage == stage_ && progress.area == area_) return;
    percent_ = percent;
    stage_ = progress.stage;
    area_ = progress.area;
    // Posted to the box, so it runs on the UI thread, and not at all once the box is gone.
    QMetaObject::invokeMethod(
        box_, [box = box_, text = stageText(progress), percent] { box->showProgress(text, percent); },
        Qt::QueuedConnection);
}

} // namespace gpsu::app
