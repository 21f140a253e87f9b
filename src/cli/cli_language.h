#pragma once
// The language gps-update-cli speaks to people, chosen before it says anything: --lang
// CODE (or --lang=CODE) before the arguments end, else the system's. Its catalogue is read
// from beside the program or where the installation keeps it.

#include <filesystem>
#include <string>

#include "cli/arguments.h"

namespace gpsu::cli {

// The language asked for with --lang, or empty.
std::string askedLanguage(const Utf8Arguments& arguments);

// Loads the catalogue of language (the system's when empty) and has translate() use it.
// A message for people when a language asked for has no catalogue, otherwise empty.
std::string useLanguage(const std::string& asked);

// What useLanguage found, for the map drawing program, which speaks the same language:
// the language asked for whose catalogue was loaded (empty when none was asked for, or
// it had none), and the catalogue in use (empty for English), for Qt's translator.
const std::string& languageInUse();
const std::filesystem::path& catalogueInUse();

} // namespace gpsu::cli
