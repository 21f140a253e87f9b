#pragma once
// The small box Upload asks first: which tables to read, the camera database ("DB"), the
// user's points ("USER"), or both. Nothing ticked means nothing is read.

#include <QCheckBox>
#include <QDialog>

#include "skin/skin_button.h"

namespace gpsu::app {

class DialogUnits;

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

    // The selection: read from the boxes by OK, cleared by Cancel.
    bool databaseChosen() const { return m_nDb != 0; }
    bool userPointsChosen() const { return m_nUser != 0; }

public slots:
    void OnBnClickedOk();
    void OnBnClickedCancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void fitBoxes(const DialogUnits& du);
    void DoDataExchange(bool fromControls);

    int m_nDb = 0;
    int m_nUser = 0;
    CSkinButton m_btnOk;
    CSkinButton m_btnCancel;
    QCheckBox m_chkDb;
    QCheckBox m_chkUser;
};

} // namespace gpsu::app
