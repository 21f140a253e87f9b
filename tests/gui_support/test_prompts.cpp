/*
 * Plays the user in GUI tests. Each prompt is recorded first, and those that need an answer then
 * take the front one off their queue, or fall back to a default when it is empty. Constructing a
 * TestPrompts makes it the one instance() returns, so it has to stay alive while tests use it.
 */
#include "gui_support/test_prompts.h"

#include <QFileInfo>

namespace gpsu::test {

namespace {
// Not owned; the last object constructed wins, and destroying a TestPrompts resets it to null.
TestPrompts* installed = nullptr;
}

TestPrompts::TestPrompts() { installed = this; }
TestPrompts::~TestPrompts() { installed = nullptr; }

TestPrompts& TestPrompts::instance() { return *installed; }

void TestPrompts::message(QWidget*, const QString& text) { messages << text; }

bool TestPrompts::confirm(QWidget*, const QString& text) {
    questions << text;
    if (confirmAnswers.empty()) return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

ui::StoppableAnswer TestPrompts::confirmStoppable(QWidget*, const QString& text) {
    stoppableQuestions << text;
    if (stoppableAnswers.empty()) return {};
    const ui::StoppableAnswer answer = stoppableAnswers.front();
    stoppableAnswers.pop_front();
    return answer;
}

QString TestPrompts::chooseFolder(QWidget*, const QString& title, const QString&) {
    folderTitles << title;
    if (folderAnswers.empty()) return {};
    QString answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

QString TestPrompts::openFile(QWidget*, const QString& title, const QString& folder, const QString& filter) {
    fileDialogs.push_back({false, title, folder, filter, {}});
    // saveFile draws on this same queue, so a test mixing both kinds must queue answers in the
    // order the dialogs open.
    if (fileAnswers.empty()) return {};
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

QStringList TestPrompts::openFiles(QWidget*, const QString& title, const QString& folder, const QString& filter) {
    // Recorded just as openFile does, but answered from a queue of its own.
    fileDialogs.push_back({false, title, folder, filter, {}});
    if (fileListAnswers.empty()) return {};
    QStringList answer = fileListAnswers.front();
    fileListAnswers.pop_front();
    return answer;
}

QString TestPrompts::saveFile(QWidget*, const QString& title, const QString& suggested, const QString& filter,
                              const QString& defaultSuffix) {
    fileDialogs.push_back({true, title, suggested, filter, defaultSuffix});
    if (fileAnswers.empty()) return {};
    // With default suffix "txt", a queued "track" comes back as "track.txt" and "track.csv"
    // unchanged; an empty answer stays empty, so a Cancel never becomes a file name.
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    // As the real dialog does with a name typed without a suffix.
    if (!answer.isEmpty() && !defaultSuffix.isEmpty() && QFileInfo(answer).suffix().isEmpty())
        answer += '.' + defaultSuffix;
    return answer;
}

} // namespace gpsu::test
