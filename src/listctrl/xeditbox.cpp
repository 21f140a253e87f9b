#include "listctrl/xeditbox.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <limits>

#include "listctrl/xeditorkeys.h"

namespace gpsu {

namespace {

// The window style bits that change how the field looks or behaves. The scrolling bits
// of the default style need nothing: the field scrolls its text anyway.
constexpr std::uint32_t WS_BORDER = 0x00800000;
constexpr std::uint32_t ES_CENTER = 0x0001;
constexpr std::uint32_t ES_RIGHT = 0x0002;
constexpr std::uint32_t ES_PASSWORD = 0x0020;
constexpr std::uint32_t ES_READONLY = 0x0800;

} // namespace

CXEditBox* CXEditBox::GetInstance() { return XEditorInstance<CXEditBox>::Get(); }

void CXEditBox::DestroyInstance() { XEditorInstance<CXEditBox>::Destroy(); }

CXEditBox* CXEditBox::PeekInstance() { return XEditorInstance<CXEditBox>::Peek(); }

CXEditBox::CXEditBox() {
    hide();
    // A cell's text may be of any length.
    setMaxLength(std::numeric_limits<int>::max());
}

bool CXEditBox::Create(std::uint32_t dwStyle, const QRect& rect, QWidget* parent) {
    if (!parent || m_bHasWindow) return false;
    setParent(parent);
    ApplyStyle(dwStyle);
    setGeometry(rect);
    m_bHasWindow = true;
    m_bEndReported = false;
    show();
    return true;
}

void CXEditBox::ApplyStyle(std::uint32_t dwStyle) {
    setFrame((dwStyle & WS_BORDER) != 0);
    Qt::Alignment align = Qt::AlignLeft;
    if (dwStyle & ES_CENTER) align = Qt::AlignHCenter;
    else if (dwStyle & ES_RIGHT) align = Qt::AlignRight;
    setAlignment(align | Qt::AlignVCenter);
    setEchoMode((dwStyle & ES_PASSWORD) ? Password : Normal);
    setReadOnly((dwStyle & ES_READONLY) != 0);
}

bool CXEditBox::event(QEvent* e) {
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
    return QLineEdit::event(e);
}

void CXEditBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A context menu borrows the focus without ending the edit.
    if (e->reason() == Qt::PopupFocusReason) return;
    PostClose();
    ReportEnd();
}

void CXEditBox::PostClose() { PostEditorClose(this); }

void CXEditBox::closeEvent(QCloseEvent* e) {
    // Giving the focus back reports the end through the focus loss. Without the focus
    // (the window was not active, say) there is none to lose: the end is reported here,
    // or a key-ended edit would be lost.
    ReturnEditorFocus(this);
    if (!m_bEndReported) ReportEnd();
    m_bHasWindow = false;
    e->accept();
}

void CXEditBox::ReportEnd() {
    m_bEndReported = true;
    emit xeditboxChange(m_nLastKey);
}

} // namespace gpsu
