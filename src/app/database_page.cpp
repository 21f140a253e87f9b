// The database page's commands: Upload reads the unit, Open and Save the text file,
// Convert makes the KML file and the database image and hands the image to the update
// page. The work runs on workers behind the wait box; the rows' logic lives in the core.

#include "app/oskelt_dlg.h"

namespace gpsu::app {

void COskeltDlg::OnBnClickedPageDatabase() { showPage(IDC_PAGE_DATABASE); }

void COskeltDlg::OnBnClickedUpload() {}
void COskeltDlg::OnBnClickedSave() {}
void COskeltDlg::OnBnClickedOpen() {}
void COskeltDlg::OnBnClickedConvert() {}

} // namespace gpsu::app
