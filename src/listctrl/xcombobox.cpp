#include "listctrl/xcombobox.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QFocusEvent>

#include "listctrl/xeditorkeys.h"

namespace gpsu {

CXComboBox* CXComboBox::GetInstance() { return XEditorInstance<CXComboBox>::Get(); }

void CXComboBox::DestroyInstance() { XEditorInstance<CXComboBox>::Destroy(); }

CXComboBox* CXComboBox::PeekInstance() { return XEditorInstance<CXComboBox>::Peek(); }

CXComboBox::CXComboBox() : XCellEdit(this) {
    hide();
    // However the drop-down closes (a pick, Escape in it, a click beside it), its window
    // hides; the box itself is not always told.
    view()->window()->installEventFilter(this);
    // Keys typed while the drop-down is open go to its view, which keeps Tab for itself.
    view()->installEventFilter(this);
}

bool CXComboBox::Create(const QRect& rect, QWidget* parent) { return OpenOver(rect, parent); }

int CXComboBox::SelectString(int nStartAfter, const QString& text) {
    const int n = count();
    const int start = nStartAfter >= 0 && nStartAfter < n ? nStartAfter : -1;
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        if (itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            setCurrentIndex(i);
            return i;
        }
    }
    return -1;
}

bool CXComboBox::event(QEvent* e) { return EndOnKey(e) || QComboBox::event(e); }

bool CXComboBox::eventFilter(QObject* watched, QEvent* e) {
    // Tab in the open drop-down ends the edit as it does with the drop-down closed,
    // taking the entry the user has moved to.
    if (watched == view() && HasWindow() && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) &&
        XEditEndingKey(*static_cast<QKeyEvent*>(e)) == XEDIT_KEY_TAB) {
        e->accept();
        if (e->type() == QEvent::KeyPress) {
            if (view()->currentIndex().isValid()) setCurrentIndex(view()->currentIndex().row());
            m_nLastKey = XEDIT_KEY_TAB;
            hidePopup();
        }
        return true;
    }
    // The pick that closes the drop-down sets the selection after the drop-down hid.
    if (e->type() == QEvent::Hide && watched == view()->window())
        QMetaObject::invokeMethod(
            this, [this] { OnCloseUp(); }, Qt::QueuedConnection);
    return QComboBox::eventFilter(watched, e);
}

void CXComboBox::OnCloseUp() {
    if (HasWindow()) EndWithoutKey();
}

void CXComboBox::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    // The drop-down borrows the focus while it is open: the edit goes on.
    if (e->reason() != Qt::PopupFocusReason && !view()->window()->isVisible()) EndWithoutKey();
}

void CXComboBox::closeEvent(QCloseEvent* e) { CloseEdit(e); }

void CXComboBox::SignalEnd(int nKey) { emit xcomboboxChange(nKey); }

} // namespace gpsu
