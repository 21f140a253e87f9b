// The main of every GUI test program: a QApplication on the offscreen platform, and the
// test prompts installed so that no real dialog ever waits for a user.

#include <QApplication>
#include <QNetworkProxy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "gui_support/test_prompts.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Settings and caches of their own (under ~/.qttest): a test never reads or changes the
    // user's.
    QStandardPaths::setTestModeEnabled(true);
    // The map's tile server in tests is on the loopback address, never behind a proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    gpsu::test::TestPrompts prompts;
    gpsu::ui::setPrompts(&prompts);
    const int result = RUN_ALL_TESTS();
    gpsu::ui::setPrompts(nullptr);
    return result;
}
