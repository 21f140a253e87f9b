#pragma once
// The list the editing tests work on, in a window beside a field that can take the focus
// away, with helpers to click, type and find the open editors.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "gui_support/test_prompts.h"
#include "listctrl/xcombobox.h"
#include "listctrl/xeditbox.h"
#include "listctrl/xlistctrl.h"

namespace gpsu::test {

// The settings page's colour for values.
constexpr Rgb PAGE_TEXT = rgb(242, 149, 48);

// A list of every kind of row, in a window beside a field that can take the focus away:
//   0 "Unit"   combo "100M" of 50M, 1000M, 100M
//   1 "Limit"  combo "0km/h" of 0km/h, 10km/h, 20km/h
//   2 "None"   combo without choices
//   3 "Name"   edit "Alpha"        | edit "Beta"
//   4 "Plain"  (plain cells)
//   5          (no records)
//   6 "File"   (plain)             | file button "..."
//   7 "Last"   edit "Omega"        | (plain)
class ListEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestPrompts::instance().clear();
        window = std::make_unique<QWidget>();
        window->resize(480, 360);
        list = new CXListCtrl(window.get());
        list->setGeometry(10, 10, 422, 262);
        other = new QLineEdit(window.get());
        other->setGeometry(10, 300, 200, 24);
        for (const char* heading : {"Option", "Value", "Note"}) list->InsertColumn(list->GetColumnCount(), heading);
        list->SetListFont();
        list->SetColumnWidth(0, 100);
        list->SetColumnWidth(1, 160);
        list->SetColumnWidth(2, 140);

        AddCombo("Unit", "100M", {"50M", "1000M", "100M"});
        AddCombo("Limit", "0km/h", {"0km/h", "10km/h", "20km/h"});
        AddCombo("None", "-", {});
        const int name = AddRow("Name");
        AddEdit(name, 1, "Alpha");
        AddEdit(name, 2, "Beta");
        AddRow("Plain");
        list->InsertItem(list->GetItemCount(), "");
        const int file = AddRow("File");
        list->SetFileButtonCell(file, 2);
        list->SetCellText(file, 2, "...");
        AddEdit(AddRow("Last"), 1, "Omega");

        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override { TestPrompts::instance().clear(); }

    int AddRow(const char* option) {
        return list->InsertRow(list->GetItemCount(), option, list->m_crText, list->m_crBackground);
    }
    void AddCombo(const char* option, const char* value, const QStringList& choices) {
        const int row = AddRow(option);
        list->SetComboCell(row, 1, &choices);
        list->SetCellText(row, 1, value, PAGE_TEXT);
    }
    void AddEdit(int row, int column, const char* text) {
        list->SetEditCell(row, column);
        list->SetCellText(row, column, text);
    }

    QRect Cell(int row, int column) {
        QRect rect;
        EXPECT_TRUE(list->GetCellRect(row, column, rect));
        return rect;
    }
    void Click(int row, int column) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, Cell(row, column).center());
    }
    void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // The darkest pixel of the area: a text's own colour where a glyph covers whole pixels.
    static QColor Ink(const QImage& image, const QRect& area) {
        QColor darkest = Qt::white;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y).lightness() < darkest.lightness()) darkest = image.pixelColor(x, y);
        return darkest;
    }
    // Runs the queued closes, notices and Tab moves.
    static void Settle() {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }

    // The shared editors while they are open, else null.
    static CXComboBox* OpenCombo() {
        CXComboBox* box = CXComboBox::PeekInstance();
        return box && box->HasWindow() && box->isVisible() ? box : nullptr;
    }
    static CXEditBox* OpenEdit() {
        CXEditBox* box = CXEditBox::PeekInstance();
        return box && box->HasWindow() && box->isVisible() ? box : nullptr;
    }

    std::unique_ptr<QWidget> window;
    CXListCtrl* list = nullptr; // owned by the window
    QLineEdit* other = nullptr;
};

} // namespace gpsu::test
