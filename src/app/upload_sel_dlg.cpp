#include "app/upload_sel_dlg.h"

#include <QKeyEvent>

#include "app/dialog_units.h"
#include "skin/global.h"
#include "ui/window_colours.h"

namespace gpsu::app {

CUploadSelDlg::CUploadSelDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("CUploadSelDlg");
    setModal(true);
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    // A modal frame without a caption, on white.
    setStyleSheet("QDialog#CUploadSelDlg { border: 1px solid #a0a0a0; background: white; }");
    const DialogUnits du(font());
    setFixedSize(du.size(149, 54));

    struct Place {
        QAbstractButton* button;
        int id;
        int x, y, w, h;
        const char* text;
    };
    const Place places[] = {
        {&m_btnOk, IDC_OK, 12, 30, 60, 17, "OK"},
        {&m_btnCancel, IDC_CANCEL, 77, 30, 60, 17, "Cancel"},
        {&m_chkDb, IDC_CHECK_DB, 40, 13, 29, 11, "DB"},
        {&m_chkUser, IDC_CHECK_USER, 80, 13, 37, 11, "USER"},
    };
    // The boxes' labels in black on the white ground, whatever the desktop's theme.
    QPalette labels = palette();
    labels.setColor(QPalette::WindowText, toQColor(colours::BLACK));
    labels.setColor(QPalette::Window, toQColor(colours::WHITE));
    for (const Place& p : places) {
        p.button->setParent(this);
        if (p.button == &m_chkDb || p.button == &m_chkUser) p.button->setPalette(labels);
        p.button->setObjectName(QString::number(p.id));
        p.button->setGeometry(du.rect(p.x, p.y, p.w, p.h));
        p.button->setText(QString::fromLatin1(p.text));
    }
    m_btnOk.setDefault(true);
    m_btnCancel.setAutoDefault(false);
    connect(&m_btnOk, &QAbstractButton::clicked, this, &CUploadSelDlg::OnBnClickedOk);
    connect(&m_btnCancel, &QAbstractButton::clicked, this, &CUploadSelDlg::OnBnClickedCancel);
    OnInitDialog();
}

void CUploadSelDlg::OnInitDialog() {
    // The window's push-button look: the skin's plate with an icon.
    m_btnOk.SetBitmaps(&theGlobal.m_Bitmap[BMP_BTN_BASE].hBitmap, theGlobal.m_crTransparent);
    m_btnOk.SetIcon(&theGlobal.m_hIcon[ICO_OK][ICON_16]);
    m_btnCancel.SetBitmaps(&theGlobal.m_Bitmap[BMP_BTN_BASE].hBitmap, theGlobal.m_crTransparent);
    m_btnCancel.SetIcon(&theGlobal.m_hIcon[ICO_CLOSE][ICON_16]);
    DoDataExchange(false);
}

void CUploadSelDlg::DoDataExchange(bool fromControls) {
    if (fromControls) {
        m_nDb = m_chkDb.isChecked() ? 1 : 0;
        m_nUser = m_chkUser.isChecked() ? 1 : 0;
    } else {
        m_chkDb.setChecked(m_nDb != 0);
        m_chkUser.setChecked(m_nUser != 0);
    }
}

void CUploadSelDlg::OnBnClickedOk() {
    DoDataExchange(true);
    accept();
}

void CUploadSelDlg::OnBnClickedCancel() {
    m_nDb = 0;
    m_nUser = 0;
    DoDataExchange(false);
    reject();
}

void CUploadSelDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: OnBnClickedOk(); return;
    case Qt::Key_Escape:
        // Ends the box without reading the boxes: the selection stays as it was given.
        reject();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

} // namespace gpsu::app
