// The settings page: the option list of the attached model, Default and Apply.

#include <memory>

#include "app/oskelt_dlg.h"
#include "settings/settings_list.h"
#include "ui/ui_prompts.h"
#include "unit/settings_transfer.h"

namespace gpsu::app {

namespace {

// What one Apply has come to; the worker and the wait box may end in either order.
struct ApplyRun {
    std::string message;
    bool ended = false;     // the write is over
    bool boxClosed = false; // the wait box is gone (the write ended, or the user dismissed it)
    bool shown = false;
};

} // namespace

void COskeltDlg::OnBnClickedPageSettings() {
    if (m_sequence->updating() || m_bReadingModel) return;
    if (!knownModel()) return;
    FillOptionList();
    OnBnClickedDefault();
    showPage(IDC_PAGE_SETTINGS);
}

void COskeltDlg::FillOptionList() {
    m_settingsRows.show(SettingsValues(m_nModel));
    m_nListModel = m_settingsRows.values().model();
}

void COskeltDlg::OnSettingsValuePicked(int row, int column) {
    if (column == 1) m_settingsRows.takeCellPick(row);
}

bool COskeltDlg::setOptionValue(std::size_t row, std::string text) {
    return m_settingsRows.setValue(row, std::move(text));
}

// The defaults of the options the list shows: those of the attached model whenever the
// page has just been opened.
void COskeltDlg::OnBnClickedDefault() {
    if (m_listSettings.GetColumnCount() < 2) return;
    m_settingsRows.setDefaults();
}

void COskeltDlg::OnBnClickedApply() {
    if (m_sequence->updating() || m_bApplying || m_bUploading || m_bReadingModel) return;
    // The unit may have been changed since the model was read (a lost unit forgets its
    // model): the attached one is asked, and a read that did not finish writes nothing.
    if (!knownModel()) return;
    // A unit of another model than the list was filled for must not get these values,
    // nor be wiped with an empty block: the page is rebuilt for it instead, for the user
    // to check before pressing Apply again.
    if (ListIsForAnotherModel(m_nModel, settingsValues().model())) {
        FillOptionList();
        OnBnClickedDefault();
        ui::prompts().message(this, QString::fromStdString(SwappedUnitMessage(m_nModel)));
        return;
    }
    const SettingsBlock block = settingsValues().blockFor(m_nModel);

    // The write runs on a worker so that the window keeps painting; the user waits in the
    // wait box, and its message comes once both the write and the box are over.
    m_bApplying = true;
    auto run = std::make_shared<ApplyRun>();
    auto showOnce = [this, run] {
        if (!run->ended || !run->boxClosed || run->shown) return;
        run->shown = true;
        if (!run->message.empty()) ui::prompts().message(this, QString::fromStdString(run->message));
    };
    auto result = std::make_shared<std::string>();
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [this, block, result] {
            std::string failure;
            if (!runGuarded([&] { static_cast<void>(m_Device.writeSettings(block, result.get())); }, failure))
                *result = SET_OPTION_FAILED;
        },
        [this, run, result, showOnce] {
            m_bApplying = false;
            run->message = *result;
            run->ended = true;
            showOnce();
        });
    run->boxClosed = true;
    showOnce();
}

} // namespace gpsu::app
