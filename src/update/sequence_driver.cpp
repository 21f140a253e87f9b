/*
 * Steps a sequence on the calling thread, serving a pending load before looking at the timer.
 */
#include "update/sequence_driver.h"

namespace gpsu {

bool runSequenceToEnd(UpdateSequence& sequence, const SequenceDriver& driver, int maxSteps) {
    for (int step = 0; step < maxSteps; ++step) {
        if (driver.takeLoad && driver.takeLoad()) {
            sequence.loadFinished(sequence.loadImage());
            continue;
        }
        if (!driver.timerRunning()) return true;
        if (driver.waitPeriod) driver.waitPeriod();
        sequence.tick();
    }
    // Loads use up steps too: with maxSteps 1, a single load ends here.
    return false;
}

} // namespace gpsu
