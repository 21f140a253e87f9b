/*
 * Each opening rebuilds the menu from the kept choice and the available languages, and every entry
 * carries its code to choose. An empty code means the system's language throughout. choose stores
 * the code, then shows a note whose wording restartNote looks up in the language just picked.
 */
#include "app/language_menu.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "app/app_language.h"
#include "ui/ui_prompts.h"
#include "util/ui_language.h"

namespace gpsu::app {

namespace {

constexpr const char* RESTART_NOTE =
    QT_TRANSLATE_NOOP("LanguageMenu", "The new language takes effect when gps-update is started again.");

// The note in the language just chosen (the system's for none), read from its catalogue;
// in the window's language when there is none.
QString restartNote(const QString& code) {
    const std::string language = code.isEmpty() ? systemLanguage() : code.toStdString();
    if (languageCandidates(language).empty()) return QString::fromLatin1(RESTART_NOTE); // English
    const std::filesystem::path file = findCatalogue(translationFolders(programFolder()), "gps-update", language);
    // Never installed on the application, so loading it leaves the running window's texts alone;
    // it lives just long enough to look up this one string.
    QTranslator chosen;
    if (!file.empty() && chosen.load(QString::fromStdU16String(file.u16string()))) {
        const QString text = chosen.translate("LanguageMenu", RESTART_NOTE);
        if (!text.isEmpty()) return text;
    }
    return QCoreApplication::translate("LanguageMenu", RESTART_NOTE);
}

} // namespace

LanguageMenu::LanguageMenu(QWidget* window) : QMenu(window), window_(window) {
    setObjectName(QStringLiteral("languageMenu"));
}

QString LanguageMenu::ownName(const QString& code) {
    // English by its plain name rather than its American one.
    if (code == QStringLiteral("en")) return QStringLiteral("English");
    const QString name = QLocale(code).nativeLanguageName();
    // A code without a native name is listed as itself, so no entry is blank.
    if (name.isEmpty()) return code;
    return name.left(1).toUpper() + name.mid(1);
}

void LanguageMenu::popUpAt(const QPoint& global) {
    clear();
    addSection(QCoreApplication::translate("LanguageMenu", "Language"));
    const QString kept = keptLanguage();
    const auto add = [&](const QString& text, const QString& code) {
        QAction* action = addAction(text);
        action->setCheckable(true);
        // An empty kept code ticks "System language"; a kept code that is no longer available
        // ticks nothing.
        action->setChecked(code == kept);
        action->setActionGroup(&group_);
        // The code is captured by value because the pick comes after popUpAt has returned.
        connect(action, &QAction::triggered, this, [this, code] { choose(code); });
    };
    add(QCoreApplication::translate("LanguageMenu", "System language"), QString());
    for (const QString& code : availableLanguages()) add(ownName(code), code);
    popup(global);
}

void LanguageMenu::choose(const QString& code) {
    keepLanguage(code);
    ui::prompts().message(window_, restartNote(code));
}

} // namespace gpsu::app
