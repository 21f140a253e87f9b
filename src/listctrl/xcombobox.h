#pragma once
// The drop-down list a list lays over a combo cell. It ends its own edit: Enter, Escape,
// Tab, the drop-down closing (a pick or a dismissal) or the focus moving away close it,
// and it tells the list through xcomboboxChange with the last key that ended it
// (XEDIT_KEY_*, 0 when none did). The list reads the selection while it handles that
// signal; the box goes away afterwards. A drop-down close is followed by the focus loss
// of the closing box, so the list hears of one edit twice and takes only the first.
//
// One object per process, shared by every list: GetInstance() creates it without a
// window, Create() gives it one over a cell of its parent.

#include <QComboBox>

#include "listctrl/xcelledit.h"
#include "listctrl/xeditorinstance.h"

namespace gpsu {

class CXComboBox : public QComboBox, public XCellEdit {
    Q_OBJECT

public:
    static CXComboBox* GetInstance();
    // Deletes the object and its window, if any.
    static void DestroyInstance();
    // The object, or null; never creates one.
    static CXComboBox* PeekInstance();

    // Shows the box at rect (in parent's coordinates), closed. false when it already has
    // a window or parent is null.
    bool Create(const QRect& rect, QWidget* parent);

    // Selects the first entry that starts with text, ignoring case, searching from the
    // entry after nStartAfter to the end and then from the top back to nStartAfter
    // itself (-1: the whole list from the top). The entry's index, -1 when none matches
    // (the selection stays).
    int SelectString(int nStartAfter, const QString& text);

signals:
    void xcomboboxChange(int nKey);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class XEditorInstance<CXComboBox>;
    CXComboBox();

    void OnCloseUp();
    void SignalEnd(int nKey) override;
};

} // namespace gpsu
