#pragma once
// The one object of an in-cell editor class that every list shares.
//
// The object starts without a parent. The list that opens it becomes its parent, so a list
// that goes away takes its editor along and the pointer here clears itself. An object that
// never got a parent is deleted when the application shuts down, at a point where widgets
// may still be deleted (a static's destructor would come too late for that).

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace gpsu {

template <class Editor>
class XEditorInstance {
public:
    static Editor* Get() {
        if (!s_pEditor) {
            if (!s_bShutdownHooked) {
                qAddPostRoutine(&AtShutdown);
                s_bShutdownHooked = true;
            }
            s_pEditor = new Editor; // owned here until a list adopts it as a child
        }
        return s_pEditor;
    }

    // The object, or null; never creates one.
    static Editor* Peek() { return s_pEditor; }

    static void Destroy() { delete s_pEditor.data(); }

private:
    static void AtShutdown() {
        Destroy();
        s_bShutdownHooked = false; // a later application hooks in again
    }

    static inline QPointer<Editor> s_pEditor;
    static inline bool s_bShutdownHooked = false;
};

// Closes an editor's window once the event at hand is done.
inline void PostEditorClose(QWidget* editor) {
    QMetaObject::invokeMethod(
        editor, [editor] { editor->close(); }, Qt::QueuedConnection);
}

// As an editor's window closes, the focus goes back to the list, as it would from a
// window that is destroyed; the loss of it reports the end of a key-ended edit while the
// editor still holds what was typed or chosen.
inline void ReturnEditorFocus(QWidget* editor) {
    if (editor->hasFocus() && editor->parentWidget()) editor->parentWidget()->setFocus(Qt::OtherFocusReason);
}

} // namespace gpsu
