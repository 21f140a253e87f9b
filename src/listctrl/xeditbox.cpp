#include "listctrl/xeditbox.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <limits>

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

CXEditBox::CXEditBox() : XCellEdit(this) {
    hide();
    // A cell's text may be of any length.
    setMaxLength(std::numeric_limits<int>::max());
}

bool CXEditBox::Create(std::uint32_t dwStyle, const QRect& rect, QWidget* parent) {
    return OpenOver(rect, parent, [this, dwStyle] { ApplyStyle(dwStyle); });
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

bool CXEditBox::event(QEvent* e) { return EndOnKey(e) || QLineEdit::event(e); }

void CXEditBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A context menu borrows the focus without ending the edit.
    if (e->reason() != Qt::PopupFocusReason) EndWithoutKey();
}

void CXEditBox::closeEvent(QCloseEvent* e) { CloseEdit(e); }

void CXEditBox::SignalEnd(int nKey) { emit xeditboxChange(nKey); }

} // namespace gpsu
