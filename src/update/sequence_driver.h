#pragma once
// Runs an update sequence to its end from one thread, as a driver without a real timer
// does (the command line, the tests): each load the host asked for runs at once, and
// each period of the operation timer first lets the unit do what it can, then looks
// whether the unit is still there, then ticks.

#include <functional>

#include "update/update_sequence.h"

namespace gpsu {

struct SequenceDriver {
    // Whether the host was asked for a load (and forgets the request).
    std::function<bool()> takeLoad;
    // Whether the operation timer runs.
    std::function<bool()> timerRunning;
    // One period of the timer: the time the unit takes, then a presence poll.
    std::function<void()> waitPeriod;
};

// Loads and ticks until neither is asked for; false when maxSteps ran out first.
bool runSequenceToEnd(UpdateSequence& sequence, const SequenceDriver& driver, int maxSteps = 100000);

} // namespace gpsu
