#pragma once
// Prompts for tests: every message is recorded instead of shown, and file and folder
// dialogs take their answers from a queue the test fills (an empty answer is a Cancel).

#include <QStringList>
#include <deque>

#include "ui/ui_prompts.h"

namespace gpsu::test {

class TestPrompts final : public ui::Prompts {
public:
    // The installed instance (set by the GUI test main).
    static TestPrompts& instance();

    void message(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    ui::StoppableAnswer confirmStoppable(QWidget* parent, const QString& text) override;
    QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override;
    QStringList openFiles(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                     const QString& defaultSuffix) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) override;

    struct FileDialog {
        bool save = false;
        QString title, folderOrSuggested, filter, defaultSuffix;
    };

    QStringList messages;            // every message shown, in order
    std::deque<QString> fileAnswers; // answers for the next file dialogs
    // Answers for the next dialogs that choose several files (an empty list is a Cancel).
    std::deque<QStringList> fileListAnswers;
    QStringList questions;               // every question asked, in order
    std::deque<bool> confirmAnswers;     // answers for the next questions (none left: No)
    std::vector<FileDialog> fileDialogs; // every file dialog asked for, in order
    // Questions with a "Don't ask again" box, in order, and their answers (none left: No,
    // the box not ticked).
    QStringList stoppableQuestions;
    std::deque<ui::StoppableAnswer> stoppableAnswers;
    QStringList folderTitles;          // every folder dialog's title, in order
    std::deque<QString> folderAnswers; // answers for the next folder dialogs

    void clear() {
        messages.clear();
        fileAnswers.clear();
        fileListAnswers.clear();
        fileDialogs.clear();
        questions.clear();
        confirmAnswers.clear();
        stoppableQuestions.clear();
        stoppableAnswers.clear();
        folderTitles.clear();
        folderAnswers.clear();
    }

    TestPrompts();
    ~TestPrompts() override;
};

} // namespace gpsu::test
