// The wait box and the workers behind it: a worker that ends before the box opens still
// closes it, Escape or Enter lets the user go on while the worker runs, and the late end
// of that worker never closes a box opened later for another one. A long line widens the
// box.

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <future>
#include <gtest/gtest.h>

#include "app/wait_dlg.h"
#include "app/workers.h"

using namespace gpsu::app;

namespace {

// Runs f once the next modal loop is running.
void soon(std::function<void()> f) { QTimer::singleShot(0, std::move(f)); }

TEST(WaitBox, AWorkerEndingAtOnceStillClosesIt) {
    CWaitDlg box;
    Workers workers;
    bool then = false;
    EXPECT_TRUE(workers.runBehindWaitBox(
        box, [] {}, [&] { then = true; }));
    EXPECT_TRUE(then);
    EXPECT_FALSE(box.isVisible());
    workers.waitForAll();
}

TEST(WaitBox, ResultsAreThereWhenTheBoxCloses) {
    CWaitDlg box;
    Workers workers;
    int result = 0;
    auto computed = std::make_shared<int>(0);
    workers.runBehindWaitBox(
        box, [computed] { *computed = 42; }, [&, computed] { result = *computed; });
    EXPECT_EQ(result, 42);
}

TEST(WaitBox, EscapeOrEnterLetTheUserGoOnAndALateEndClosesNoLaterBox) {
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        CWaitDlg box;
        Workers workers;
        std::promise<void> releaseFirst, releaseSecond;
        auto first = releaseFirst.get_future().share();
        auto second = releaseSecond.get_future().share();
        bool firstThen = false;

        soon([&] { QTest::keyClick(&box, Qt::Key(key)); });
        EXPECT_FALSE(workers.runBehindWaitBox(
            box, [first] { first.wait(); }, [&] { firstThen = true; }));
        EXPECT_EQ(workers.running(), 1);
        EXPECT_FALSE(firstThen);

        // While the second box shows, the first worker ends: its box is gone, so the
        // second stays until its own worker ends.
        bool secondStillOpenAfterFirstEnded = false;
        soon([&] {
            releaseFirst.set_value();
            while (!firstThen) QApplication::processEvents(QEventLoop::AllEvents, 5);
            secondStillOpenAfterFirstEnded = box.isVisible() && box.isWaiting();
            releaseSecond.set_value();
        });
        EXPECT_TRUE(workers.runBehindWaitBox(box, [second] { second.wait(); }));
        EXPECT_TRUE(secondStillOpenAfterFirstEnded) << "key " << key;
        workers.waitForAll();
    }
}

TEST(WaitBox, TheTextBlinks) {
    CWaitDlg box;
    auto* text = box.findChild<QLabel*>("waitText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Waiting.....");
    auto run = std::make_shared<WaitRun>();
    std::vector<bool> shown;
    soon([&] {
        // Each blink period shows the text when m_bBlinkOn is set, then flips the flag.
        for (int i = 0; i < 3; ++i) {
            box.blinkNow();
            shown.push_back(text->isVisible());
        }
        box.finish(run);
    });
    EXPECT_TRUE(box.DoModal(run));
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
}

// A line over the bar longer than the box widens it (no wider than twice), and the next
// showing starts at its own width again.
TEST(WaitBox, ALongLineWidensTheBoxForThatShowing) {
    CWaitDlg box;
    auto* text = box.findChild<QLabel*>("waitText");
    ASSERT_NE(text, nullptr);
    const int seed = box.width();
    const QString shortLine = QStringLiteral("Reading"), longLine = QString(200, QLatin1Char('W'));
    int shortWidth = 0, longWidth = 0, textWidth = 0;
    auto run = std::make_shared<WaitRun>();
    soon([&] {
        box.showProgress(shortLine, 10);
        shortWidth = box.width();
        box.showProgress(longLine, 20);
        longWidth = box.width();
        textWidth = text->width();
        box.finish(run);
    });
    EXPECT_TRUE(box.DoModal(run));
    EXPECT_EQ(shortWidth, seed);
    EXPECT_EQ(longWidth, 2 * seed);
    EXPECT_LT(textWidth, longWidth);
    EXPECT_GT(textWidth, seed);

    auto next = std::make_shared<WaitRun>();
    int nextWidth = 0;
    soon([&] {
        nextWidth = box.width();
        box.finish(next);
    });
    EXPECT_TRUE(box.DoModal(next));
    EXPECT_EQ(nextWidth, seed);
}

// A worker counted out before it was marked ended could be skipped by waitForAll and left
// joinable (which ends the program when its thread object goes).
TEST(Workers, WaitingForAllJoinsEveryWorker) {
    Workers workers;
    for (int i = 0; i < 200; ++i) {
        workers.start([] {});
        workers.waitForAll();
        ASSERT_EQ(workers.pending(), 0u) << "round " << i;
    }
}

TEST(Workers, AnExceptionInAJobBecomesItsFailure) {
    Workers workers;
    auto failure = std::make_shared<std::string>();
    auto done = std::make_shared<bool>(true);
    bool then = false;
    workers.start([failure, done] { *done = runGuarded([] { throw std::bad_alloc(); }, *failure); },
                  [&] { then = true; });
    workers.start([] { throw std::runtime_error("not guarded"); }); // the last line holds too
    workers.waitForAll();
    QApplication::processEvents();
    EXPECT_TRUE(then);
    EXPECT_FALSE(*done);
    EXPECT_EQ(*failure, "not enough memory");
}

TEST(Workers, AWorkerAsksTheUiThreadToShowItsMessage) {
    Workers workers;
    std::thread::id shownOn;
    bool done = false;
    workers.start([&] { workers.onUiThread([&] { shownOn = std::this_thread::get_id(); }); }, [&] { done = true; });
    workers.waitForAll();
    QApplication::processEvents();
    EXPECT_EQ(shownOn, std::this_thread::get_id());
    EXPECT_TRUE(done);
}

} // namespace
