/*
 * Finds the catalogues there are, reads and keeps the language choice, and switches the
 * application's texts and default locale to a language. install() turns an empty code into the
 * system's language, loads the program's own catalogue and then Qt's, and last gives the core a
 * callback that looks texts up through the same translators. The AppLanguage object owns those
 * translators, so it has to live as long as the translated texts are wanted; its destructor undoes
 * the installation.
 */
#include "app/app_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include "app/settings_file.h"
#include "util/translation.h"
#include "util/ui_language.h"

namespace gpsu::app {

namespace {

std::vector<std::filesystem::path> ourFolders() { return translationFolders(programFolder()); }

} // namespace

QStringList availableLanguages() {
    QStringList codes{QStringLiteral("en")};
    for (const auto& folder : ourFolders()) {
        const QDir dir(QString::fromStdU16String(folder.u16string()));
        for (const QString& file : dir.entryList({QStringLiteral("gps-update_*.qm")}, QDir::Files, QDir::Name)) {
            // The prefix "gps-update_" has 11 characters and ".qm" has 3: "gps-update_ru.qm" has
            // 16, so mid(11, 2) gives "ru".
            const QString code = file.mid(11, file.size() - 11 - 3);
            // A language with a catalogue in two folders is listed once, and "en" stays first.
            if (!codes.contains(code)) codes.append(code);
        }
    }
    return codes;
}

QString askedLanguage(const QStringList& arguments) {
    QString asked;
    // Starts after the program's name. The last --lang wins, "--" ends the search, and a --lang
    // with no value after it is ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--")) break;
        if (argument == QStringLiteral("--lang") && i + 1 < arguments.size())
            asked = arguments[++i];
        else if (argument.startsWith(QStringLiteral("--lang=")))
            asked = argument.mid(7);
    }
    return asked;
}

QString keptLanguage() { return openSettingsFile()->value(QString::fromLatin1(LANGUAGE_KEY)).toString(); }

void keepLanguage(const QString& code) {
    auto settings = openSettingsFile();
    if (code.isEmpty())
        settings->remove(QString::fromLatin1(LANGUAGE_KEY));
    else
        settings->setValue(QString::fromLatin1(LANGUAGE_KEY), code);
    settings->sync();
}

bool AppLanguage::install(const QString& language) { return install(language, ourFolders()); }

bool AppLanguage::install(const QString& language, const std::vector<std::filesystem::path>& folders) {
    const std::string code = (language.isEmpty() ? QString::fromStdString(systemLanguage()) : language).toStdString();
    if (languageCandidates(code).empty()) return true; // English needs nothing
    const std::filesystem::path ours = findCatalogue(folders, "gps-update", code);
    // Nothing has been installed up to here, so a false return leaves texts and locale as they
    // were.
    if (ours.empty()) return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromStdU16String(ours.u16string()))) return false;
    QCoreApplication::installTranslator(translator.get());
    // The application holds just the raw pointer; ownership stays here until the destructor has
    // removed the translator.
    translators_.push_back(std::move(translator));
    // Numbers shown (23 098 rows) in the reader's way too; files never take their numbers
    // from the default locale.
    previousLocale_ = QLocale();
    QLocale::setDefault(QLocale(QString::fromStdString(languageCandidates(code).front())));
    // Qt's own texts: beside the program (the Windows folder), else Qt's translations.
    std::vector<std::filesystem::path> qtFolders = folders;
    qtFolders.push_back(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdU16String());
    const std::filesystem::path qt = findCatalogue(qtFolders, "qtbase", code);
    auto qtTranslator = std::make_unique<QTranslator>();
    if (!qt.empty() && qtTranslator->load(QString::fromStdU16String(qt.u16string()))) {
        QCoreApplication::installTranslator(qtTranslator.get());
        translators_.push_back(std::move(qtTranslator));
    }
    setTranslationSource([](const char* context, const char* source, const char* disambiguation,
                            int n) -> std::optional<std::string> {
        // Qt answers the source itself when it has no translation (with %n filled in).
        const QString text = QCoreApplication::translate(context, source, disambiguation, n);
        // With n below zero, a text equal to its source counts as untranslated and gives nullopt.
        // With a count, the text is returned as it is, since %n is already filled in.
        if (n < 0 && text == QString::fromUtf8(source)) return std::nullopt;
        return text.toStdString();
    });
    return true;
}

AppLanguage::~AppLanguage() {
    if (previousLocale_) QLocale::setDefault(*previousLocale_);
    setTranslationSource({});
    for (auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
}

} // namespace gpsu::app
