#pragma once
// The small modal "Waiting....." box shown while a worker runs. Each showing belongs to
// one run: only that run's end closes it, so a worker that ends before the box opens
// still closes it, and a late end of a run whose box the user dismissed never closes a
// later box. Work that knows how far it has got shows it in the box as a bar, under a
// line that says what is being done.

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;

namespace gpsu::app {

// One wait: set done by the UI thread when its worker has ended.
struct WaitRun {
    bool done = false;
};

class CWaitDlg : public QDialog {
    Q_OBJECT
public:
    explicit CWaitDlg(QWidget* parent = nullptr);

    // Shows the box modally until run ends or the user presses Escape or Enter. Returns
    // true when the run ended, false when the user dismissed the box.
    bool DoModal(const std::shared_ptr<WaitRun>& run);
    // Called on the UI thread when run has ended: closes the box if it is showing that run.
    void finish(const std::shared_ptr<WaitRun>& run);

    // How far the work of the box showing has got (0 to 100): the bar under the line
    // doing, in place of the blinking text, until the box closes. Nothing while no box
    // shows.
    void showProgress(const QString& doing, int percent);

    bool isWaiting() const { return current_ != nullptr; }
    // One blink period's work (the blink timer calls it; tests call it directly).
    void blinkNow();
    static constexpr int BLINK_MS = 500;

protected:
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitWidthTo(const QString& line);
    // Whether the next blink period shows the text.
    int m_bBlinkOn = 1;
    void OnInitDialog();
    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
    int blinkTimer_ = 0;
    std::shared_ptr<WaitRun> current_;
};

} // namespace gpsu::app
