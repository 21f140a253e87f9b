// The caption's language menu with real clicks: the choice is kept in the settings file
// (the tests' own), "System language" forgets it, and the window says that the language
// changes at the next start.

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app_language.h"
#include "app/oskelt_app.h"
#include "gui_support/test_prompts.h"
#include "gui_support/window_driver.h"
#include "skin/global.h"

using namespace gpsu;
using namespace gpsu::app;
using gpsu::test::TestPrompts;

namespace {

class LanguageMenuTest : public test::WindowTest<> {
protected:
    // The caption exists only with the skin, which lies beside the program.
    static void SetUpTestSuite() {
        theGlobal.SetSkinDirForTesting(QCoreApplication::applicationDirPath() + QStringLiteral("/../skin"));
        COskeltApp::PrepareLook();
    }
    void SetUp() override {
        keepLanguage(QString());
        TestPrompts::instance().clear();
        WindowTest::SetUp();
    }
    void TearDown() override { keepLanguage(QString()); }

    // A right click on the caption, away from its boxes; the menu shown.
    QMenu* openMenu(Qt::MouseButton button = Qt::RightButton, QPoint at = {}) {
        if (at.isNull()) at = QPoint(w.width() / 2, w.ClientRect().top() / 2);
        QTest::mouseClick(&w, button, {}, at);
        return &w.languageMenu();
    }
    QAction* item(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions())
            if (action->text() == text) return action;
        return nullptr;
    }
    void pick(QMenu* menu, const QString& text) {
        QAction* action = item(menu, text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
};

TEST_F(LanguageMenuTest, ChoiceIsKeptAndSaidToTakeEffectAtTheNextStart) {
    ASSERT_TRUE(w.HasSkinnedFrame());
    QMenu* menu = openMenu();
    ASSERT_TRUE(menu->isVisible());
    // Every language by its own name, after the system's.
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) items << action->text();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0], "System language");
    EXPECT_EQ(items[1], "English");
    EXPECT_TRUE(item(menu, "System language")->isChecked());

    pick(menu, "English");
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(keptLanguage(), "en");
    EXPECT_EQ(TestPrompts::instance().messages,
              QStringList{"The new language takes effect when gps-update is started again."});

    // The next opening shows the kept choice; the system's language forgets it.
    menu = openMenu();
    EXPECT_TRUE(item(menu, "English")->isChecked());
    pick(menu, "System language");
    EXPECT_EQ(keptLanguage(), QString());
    EXPECT_EQ(TestPrompts::instance().messages.size(), 2);
}

TEST_F(LanguageMenuTest, CaptionIconOpensTheMenuAndBoxesDoNot) {
    ASSERT_TRUE(w.HasSkinnedFrame());
    // The icon with the left button, as a window's menu opens.
    EXPECT_TRUE(openMenu(Qt::LeftButton, QPoint(20, 10))->isVisible());
    w.languageMenu().hide();
    // A right click on a caption box is the box's, not the menu's.
    openMenu(Qt::RightButton, w.BoxRect(CSkinDialog::BOX_CLOSE).center());
    EXPECT_FALSE(w.languageMenu().isVisible());
    EXPECT_TRUE(w.isVisible());
}

TEST(LanguageNames, EachLanguageByItsOwnName) {
    EXPECT_EQ(LanguageMenu::ownName("en"), "English");
    EXPECT_EQ(LanguageMenu::ownName("ru"), QString::fromUtf8("Русский"));
}

} // namespace
