/*
 * Turns a displayed list into a settings block, provided it was filled for the attached unit's
 * model.
 */
#include "settings/settings_list.h"

#include "settings/option_catalogue.h"
#include "util/translation.h"

namespace gpsu {

SettingsBlock SettingsBlockFromList(int nModel, int nListModel, std::span<const ListedOption> rows) {
    if (nListModel != nModel) return UnsetSettingsBlock();
    std::vector<int> indexes;
    indexes.reserve(rows.size());
    // Indexes are matched to options by position alone, so the rows must be in catalogue order.
    for (const ListedOption& row : rows) indexes.push_back(GetOptionIndex(row.choices, row.text));
    return SettingsBlockFromIndexes(nModel, indexes);
}

std::string SwappedUnitMessage(int nModel) {
    return fillIn(translate("SettingsList", "The attached unit is a model %1. The settings page now shows its options; "
                                            "check them and press Apply again."),
                  nModel);
}

} // namespace gpsu
