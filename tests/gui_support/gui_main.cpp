// The main of every GUI test program: a QApplication on the offscreen platform, and the
// test prompts installed so that no real dialog ever waits for a user.

#include <QApplication>

#include <gtest/gtest.h>

#include "gui_support/test_prompts.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    gpsu::test::TestPrompts prompts;
    gpsu::ui::setPrompts(&prompts);
    const int result = RUN_ALL_TESTS();
    gpsu::ui::setPrompts(nullptr);
    return result;
}
