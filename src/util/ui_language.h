#pragma once
// Which language the programs speak, and where its translations are: the language asked
// for with --lang or kept in the settings, else the system's; its catalogue
// ("gps-update_<language>.qm") in the programs' own folder first, then where the
// installation puts it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gpsu {

// The user's language as the system tells it ("ru_RU.UTF-8", "ru-RU", "ru"), or empty.
// POSIX systems: LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG, as gettext reads
// them; Windows: the user's display language.
std::string systemLanguage();

// The folder of the running program, or empty when the system does not say.
std::filesystem::path programFolder();

// The names a language's catalogue may have, most particular first: "ru_RU.UTF-8@x" and
// "ru-RU" both give {"ru_RU", "ru"}. Nothing for English and the C locale, which need no
// catalogue, nor for text that names no language.
std::vector<std::string> languageCandidates(std::string_view language);

// The folders searched for catalogues, in order, for a program in folder.
std::vector<std::filesystem::path> translationFolders(const std::filesystem::path& folder);

// The first catalogue of base ("gps-update") for language in folders, or empty.
std::filesystem::path findCatalogue(const std::vector<std::filesystem::path>& folders, std::string_view base,
                                    std::string_view language);

} // namespace gpsu
