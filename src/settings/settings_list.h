#pragma once
// A settings list given as its rows' texts and the choices each row offers, and the block
// they make; Apply's check for a list filled for another model than the attached unit's.
// The settings page itself keeps its values in SettingsValues.

#include <span>
#include <string>
#include <vector>

#include "settings/settings_block.h"

namespace gpsu {

// One row of the list: the choices of its "Value" cell (none when the row has no combo
// cell) and the cell's text.
struct ListedOption {
    std::vector<std::string> choices;
    std::string text;
};

// The block Apply sends to a unit of model nModel from the list's rows, which were filled
// for model nListModel (0: never in this run). Each row stores the position of its text
// among its own choices (-1, so 0xFF, when it is none of them). Rows filled for another
// model are not this unit's options: they are not sent, and the block is all 0xFF as for
// a list that was never filled.
SettingsBlock SettingsBlockFromList(int nModel, int nListModel, std::span<const ListedOption> rows);

// Whether Apply must not write: the list shows another model's options than the attached
// unit's (a unit swapped while the page was open). A list never filled is not that case.
inline bool ListIsForAnotherModel(int nModel, int nListModel) { return nListModel != 0 && nListModel != nModel; }

// What Apply says when it rebuilt the list instead of writing.
std::string SwappedUnitMessage(int nModel);

} // namespace gpsu
