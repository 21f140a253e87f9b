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

#include "listctrl/xeditorinstance.h"

namespace gpsu {

class CXEditBox : public QLineEdit {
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
    // From Create until the field closes.
    bool HasWindow() const { return m_bHasWindow; }
    // The key that ended the edit, 0 until one did.
    int LastKey() const { return m_nLastKey; }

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
    // Closes the field once the event at hand is done, as a queued close request.
    void PostClose();

    int m_nLastKey = 0;
    bool m_bEndReported = false; // since the window was made
    void ReportEnd();
    bool m_bHasWindow = false;
};

} // namespace gpsu
