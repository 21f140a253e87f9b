// The settings page: the option list of the attached model, Default and Apply.

#include "app/oskelt_dlg.h"

namespace gpsu::app {

void COskeltDlg::OnBnClickedPageSettings() {
    if (m_sequence->m_bUpdating) return;
    if (m_nModel == 0) {
        runModelRead();
        m_nModel = modelFromId(m_ModelId[0], m_ModelId[1]);
    }
    showPage(IDC_PAGE_SETTINGS);
}

void COskeltDlg::OnBnClickedDefault() {}
void COskeltDlg::OnBnClickedApply() {}

} // namespace gpsu::app
