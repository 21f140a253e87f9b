#pragma once
// The language the window speaks: --lang, else the one chosen in the window (kept in the
// settings file as "ui/language"), else the system's. Its translators are installed before
// the first text is made: ours, found as the command line finds it, and Qt's own for its
// dialogs (file dialogs, Yes/No), beside the program or where Qt keeps them. The core's texts
// then go through Qt's translators too, so the window speaks one language throughout.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace gpsu::app {

// The settings file's key for the language chosen in the window; empty: the system's.
inline constexpr const char* LANGUAGE_KEY = "ui/language";

// The languages the window offers, as codes ("en", "ru"), English first; the ones with a
// catalogue beside the program or where it is installed.
QStringList availableLanguages();

// The language asked for with --lang (or --lang=CODE) in arguments, or empty.
QString askedLanguage(const QStringList& arguments);

// The language chosen in the window and kept in the settings file, or empty.
QString keptLanguage();
void keepLanguage(const QString& code);

class AppLanguage {
public:
    // Installs the translators of language (the system's when empty) into the application,
    // and routes the core's texts through them. False when a language other than English
    // has no catalogue: the texts then stay in English.
    bool install(const QString& language);
    // The same with the catalogues looked for in folders (the tests' build folder).
    bool install(const QString& language, const std::vector<std::filesystem::path>& folders);
    ~AppLanguage();

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
    std::optional<QLocale> previousLocale_; // the default before ours, put back on destruction
};

} // namespace gpsu::app
