#pragma once
// The one seam through which the window asks the user something: message boxes and file
// dialogs. The program uses the real dialogs; tests install their own Prompts that
// answer at once and remember what was shown.

#include <QString>
#include <QStringList>

class QWidget;

namespace gpsu::ui {

// The answer to a question that the user may ask never to see again.
struct StoppableAnswer {
    bool yes = false;
    bool dontAskAgain = false; // the box "Don't ask again" was ticked
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // A message box with a single OK button, title "GPS Update".
    virtual void message(QWidget* parent, const QString& text) = 0;
    // A question with Yes and No buttons, title "GPS Update"; true for Yes. No is the
    // default, so a stray Enter answers it.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    // A question with Yes and No buttons and a "Don't ask again" box under them, title
    // "GPS Update". Yes is the default: what it offers is the safe course.
    virtual StoppableAnswer confirmStoppable(QWidget* parent, const QString& text) = 0;
    // A file to open; empty when the user cancels.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) = 0;
    // Files to open, one or more; empty when the user cancels.
    virtual QStringList openFiles(QWidget* parent, const QString& title, const QString& folder,
                                  const QString& filter) = 0;
    // A file to save to; empty when the user cancels. A name typed without a suffix gets
    // defaultSuffix (without its dot; empty: none), and replacing a file is confirmed.
    virtual QString saveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                             const QString& defaultSuffix) = 0;
    // A folder, existing or made in the dialog; empty when the user cancels.
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) = 0;
};

// The Prompts in use; the real dialogs unless a test installed others.
Prompts& prompts();
// Installs p (not owned) for the rest of the run, or the real dialogs again with null.
void setPrompts(Prompts* p);

} // namespace gpsu::ui
