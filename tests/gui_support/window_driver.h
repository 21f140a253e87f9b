#pragma once
// The main window as the page tests drive it: no pauses, no presence thread (the test
// polls the unit itself, once), and the update sequence run to its end with each timer
// tick taken at once instead of waiting its period.

#include <QApplication>
#include <QTest>

#include "app/oskelt_dlg.h"
#include "device/stdfuprt.h"
#include "gui_support/test_prompts.h"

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
    for (int i = 0; i < maxTicks && w.sequence().m_bUpdating; ++i) {
        w.workers().waitForAll(); // the load step, and its result handed back
        QApplication::processEvents();
        if (w.operationTimer().isActive()) {
            joinOperation(w.m_Device.m_nOperation);
            w.OnTimerOperation();
        }
    }
}

} // namespace gpsu::test
