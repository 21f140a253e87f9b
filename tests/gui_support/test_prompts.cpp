#include "gui_support/test_prompts.h"

namespace gpsu::test {

namespace {
TestPrompts* installed = nullptr;
}

TestPrompts::TestPrompts() { installed = this; }
TestPrompts::~TestPrompts() { installed = nullptr; }

TestPrompts& TestPrompts::instance() { return *installed; }

void TestPrompts::message(QWidget*, const QString& text) { messages << text; }

QString TestPrompts::openFile(QWidget*, const QString& title, const QString& folder, const QString& filter) {
    fileDialogs.push_back({false, title, folder, filter});
    if (fileAnswers.empty()) return {};
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

QString TestPrompts::saveFile(QWidget*, const QString& title, const QString& suggested, const QString& filter) {
    fileDialogs.push_back({true, title, suggested, filter});
    if (fileAnswers.empty()) return {};
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

} // namespace gpsu::test
