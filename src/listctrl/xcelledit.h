#pragma once
// What the in-cell editors share beside their Qt widget: the state of one edit and the
// steps that open it over a cell, end it on a key, and close it. Each editor passes itself
// in and turns the end of an edit into its own signal.

#include <QCloseEvent>
#include <QRect>
#include <QWidget>

namespace gpsu {

class XCellEdit {
public:
    // From Create until the editor closes.
    bool HasWindow() const { return m_bHasWindow; }
    // The key that ended the edit, 0 until one did.
    int LastKey() const { return m_nLastKey; }

protected:
    explicit XCellEdit(QWidget* editor) : m_pEditor(editor) {}
    virtual ~XCellEdit() = default;
    XCellEdit(const XCellEdit&) = delete;
    XCellEdit& operator=(const XCellEdit&) = delete;

    // Shows the editor at rect (in parent's coordinates); prepare runs once the editor is
    // parent's child, before it takes its place. false when it already has a window or
    // parent is null.
    template <class Prepare>
    bool OpenOver(const QRect& rect, QWidget* parent, Prepare prepare) {
        if (!parent || m_bHasWindow) return false;
        m_pEditor->setParent(parent);
        prepare();
        m_pEditor->setGeometry(rect);
        m_bHasWindow = true;
        m_bEndReported = false;
        m_pEditor->show();
        return true;
    }
    bool OpenOver(const QRect& rect, QWidget* parent) {
        return OpenOver(rect, parent, [] {});
    }

    // Takes a key that ends the edit (XEditEndingKey) from the window and closes the
    // editor on its press: true when e was such a key, for event() to return.
    bool EndOnKey(QEvent* e);
    // The edit ends without a key: the focus went, or a pick closed the drop-down.
    void EndWithoutKey();
    // closeEvent: reports the end unless it was, and gives the window up.
    void CloseEdit(QCloseEvent* e);

    // Closes the editor once the event at hand is done, as a queued close request.
    void PostClose();
    void ReportEnd();
    // The editor's own signal of the end of an edit, with the key that ended it.
    virtual void SignalEnd(int nKey) = 0;

    int m_nLastKey = 0;

private:
    QWidget* m_pEditor;
    bool m_bEndReported = false; // since the window was made
    bool m_bHasWindow = false;
};

} // namespace gpsu
