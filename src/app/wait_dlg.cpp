#include "app/wait_dlg.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialog_units.h"

namespace gpsu::app {

CWaitDlg::CWaitDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("CWaitDlg");
    setModal(true);
    // 167 x 37 dialog units, a thin border, one centred text.
    const DialogUnits units(font());
    setFixedSize(units.size(167, 37));
    setStyleSheet("QDialog#CWaitDlg { border: 1px solid #a0a0a0; background: white; }");
    text_ = new QLabel(QCoreApplication::translate("WaitBox", "Waiting....."), this);
    text_->setObjectName("waitText");
    text_->setAlignment(Qt::AlignCenter);
    text_->setGeometry(units.rect(7, 15, 153, 11));
    bar_ = new QProgressBar(this);
    bar_->setObjectName("waitProgress");
    bar_->setRange(0, 100);
    bar_->setGeometry(units.rect(7, 20, 153, 10));
    bar_->hide();
}

void CWaitDlg::OnInitDialog() {
    m_bBlinkOn = 1;
    const DialogUnits units(font());
    // As drawn, until a long line widens it again.
    setFixedSize(units.size(167, 37));
    text_->setFixedWidth(units.rect(7, 15, 153, 11).width());
    bar_->setFixedWidth(units.rect(7, 20, 153, 10).width());
    text_->setText(QCoreApplication::translate("WaitBox", "Waiting....."));
    text_->setGeometry(units.rect(7, 15, 153, 11));
    text_->show();
    bar_->hide();
    if (blinkTimer_) killTimer(blinkTimer_);
    blinkTimer_ = startTimer(BLINK_MS);
}

bool CWaitDlg::DoModal(const std::shared_ptr<WaitRun>& run) {
    if (!run || run->done) return true;
    current_ = run;
    OnInitDialog();
    exec();
    if (blinkTimer_) killTimer(blinkTimer_);
    blinkTimer_ = 0;
    current_.reset();
    return run->done;
}

void CWaitDlg::finish(const std::shared_ptr<WaitRun>& run) {
    run->done = true;
    if (current_ && current_ == run) accept();
}

void CWaitDlg::showProgress(const QString& doing, int percent) {
    if (!isWaiting()) return;
    if (blinkTimer_) killTimer(blinkTimer_);
    blinkTimer_ = 0;
    if (bar_->isHidden()) {
        const DialogUnits units(font());
        text_->setGeometry(units.rect(7, 6, 153, 11));
        bar_->show();
    }
    fitWidthTo(doing);
    text_->setText(doing);
    text_->show();
    bar_->setValue(percent);
}

// A line longer than the box was drawn for (some languages say more) widens the box, up
// to twice its width, keeping it centred where it was; the bar follows.
void CWaitDlg::fitWidthTo(const QString& line) {
    const DialogUnits units(font());
    const int seed = units.size(167, 37).width(), margins = seed - units.rect(7, 6, 153, 11).width();
    const int wanted = std::clamp(text_->fontMetrics().horizontalAdvance(line) + margins, seed, 2 * seed);
    if (wanted <= width()) return;
    const QPoint centre = geometry().center();
    setFixedWidth(wanted);
    move(centre.x() - wanted / 2, y());
    text_->setFixedWidth(wanted - margins);
    bar_->setFixedWidth(wanted - margins);
}

void CWaitDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blinkTimer_) return QDialog::timerEvent(event);
    blinkNow();
}

void CWaitDlg::blinkNow() {
    // A bar shows that the work moves; the line over it stays put.
    if (!bar_->isHidden()) return;
    text_->setVisible(m_bBlinkOn != 0);
    m_bBlinkOn = !m_bBlinkOn;
}

void CWaitDlg::keyPressEvent(QKeyEvent* event) {
    // Escape and Enter end the wait for the user; the worker goes on.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: reject(); return;
    default: QDialog::keyPressEvent(event);
    }
}

} // namespace gpsu::app
