#include "listctrl/xcelledit.h"

#include "listctrl/xeditorinstance.h"
#include "listctrl/xeditorkeys.h"

namespace gpsu {

bool XCellEdit::EndOnKey(QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
    const int key = XEditEndingKey(*static_cast<QKeyEvent*>(e));
    if (!key) return false;
    e->accept();
    if (e->type() == QEvent::KeyPress) {
        m_nLastKey = key;
        PostClose();
    }
    // Kept from the window: Enter and Escape would press its default button or close it,
    // Tab would move the focus past the list.
    return true;
}

void XCellEdit::EndWithoutKey() {
    PostClose();
    ReportEnd();
}

void XCellEdit::CloseEdit(QCloseEvent* e) {
    // Giving the focus back reports the end through the focus loss. Without the focus
    // (the window was not active, say) there is none to lose: the end is reported here,
    // or a key-ended edit would be lost.
    ReturnEditorFocus(m_pEditor);
    if (!m_bEndReported) ReportEnd();
    m_bHasWindow = false;
    e->accept();
}

void XCellEdit::PostClose() { PostEditorClose(m_pEditor); }

void XCellEdit::ReportEnd() {
    m_bEndReported = true;
    SignalEnd(m_nLastKey);
}

} // namespace gpsu
