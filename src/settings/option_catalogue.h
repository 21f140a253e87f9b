#pragma once
// The options of each model, as the settings page lists them: one row per option, the
// label in the first column and a drop-down of the option's values in the second. The
// window turns these rows into list rows; Apply turns the chosen values back into the
// numbers the unit stores.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/option_values.h"

namespace gpsu {

struct OptionDef {
    const char* label;        // exactly as listed, leading blanks included
    OptionList list;          // the values it offers
    const char* defaultValue; // what Default puts into the "Value" cell
    int blockByte;            // where its stored value goes in the settings block
};

// The options of a model in row order: 20 for model 1, 22 for model 2, none for any other
// number (a model that has not been read has no page to show).
std::span<const OptionDef> OptionCatalogue(int nModel);

// One row of the settings list: the window inserts it in order with the label, makes
// column 1 a combo cell of choices and leaves its text empty until Default sets
// defaultValue.
struct OptionRow {
    std::string label;
    std::vector<std::string> choices;
    std::string defaultValue;
};

// The rows for the model, from scratch: the caller deletes all earlier rows first, so a
// second opening of the page does not add to the first.
std::vector<OptionRow> FillOptionList(int nModel);

// What Default sets, row by row.
std::vector<std::string> DefaultOptionValues(int nModel);

// Position of the first choice equal to text byte for byte ("100M" is not "1000M", case
// counts); -1 when none is, or when there are no choices.
int GetOptionIndex(std::span<const std::string> choices, std::string_view text);

// The byte a row's position is stored as: -1 (not one of the choices) becomes 0xFF, and
// model 1's Alert Mode stores "Silent" (2) as 4, so that both models number their alert
// modes alike (0 Highway, 1 Expert/City1, 2 City2, 3 City3, 4 Silent/Smart mode).
std::uint8_t StoredOptionValue(int nModel, int nRow, int nIndex);

// The position a stored byte stands for, or nothing when no position is stored that way.
std::optional<int> PositionOfStoredValue(int nModel, int nRow, std::uint8_t stored);

// The number that begins a label ("  7. K Band" is 7), and the label without its blanks.
int OptionNumber(const OptionDef& option);
std::string_view TrimmedLabel(const OptionDef& option);
// The row of the model's option with that number, or -1.
int OptionRowOfNumber(int nModel, int number);

} // namespace gpsu
