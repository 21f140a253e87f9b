/*
 * Keeps a list control and a set of option values in step, with row number and option index the
 * same. show replaces both sides together. Changes made in code go into the values first and are
 * then drawn by showValue, while a cell pick goes from list to values without a redraw.
 */
#include "app/settings_list_adaptor.h"

#include <utility>

#include "app/page_colours.h"
#include "listctrl/xlistctrl.h"
#include "settings/option_texts.h"

namespace gpsu::app {

// Only a reference is kept, so the list must outlive this object.
SettingsListAdaptor::SettingsListAdaptor(CXListCtrl& list) : list_(list) {}

void SettingsListAdaptor::show(SettingsValues values) {
    values_ = std::move(values);
    list_.DeleteAllRows();
    const auto options = values_.options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        const int row = int(i);
        // The list shows the reader's words; the values behind them stay the unit's tokens.
        list_.InsertRow(row, QString::fromStdString(OptionLabelText(options[i])), list_.m_crText,
                        list_.m_crBackground);
        QStringList choices;
        for (const std::string& choice : OptionListTexts(options[i].list)) choices << QString::fromStdString(choice);
        list_.SetComboCell(row, 1, &choices);
        // Needs the row inserted first: showValue skips an index at or past the item count, so
        // option 0 needs a count of 1.
        showValue(i);
    }
}

void SettingsListAdaptor::setDefaults() {
    values_.setDefaults();
    for (std::size_t i = 0; i < values_.size(); ++i) showValue(i);
}

bool SettingsListAdaptor::takeCellPick(int row) {
    if (row < 0 || std::size_t(row) >= values_.size()) return false;
    // The cell shows a value in the reader's words: back to the token it stands for.
    const std::string shown = list_.GetItemText(row, 1).toStdString();
    // When no token is found for the shown text, that text itself is passed on.
    return values_.setValue(std::size_t(row),
                            OptionTokenOfText(values_.options()[std::size_t(row)].list, shown).value_or(shown));
}

bool SettingsListAdaptor::setValue(std::size_t row, std::string text) {
    if (!values_.setValue(row, std::move(text))) return false;
    showValue(row);
    return true;
}

void SettingsListAdaptor::showValue(std::size_t row) {
    if (int(row) >= list_.GetItemCount()) return;
    list_.SetCellText(int(row), 1, QString::fromStdString(OptionValueText(values_.value(row))), DEFAULT_VALUE_COLOUR);
}

} // namespace gpsu::app
