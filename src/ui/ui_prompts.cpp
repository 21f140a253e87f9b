/*
 * Asks the user through Qt's modal dialogs, behind an interface that can be swapped. Callers go
 * through prompts(), which follows one pointer; it starts at the built-in dialogs and setPrompts
 * moves it. Each call blocks in the dialog's own event loop until the user answers, so the answer
 * is simply the return value and nothing is kept between calls.
 */
#include "ui/ui_prompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace gpsu::ui {

namespace {

class DialogPrompts final : public Prompts {
public:
    void message(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("GPS Update"), text, QMessageBox::Ok, parent);
        box.exec();
    }
    bool confirm(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Question, QStringLiteral("GPS Update"), text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.setDefaultButton(QMessageBox::No);
        // Closing the box or pressing Escape counts as No, the box's only rejecting button.
        return box.exec() == QMessageBox::Yes;
    }
    StoppableAnswer confirmStoppable(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Question, QStringLiteral("GPS Update"), text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.setDefaultButton(QMessageBox::Yes);
        // Owned by the box.
        box.setCheckBox(new QCheckBox(QCoreApplication::translate("Prompts", "Don't ask again")));
        // The tick is read after exec returns, while the box still lives, and is reported with a
        // No as well as a Yes.
        const bool yes = box.exec() == QMessageBox::Yes;
        return {yes, box.checkBox()->isChecked()};
    }
    QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    }
    QStringList openFiles(QWidget* parent, const QString& title, const QString& folder,
                          const QString& filter) override {
        return QFileDialog::getOpenFileNames(parent, title, folder, filter);
    }
    QString saveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                     const QString& defaultSuffix) override {
        // Built by hand because the static getSaveFileName takes no default suffix. AcceptSave
        // brings the question before a file is replaced; AnyFile allows a name that does not exist
        // yet.
        QFileDialog dialog(parent, title, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().constFirst();
    }
    QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) override {
        return QFileDialog::getExistingDirectory(parent, title, folder);
    }
};

DialogPrompts dialogs;
Prompts* current = &dialogs;

} // namespace

Prompts& prompts() { return *current; }

// Null falls back to the built-in object, so current is never null and prompts() can dereference
// it unchecked. An installed p must outlive its use here.
void setPrompts(Prompts* p) { current = p ? p : &dialogs; }

} // namespace gpsu::ui
