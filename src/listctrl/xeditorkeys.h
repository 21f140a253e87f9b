#pragma once
// The keys that end an in-cell edit, as the codes the editors report to the list: the
// list moves on to the next editable cell after a Tab and treats the others alike.

#include <QKeyEvent>

namespace gpsu {

inline constexpr int XEDIT_KEY_NONE = 0; // ended by a pick or a focus loss
inline constexpr int XEDIT_KEY_TAB = 9;
inline constexpr int XEDIT_KEY_RETURN = 13;
inline constexpr int XEDIT_KEY_ESCAPE = 27;

// The code of a key that ends an edit, XEDIT_KEY_NONE for any other key. Shift+Tab is a
// Tab too: the edit moves forwards either way.
inline int XEditEndingKey(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return XEDIT_KEY_RETURN;
    case Qt::Key_Escape: return XEDIT_KEY_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return XEDIT_KEY_TAB;
    default: return XEDIT_KEY_NONE;
    }
}

} // namespace gpsu
