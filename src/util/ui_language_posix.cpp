// The user's language and the program's folder on POSIX systems.
#include "util/ui_language.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace gpsu {

std::string systemLanguage() {
    auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    // As gettext: LC_ALL over LC_MESSAGES over LANG, and LANGUAGE's list above them all
    // unless the locale is C, which means untranslated.
    std::string locale = variable("LC_ALL");
    if (locale.empty()) locale = variable("LC_MESSAGES");
    if (locale.empty()) locale = variable("LANG");
    if (locale == "C" || locale == "POSIX") return locale;
    const std::string list = variable("LANGUAGE");
    const std::string first = list.substr(0, list.find(':'));
    return first.empty() ? locale : first;
}

std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

} // namespace gpsu
