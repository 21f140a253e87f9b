#pragma once
// The settings page: the attached model's options with a drop-down of values each,
// Default and Apply. The values live in the settings values, shown through the list.

#include <QObject>
#include <cstddef>
#include <string>
#include <vector>

#include "app/page_context.h"
#include "app/settings_list_adaptor.h"
#include "app/window_page.h"
#include "listctrl/xlistctrl.h"
#include "skin/skin_button.h"

namespace gpsu::app {

class SettingsPage : public WindowPage {
public:
    explicit SettingsPage(PageContext& context);

    std::vector<ControlPlace> places() override;
    void setUp() override;
    void setVisible(bool shown) override;
    // Apply needs the unit.
    void unitChanged(bool ready) override { apply_.setEnabled(ready); }

    // Before the page opens: the model is known (read now if not) and the list is filled
    // for it with its defaults. false when the page must not open.
    bool prepareToOpen();
    void onDefault();
    // Writes the values to the unit behind the wait box, then says how it went.
    void onApply();

    const SettingsValues& values() const { return rows_.values(); }
    // Sets an option's value as a pick in its cell would: false when there is no such
    // option or it had that value.
    bool setValue(std::size_t row, std::string text) { return rows_.setValue(row, std::move(text)); }
    CXListCtrl& list() { return list_; }

private:
    // The option list of the attached model, with its defaults shown.
    void fillForModel(int model);
    void fitOptionColumn();

    // The columns' shares of the list's width, in percent, as laid out for English.
    static constexpr int OPTION_SHARE = 40, VALUE_SHARE = 35;

    PageContext& context_;
    CXListCtrl list_;
    CSkinButton default_, apply_;
    SettingsListAdaptor rows_{list_};
};

} // namespace gpsu::app
