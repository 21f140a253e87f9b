#pragma once
// The main window as the page tests drive it: no pauses, no presence thread (the test
// polls the unit itself, once), and the update sequence run to its end with each timer
// tick taken at once instead of waiting its period.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "app/oskelt_dlg.h"
#include "device/background_operation.h"
#include "device/discovery.h"
#include "gui_support/test_prompts.h"
#include "update/sequence_driver.h"

namespace gpsu::test {

// Shows the window and lets it see the units that are switched on. false when the
// window could not be shown.
inline bool showWindowWithUnit(app::COskeltDlg& w) {
    w.setPauses(false);
    w.stopPresenceWatch();
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    TestPrompts::instance().clear();
    w.pollPresenceNow();
    w.OnTimerUi();
    return true;
}

// The unit's model as if read: model 1's identification bytes, or model 2's.
inline void setKnownModel(app::COskeltDlg& w, int model) {
    const std::array<std::uint8_t, 2> id =
        model == 1 ? std::array<std::uint8_t, 2>{0x88, 0x77} : std::array<std::uint8_t, 2>{0x30, 0x06};
    w.unit().keepModelRead({ModelIdRead::Outcome::Read, id, {}});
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
                      [&w] { return w.operationTimer().isActive(); }, [&w] { w.unit().device().waitForOperation(); }},
                     maxTicks);
}

// A test of the main window against the simulated units the fixture switches on: the
// window shown without pauses or presence thread (Base: ::testing::Test, or TestWithParam),
// and what a user does to it: a click, a file picked in the update list, the unit looked
// for again.
template <class Base = ::testing::Test>
class WindowTest : public Base {
protected:
    void SetUp() override {
        setUsbEnabled(false);
        ASSERT_TRUE(showWindowWithUnit(w));
    }

    void click(int id) { QTest::mouseClick(w.control(id), Qt::LeftButton); }
    // A click, then whatever work it started run to its end.
    void clickAndWait(int id) {
        click(id);
        w.workers().waitForAll();
    }
    // A real click on a row's "File" cell of the update list, answered with path.
    void pickFile(int row, const std::string& path) {
        TestPrompts::instance().fileAnswers.push_back(QString::fromStdString(path));
        QRect cell;
        ASSERT_TRUE(w.updatePage().list().GetCellRect(row, 1, cell));
        QTest::mouseClick(w.updatePage().list().viewport(), Qt::LeftButton, {}, cell.center());
    }
    // What the presence thread would see next, and the UI timer after it.
    void presenceTick() {
        w.pollPresenceNow();
        w.OnTimerUi();
    }
    QStringList& messages() { return TestPrompts::instance().messages; }

    // Made before the units of the derived fixture: the window looks for them only once
    // it is shown.
    app::COskeltDlg w;
};

} // namespace gpsu::test
