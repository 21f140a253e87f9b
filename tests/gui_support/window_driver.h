#pragma once
// The main window as the page tests drive it: no pauses, no presence thread (the test
// polls the unit itself, once), and the update sequence run to its end with each timer
// tick taken at once instead of waiting its period.

#include <QApplication>
#include <QTest>

#include "app/oskelt_dlg.h"
#include "device/background_operation.h"
#include "gui_support/test_prompts.h"
#include "update/sequence_driver.h"

namespace gpsu::test {

// Shows the window and lets it see the units that are switched on. false when the
// window could not be shown.
inline bool showWindowWithUnit(app::COskeltDlg& w) {
    w.m_bPauses = false;
    w.stopPresenceWatch();
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    TestPrompts::instance().clear();
    w.pollPresenceNow();
    w.OnTimerUi();
    return true;
}

// Lets the workers and the operation timer run until the sequence ends.
inline void runUpdateToEnd(app::COskeltDlg& w, int maxTicks = 2000) {
    // The window runs each load on a worker: waiting for the workers hands its result back
    // (and may start the timer), so no load is ever left for the driver to run.
    runSequenceToEnd(w.sequence(),
                     {[&w] {
                          w.workers().waitForAll();
                          QApplication::processEvents();
                          return false;
                      },
                      [&w] { return w.operationTimer().isActive(); }, [&w] { w.m_Device.waitForOperation(); }},
                     maxTicks);
}

} // namespace gpsu::test
