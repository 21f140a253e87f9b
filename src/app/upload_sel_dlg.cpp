#include "app/upload_sel_dlg.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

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
        {&m_btnOk, IDC_OK, 12, 30, 60, 17, QT_TRANSLATE_NOOP("UploadChoice", "OK")},
        {&m_btnCancel, IDC_CANCEL, 77, 30, 60, 17, QT_TRANSLATE_NOOP("UploadChoice", "Cancel")},
        {&m_chkDb, IDC_CHECK_DB, 40, 13, 29, 11, QT_TRANSLATE_NOOP("UploadChoice", "DB")},
        {&m_chkUser, IDC_CHECK_USER, 80, 13, 37, 11, QT_TRANSLATE_NOOP("UploadChoice", "USER")},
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
        p.button->setText(QCoreApplication::translate("UploadChoice", p.text));
    }
    fitBoxes(du);
    m_btnOk.setDefault(true);
    m_btnCancel.setAutoDefault(false);
    connect(&m_btnOk, &QAbstractButton::clicked, this, &CUploadSelDlg::OnBnClickedOk);
    connect(&m_btnCancel, &QAbstractButton::clicked, this, &CUploadSelDlg::OnBnClickedCancel);
    OnInitDialog();
}

void CUploadSelDlg::fitBoxes(const DialogUnits& du) {
    // Labels longer than their places (other languages) put the boxes side by side,
    // centred, each as wide as its label, and widen the dialog when they need it.
    const int dbWidth = std::max(m_chkDb.width(), m_chkDb.sizeHint().width());
    const int userWidth = std::max(m_chkUser.width(), m_chkUser.sizeHint().width());
    if (dbWidth == m_chkDb.width() && userWidth == m_chkUser.width()) return;
    const int gap = du.size(8, 0).width(), margin = du.size(12, 0).width();
    const int row = dbWidth + gap + userWidth;
    if (row + 2 * margin > width()) setFixedWidth(row + 2 * margin);
    const int left = (width() - row) / 2;
    m_chkDb.setGeometry(left, m_chkDb.y(), dbWidth, m_chkDb.height());
    m_chkUser.setGeometry(left + dbWidth + gap, m_chkUser.y(), userWidth, m_chkUser.height());
    // The buttons stay under the boxes' middle.
    const int shift = (width() - m_btnCancel.geometry().right() - m_btnOk.x()) / 2;
    m_btnOk.move(m_btnOk.x() + shift, m_btnOk.y());
    m_btnCancel.move(m_btnCancel.x() + shift, m_btnCancel.y());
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
