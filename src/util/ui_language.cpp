#include "util/ui_language.h"

#include <cctype>
#include <system_error>

namespace gpsu {

namespace fs = std::filesystem;

std::vector<std::string> languageCandidates(std::string_view language) {
    // "ru_RU.UTF-8@euro": the codeset and the modifier say nothing of the language.
    language = language.substr(0, language.find_first_of(".@"));
    std::string code;
    for (const char c : language) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            code += code.find('_') == std::string::npos ? char(std::tolower(static_cast<unsigned char>(c)))
                                                        : char(std::toupper(static_cast<unsigned char>(c)));
        else if ((c == '_' || c == '-') && !code.empty() && code.find('_') == std::string::npos) code += '_';
        else return {}; // no language code: a path, a number, something else
    }
    const std::string primary = code.substr(0, code.find('_'));
    // Language codes have two or three letters: "C" and "POSIX" are the untranslated locale.
    if (primary.size() < 2 || primary.size() > 3 || primary == "en") return {};
    std::vector<std::string> names;
    if (code != primary && code.back() != '_') names.push_back(code);
    names.push_back(primary);
    return names;
}

std::vector<fs::path> translationFolders(const fs::path& folder) {
    if (folder.empty()) return {};
    return {folder / "translations", folder.parent_path() / "share" / "gps-update" / "translations"};
}

fs::path findCatalogue(const std::vector<fs::path>& folders, std::string_view base, std::string_view language) {
    for (const std::string& name : languageCandidates(language)) {
        for (const fs::path& folder : folders) {
            const fs::path file = folder / (std::string(base) + "_" + name + ".qm");
            std::error_code error;
            if (fs::is_regular_file(file, error)) return file;
        }
    }
    return {};
}

} // namespace gpsu
