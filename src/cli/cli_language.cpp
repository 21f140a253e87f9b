/*
 * Chooses the language of the program's texts and points translate() at its catalogue. The result
 * of askedLanguage() goes to useLanguage(), which records the language and file only once the
 * catalogue has loaded, so the two getters never report one that failed.
 */
#include "cli/cli_language.h"

#include <memory>
#include <string_view>

#include "util/qm_catalogue.h"
#include "util/translation.h"
#include "util/ui_language.h"

namespace gpsu::cli {

namespace {

// Set once at the start, before any other thread.
std::string askedInUse;
std::filesystem::path catalogueFile;

} // namespace

const std::string& languageInUse() { return askedInUse; }
const std::filesystem::path& catalogueInUse() { return catalogueFile; }

std::string askedLanguage(const Utf8Arguments& arguments) {
    std::string asked;
    for (int i = 1; i < arguments.count(); ++i) {
        const std::string_view argument = arguments.value(i);
        if (argument == "--") break; // what follows is a file name, however it looks
        // Stepping over the value keeps it from being read as an option. A later --lang replaces
        // an earlier one, and one at the very end without a value is ignored.
        if (argument == "--lang" && i + 1 < arguments.count()) asked = arguments.value(++i);
        else if (argument.starts_with("--lang=")) asked = argument.substr(7);
    }
    return asked;
}

std::string useLanguage(const std::string& asked) {
    const std::string language = asked.empty() ? systemLanguage() : asked;
    if (languageCandidates(language).empty()) return {}; // English, or no language at all
    const auto file = findCatalogue(translationFolders(programFolder()), "gps-update", language);
    auto catalogue = file.empty() ? std::nullopt : QmCatalogue::load(file);
    if (!catalogue) {
        // Only a language named with --lang earns a message; a system language without a catalogue
        // falls back silently.
        return asked.empty() ? std::string()
                             : "gps-update-cli: there is no translation into \"" + asked + "\"; texts stay in English";
    }
    askedInUse = asked;
    catalogueFile = file;
    auto shared = std::make_shared<const QmCatalogue>(std::move(*catalogue));
    // The lambda holds its own share of the catalogue, which must outlive this function.
    setTranslationSource([shared](const char* context, const char* source, const char* disambiguation, int n) {
        return shared->find(context, source, disambiguation, n);
    });
    return {};
}

} // namespace gpsu::cli
