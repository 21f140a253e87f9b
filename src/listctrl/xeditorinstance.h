#pragma once
// The one object of an in-cell editor class that every list shares.
//
// The object starts without a parent. The list that opens it becomes its parent, so a list
// that goes away takes its editor along and the pointer here clears itself. An object that
// never got a parent is deleted when the application shuts down, at a point where widgets
// may still be deleted (a static's destructor would come too late for that).

#include <QCoreApplication>
#include <QPointer>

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
            s_pEditor = new Editor;   // owned here until a list adopts it as a child
        }
        return s_pEditor;
    }

    // The object, or null; never creates one.
    static Editor* Peek() { return s_pEditor; }

    static void Destroy() { delete s_pEditor.data(); }

private:
    static void AtShutdown() {
        Destroy();
        s_bShutdownHooked = false;   // a later application hooks in again
    }

    static inline QPointer<Editor> s_pEditor;
    static inline bool s_bShutdownHooked = false;
};

} // namespace gpsu
