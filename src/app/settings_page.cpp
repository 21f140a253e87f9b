// The settings page: the option list of the attached model, Default and Apply.

#include <memory>

#include "app/oskelt_dlg.h"
#include "settings/option_catalogue.h"
#include "settings/settings_list.h"
#include "ui/ui_prompts.h"
#include "unit/settings_transfer.h"

namespace gpsu::app {

namespace {

std::vector<std::string> toStrings(const QStringList& texts) {
    std::vector<std::string> strings;
    strings.reserve(std::size_t(texts.size()));
    for (const QString& text : texts) strings.push_back(text.toStdString());
    return strings;
}

// Each row's "Value" choices and text, as the user left them.
std::vector<ListedOption> listedOptions(const CXListCtrl& list) {
    std::vector<ListedOption> rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        ListedOption option;
        const CXListRow* cells = list.GetRow(row);
        if (cells && cells->cells.size() > 1 && cells->cells[1].bComboCell)
            option.choices = toStrings(cells->cells[1].saChoices);
        option.text = list.GetItemText(row, 1).toStdString();
        rows.push_back(std::move(option));
    }
    return rows;
}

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
    m_listSettings.DeleteAllRows();
    const std::vector<OptionRow> options = gpsu::FillOptionList(m_nModel);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const int row = int(i);
        m_listSettings.InsertRow(row, QString::fromStdString(options[i].label), m_listSettings.m_crText,
                                 m_listSettings.m_crBackground);
        QStringList choices;
        for (const std::string& choice : options[i].choices) choices << QString::fromStdString(choice);
        m_listSettings.SetComboCell(row, 1, &choices);
    }
    m_nListModel = m_nModel;
}

// The defaults of the options the list shows: those of the attached model whenever the
// page has just been opened.
void COskeltDlg::OnBnClickedDefault() {
    if (m_listSettings.GetColumnCount() < 2) return;
    const std::vector<std::string> values = DefaultOptionValues(m_nListModel);
    for (std::size_t i = 0; i < values.size() && int(i) < m_listSettings.GetItemCount(); ++i)
        m_listSettings.SetCellText(int(i), 1, QString::fromStdString(values[i]), DEFAULT_VALUE_COLOUR);
}

void COskeltDlg::OnBnClickedApply() {
    if (m_sequence->updating() || m_bApplying || m_bUploading || m_bReadingModel) return;
    // The unit may have been changed since the model was read (a lost unit forgets its
    // model): the attached one is asked, and a read that did not finish writes nothing.
    if (!knownModel()) return;
    // A unit of another model than the list was filled for must not get these values,
    // nor be wiped with an empty block: the page is rebuilt for it instead, for the user
    // to check before pressing Apply again.
    if (ListIsForAnotherModel(m_nModel, m_nListModel)) {
        FillOptionList();
        OnBnClickedDefault();
        ui::prompts().message(this, QString::fromStdString(SwappedUnitMessage(m_nModel)));
        return;
    }
    const SettingsBlock block = SettingsBlockFromList(m_nModel, m_nListModel, listedOptions(m_listSettings));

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
