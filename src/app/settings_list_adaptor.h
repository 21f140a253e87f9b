#pragma once
// The settings list as a view of the settings values: one row per option of the values'
// model, its label and a drop-down of its entries, the value in the colour Default writes
// in. A value picked in a cell goes into the values; Default and Apply act on the values,
// never on the cells' texts.

#include <cstddef>
#include <string>

#include "settings/settings_values.h"

namespace gpsu {
class CXListCtrl;
}

namespace gpsu::app {

class SettingsListAdaptor {
public:
    explicit SettingsListAdaptor(CXListCtrl& list);
    SettingsListAdaptor(const SettingsListAdaptor&) = delete;
    SettingsListAdaptor& operator=(const SettingsListAdaptor&) = delete;

    const SettingsValues& values() const { return values_; }

    // The rows for values' options, from scratch (a second opening adds nothing to the
    // first), each showing its value.
    void show(SettingsValues values);
    // Every value back to its default, in the list too.
    void setDefaults();
    // The value the user picked in a row's cell, into the values: true when it changed.
    bool takeCellPick(int row);
    // Sets a value in the values and the list alike: true when it changed.
    bool setValue(std::size_t row, std::string text);

private:
    void showValue(std::size_t row);

    CXListCtrl& list_;
    SettingsValues values_;
};

} // namespace gpsu::app
