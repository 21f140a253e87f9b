#include "listctrl/xcombobox.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QFocusEvent>

#include "listctrl/xeditorkeys.h"

namespace gpsu {

CXComboBox* CXComboBox::GetInstance() { return XEditorInstance<CXComboBox>::Get(); }

void CXComboBox::DestroyInstance() { XEditorInstance<CXComboBox>::Destroy(); }

CXComboBox* CXComboBox::PeekInstance() { return XEditorInstance<CXComboBox>::Peek(); }

CXComboBox::CXComboBox() {
    hide();
    // However the drop-down closes (a pick, Escape in it, a click beside it), its window
    // hides; the box itself is not always told.
    view()->window()->installEventFilter(this);
    // Keys typed while the drop-down is open go to its view, which keeps Tab for itself.
    view()->installEventFilter(this);
}

bool CXComboBox::Create(const QRect& rect, QWidget* parent) {
    if (!parent || m_bHasWindow) return false;
    setParent(parent);
    setGeometry(rect);
    m_bHasWindow = true;
    m_bEndReported = false;
    show();
    return true;
}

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

bool CXComboBox::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
        if (const int key = XEditEndingKey(*static_cast<QKeyEvent*>(e))) {
            e->accept();
            if (e->type() == QEvent::KeyPress) {
                m_nLastKey = key;
                PostClose();
            }
            // Kept from the window: Enter and Escape would press its default button or
            // close it, Tab would move the focus past the list.
            return true;
        }
    }
    return QComboBox::event(e);
}

bool CXComboBox::eventFilter(QObject* watched, QEvent* e) {
    // Tab in the open drop-down ends the edit as it does with the drop-down closed,
    // taking the entry the user has moved to.
    if (watched == view() && m_bHasWindow && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) &&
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
    if (!m_bHasWindow) return;
    PostClose();
    ReportEnd();
}

void CXComboBox::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    // The drop-down borrows the focus while it is open: the edit goes on.
    if (e->reason() == Qt::PopupFocusReason || view()->window()->isVisible()) return;
    PostClose();
    ReportEnd();
}

void CXComboBox::PostClose() { PostEditorClose(this); }

void CXComboBox::closeEvent(QCloseEvent* e) {
    // Giving the focus back reports the end through the focus loss. Without the focus
    // (the window was not active, say) there is none to lose: the end is reported here,
    // or a key-ended edit would be lost.
    ReturnEditorFocus(this);
    if (!m_bEndReported) ReportEnd();
    m_bHasWindow = false;
    e->accept();
}

void CXComboBox::ReportEnd() {
    m_bEndReported = true;
    emit xcomboboxChange(m_nLastKey);
}

} // namespace gpsu
