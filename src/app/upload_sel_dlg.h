#pragma once
// The small box Upload asks first: which tables to read, the camera database ("DB"), the
// user's points ("USER"), or both. Nothing ticked means nothing is read.

#include <QCheckBox>
#include <QDialog>

#include "skin/skin_button.h"

namespace gpsu::app {

class CUploadSelDlg : public QDialog {
    Q_OBJECT
public:
    enum ControlId {
        IDC_OK = 1020,
        IDC_CANCEL = 1021,
        IDC_CHECK_DB = 1022,
        IDC_CHECK_USER = 1008,
    };

    explicit CUploadSelDlg(QWidget* parent = nullptr);

    // The selection, 0 or 1 each; read from the boxes by OK, zeroed by Cancel.
    int m_nDb = 0;
    int m_nUser = 0;

    CSkinButton m_btnOk;
    CSkinButton m_btnCancel;
    QCheckBox m_chkDb;
    QCheckBox m_chkUser;

public slots:
    void OnBnClickedOk();
    void OnBnClickedCancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void DoDataExchange(bool fromControls);
};

} // namespace gpsu::app
