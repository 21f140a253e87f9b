#pragma once
// The settings page's words in the reader's language. The catalogue's labels and the value
// lists' entries are the unit's own tokens: the command line's --set takes and prints
// them, Apply looks them up byte for byte, so they never change. What a person reads in
// the page is made from them here, at the place it is shown.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/option_catalogue.h"

namespace gpsu {

// The label as the page shows it: the leading blanks and number kept ("  7. "), the
// option's name translated.
std::string OptionLabelText(const OptionDef& option);

// The option's name alone, translated ("K Band" for "  7. K Band").
std::string OptionNameText(const OptionDef& option);

// A value token as a person reads it ("600M" is "600 м" in Russian); a token this does
// not know (an empty cell) is shown as it is.
std::string OptionValueText(std::string_view token);

// The list's entries as shown, in stored order: position i is entry i of OptionListEntries.
std::vector<std::string> OptionListTexts(OptionList list);

// The token whose shown text is text, or nothing when none is: the way back from a cell
// that shows the translated words.
std::optional<std::string> OptionTokenOfText(OptionList list, std::string_view text);

} // namespace gpsu
