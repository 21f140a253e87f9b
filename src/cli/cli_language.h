#pragma once
// The language gps-update-cli speaks to people, chosen before it says anything: --lang
// CODE (or --lang=CODE) before the arguments end, else the system's. Its catalogue is read
// from beside the program or where the installation keeps it.

#include <string>

#include "cli/arguments.h"

namespace gpsu::cli {

// The language asked for with --lang, or empty.
std::string askedLanguage(const Utf8Arguments& arguments);

// Loads the catalogue of language (the system's when empty) and has translate() use it.
// A message for people when a language asked for has no catalogue, otherwise empty.
std::string useLanguage(const std::string& asked);

} // namespace gpsu::cli
