// The unit chooser beside the lamp with two units attached: it lists both by model and
// port, the window works on the one picked with the mouse or the keyboard, and a chosen
// unit that is pulled out is never silently replaced by the other.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "app/oskelt_dlg.h"
#include "gui_support/window_driver.h"
#include "support/sim_fixture.h"

using namespace gpsu;
using namespace gpsu::app;
using gpsu::test::modelOptions;
using gpsu::test::SimFixture;

namespace {

class UnitChooser : public test::WindowTest<> {
protected:
    QComboBox& chooser() { return w.updatePage().chooser(); }
    QStringList items() {
        QStringList texts;
        for (int i = 0; i < chooser().count(); ++i) texts << chooser().itemText(i);
        return texts;
    }
    std::string port(const SimFixture& unit) { return "sim-" + unit.path().substr(4); }
    bool lampLit() { return w.control(IDC_LAMP)->isEnabled(); }

    SimFixture first{modelOptions(1)};
    SimFixture second{modelOptions(2)};
};

TEST_F(UnitChooser, ListsBothUnitsAndHoldsToTheOneWorkedOn) {
    ASSERT_TRUE(chooser().isVisible());
    ASSERT_EQ(chooser().count(), 2);
    // The window took one of the two (the presence look may have run before the second
    // was plugged in); its model is read when a job needs it, the other's for the list.
    const bool tookFirst = w.unit().identity().path == first.path();
    SimFixture& taken = tookFirst ? first : second;
    SimFixture& other = tookFirst ? second : first;
    const std::string otherText = "Model " + std::string(tookFirst ? "2" : "1") + " \u00B7 port " + port(other);
    EXPECT_EQ(items()[0].toStdString(), tookFirst ? "Unit \u00B7 port " + port(first) : otherText);
    EXPECT_EQ(items()[1].toStdString(), tookFirst ? otherText : "Unit \u00B7 port " + port(second));
    EXPECT_EQ(chooser().currentIndex(), tookFirst ? 0 : 1);
    EXPECT_EQ(w.unit().chosenPath(), taken.path()) << "with two units the window holds to its own";

    // Pulled out, the unit stays chosen: the lamp goes out and the other is only offered.
    taken.unit().vanish();
    presenceTick();
    EXPECT_FALSE(lampLit());
    EXPECT_EQ(w.unit().chosenPath(), taken.path());
    EXPECT_FALSE(w.unit().attached());
    EXPECT_TRUE(chooser().isVisible());
    EXPECT_EQ(items(), (QStringList{QStringLiteral("Chosen unit: not attached"), QString::fromStdString(otherText)}));
    taken.unit().reappear();
    presenceTick();
    EXPECT_TRUE(lampLit());
    EXPECT_EQ(w.unit().identity().path, taken.path());
}

TEST_F(UnitChooser, TheUnitPickedWithTheKeyboardOrTheMouseIsTheOneWorkedOn) {
    chooser().setFocus();
    // The arrow keys move to the other unit, whichever the window took.
    const bool tookFirst = w.unit().identity().path == first.path();
    if (tookFirst) {
        QTest::keyClick(&chooser(), Qt::Key_Down);
        presenceTick();
        EXPECT_EQ(w.unit().identity().path, second.path());
    }
    QTest::keyClick(&chooser(), Qt::Key_Up);
    presenceTick();
    EXPECT_EQ(w.unit().chosenPath(), first.path());
    EXPECT_EQ(w.unit().identity().path, first.path());
    EXPECT_TRUE(lampLit());
    EXPECT_EQ(w.unit().readModel().model(), 1);

    // Opened with the mouse, the list takes the arrow keys and Return. (A click on an item
    // so soon after the list opened would be taken for the opening click's release.)
    QTest::mouseClick(&chooser(), Qt::LeftButton);
    QAbstractItemView* list = chooser().view();
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    presenceTick();
    EXPECT_EQ(w.unit().identity().path, second.path());
    EXPECT_EQ(w.unit().readModel().model(), 2);
    EXPECT_EQ(chooser().currentIndex(), 1);
}

TEST_F(UnitChooser, NoOtherUnitIsTakenWhileAJobRuns) {
    std::optional<UnitJobLease> job = w.unit().begin(UnitJob::DatabaseRead);
    ASSERT_TRUE(job);
    presenceTick();
    EXPECT_FALSE(chooser().isEnabled());
    const std::string taken = w.unit().identity().path;
    EXPECT_FALSE(w.chooseUnit(taken == first.path() ? second.path() : first.path()));
    EXPECT_EQ(w.unit().identity().path, taken);
    job.reset();
    presenceTick();
    EXPECT_TRUE(chooser().isEnabled());
}

} // namespace
