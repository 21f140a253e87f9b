#pragma once
// The text field a list lays over an edit cell. It ends its own edit: Enter, Escape, Tab
// or the focus moving away close it, and it tells the list through xeditboxChange with
// the key that ended it (XEDIT_KEY_*, 0 for a focus loss). The list reads the text while
// it handles that signal; the field goes away afterwards.
//
// One object per process, shared by every list: GetInstance() creates it without a
// window, Create() gives it one over a cell of its parent.

#include <QLineEdit>
#include <cstdint>

#include "listctrl/xcelledit.h"
#include "listctrl/xeditorinstance.h"

namespace gpsu {

class CXEditBox : public QLineEdit, public XCellEdit {
    Q_OBJECT

public:
    static CXEditBox* GetInstance();
    // Deletes the object and its window, if any.
    static void DestroyInstance();
    // The object, or null; never creates one.
    static CXEditBox* PeekInstance();

    // Shows the field at rect (in parent's coordinates) with the look dwStyle asks for
    // (XLISTCELL::dwEditStyle). false when it already has a window or parent is null.
    bool Create(std::uint32_t dwStyle, const QRect& rect, QWidget* parent);

signals:
    void xeditboxChange(int nKey);

protected:
    bool event(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class XEditorInstance<CXEditBox>;
    CXEditBox();

    void ApplyStyle(std::uint32_t dwStyle);
    void SignalEnd(int nKey) override;
};

} // namespace gpsu
