#include "app/update_page.h"

#include <QCoreApplication>
#include <array>
#include <chrono>
#include <thread>

#include "app/accessible_roles.h"
#include "app/backup_messages.h"
#include "app/button_looks.h"
#include "app/control_ids.h"
#include "ui/ui_prompts.h"
#include "update/update_messages.h"

namespace gpsu::app {

namespace {

// The rows' names as the window shows them; the sequence and the command line name the
// slots in English.
QString slotLabel(int row) {
    static constexpr std::array<const char*, SLOT_COUNT> LABELS = {
        QT_TRANSLATE_NOOP("UpdatePage", "DB"), QT_TRANSLATE_NOOP("UpdatePage", "Voice"),
        QT_TRANSLATE_NOOP("UpdatePage", "FW"), QT_TRANSLATE_NOOP("UpdatePage", "Other External flash Data")};
    return QCoreApplication::translate("UpdatePage", LABELS[std::size_t(row)]);
}

} // namespace

// How the page answers the update sequence: failures as message boxes, each phase as its
// colour of the progress bars, the model read behind the wait box, the load step on a
// worker, and the operation timer.
class UpdatePage::Host final : public UpdateHost {
public:
    explicit Host(UpdatePage& page) : page_(page) {}

    // The message box shows the failure's text alone; the reason is for the command line.
    void failed(const UpdateFailure& failure) override {
        if (failure.shown) page_.context_.message(failure.text);
    }
    void progress(UpdatePhase phase, int slot, int percent) override {
        page_.list_.UpdateProgress(slot, 2, percent, phase == UpdatePhase::Erasing ? COLOUR_ERASE : COLOUR_WRITE);
    }
    void resetProgress() override { page_.resetProgressCells(); }
    ModelIdRead runModelRead() override { return page_.context_.runModelRead(); }
    void startLoad() override {
        UpdateSequence* sequence = page_.sequence_.get();
        page_.context_.runJob([sequence] { return sequence->loadImage(); },
                              [](const std::string& failure) {
                                  return LoadResult{false, loadingErrorMessage(), failure};
                              },
                              [sequence](const LoadResult& result) { sequence->loadFinished(result); },
                              /*behindBox=*/false);
    }
    void startOperationTimer() override { page_.timerOperation_.start(TIMER_PERIOD_MS); }
    void stopOperationTimer() override { page_.timerOperation_.stop(); }
    // Auto mode: whatever the settings list holds goes to the unit, the page opened or
    // not (never opened in this run, the block is all 0xFF).
    void applySettings() override {
        if (page_.applySettings_) page_.applySettings_();
    }
    void sleepMs(unsigned ms) override {
        if (page_.context_.pauses()) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

private:
    UpdatePage& page_;
};

UpdatePage::UpdatePage(PageContext& context) : context_(context) {
    host_ = std::make_unique<Host>(*this);
    sequence_ = std::make_unique<UpdateSequence>(context_.unit(), *host_);
    connect(&update_, &QAbstractButton::clicked, this, &UpdatePage::onUpdate);
    connect(&mode_, &QAbstractButton::clicked, this, &UpdatePage::onMode);
    connect(&backUp_, &QAbstractButton::clicked, this, &UpdatePage::onBackUp);
    connect(&restore_, &QAbstractButton::clicked, this, &UpdatePage::onRestore);
    connect(&timerOperation_, &QTimer::timeout, this, [this] { sequence_->tick(); });
    connect(&chooser_, &QComboBox::activated, this, [this](int index) {
        const std::string path = chooser_.itemData(index).toString().toStdString();
        if (chooseUnit_ && !path.empty()) chooseUnit_(path);
    });
}

UpdatePage::~UpdatePage() {
    timerOperation_.stop();
    sequence_.reset();
}

std::vector<ControlPlace> UpdatePage::places() {
    using namespace anchors;
    return {
        {&list_, IDC_LIST_UPDATE, 69, 25, 350, 72, nullptr, GROW_WIDE},
        {&backUp_, IDC_BACKUP, 69, 98, 56, 16, QT_TRANSLATE_NOOP("WindowButtons", "Back up\u2026"), FIXED},
        {&restore_, IDC_RESTORE, 129, 98, 56, 16, QT_TRANSLATE_NOOP("WindowButtons", "Restore\u2026"), FIXED},
        {&picture_, IDC_PICTURE, 69, 118, 350, 56, nullptr, CENTRED},
        {&chooser_, IDC_UNIT_CHOOSER, 190, 8, 102, 14, nullptr, RIGHT},
        {&lamp_, IDC_LAMP, 295, 7, 18, 16, nullptr, RIGHT},
        {&update_, IDC_UPDATE, 315, 7, 50, 16, QT_TRANSLATE_NOOP("WindowButtons", "Update"), RIGHT},
        {&mode_, IDC_MODE, 69, 7, 50, 16, QT_TRANSLATE_NOOP("WindowButtons", "Manual"), FIXED},
    };
}

void UpdatePage::setUp() {
    context_.columns().setUp(list_, {QCoreApplication::translate("UpdatePage", "Type"),
                                     QCoreApplication::translate("UpdatePage", "File"),
                                     QCoreApplication::translate("UpdatePage", "Progress")});
    for (int row = 0; row < SLOT_COUNT; ++row) {
        list_.InsertRow(row, slotLabel(row), list_.m_crText, list_.m_crBackground);
        list_.SetFileButtonCell(row, 1);
        list_.SetCellText(row, 1, QStringLiteral("..."), colours::ORANGE);
        list_.SetProgressCell(row, 2);
        list_.UpdateProgress(row, 2, 0, COLOUR_WRITE);
    }
    context_.columns().setWidths(list_, {25, 40, 30});
    dressButton(update_, ICO_OK);
    dressButton(mode_, ICO_SETTING);
    dressButton(backUp_, ICO_SAVE);
    dressButton(restore_, ICO_OPEN);
    backUp_.setToolTip(QCoreApplication::translate("UpdatePage", "Read the whole unit into a folder"));
    restore_.setToolTip(
        QCoreApplication::translate("UpdatePage", "Write a backup back into the unit, only where it differs"));
    sequence_->setAutoApply(false);

    picture_.LoadBitmaps(windowPicture("decoration"));
    lamp_.LoadBitmaps(windowPicture("lamp_on"), windowPicture("lamp_on"), windowPicture("lamp_off"));
    // The picture and the lamp are for looking at only.
    picture_.setAttribute(Qt::WA_TransparentForMouseEvents);
    lamp_.setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleRole(lamp_, QAccessible::Indicator);
    setAccessibleRole(picture_, QAccessible::Graphic);
    picture_.setAccessibleName(QCoreApplication::translate("UpdatePage", "A computer sending an update to the unit"));
    list_.setAccessibleName(QCoreApplication::translate("UpdatePage", "Memory areas"));
    chooser_.setAccessibleName(QCoreApplication::translate("UpdatePage", "Unit"));
    chooser_.setToolTip(QCoreApplication::translate("UpdatePage", "The unit the window works on"));
    chooser_.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser_.hide();
    update_.setEnabled(false);
    backUp_.setEnabled(false);
    restore_.setEnabled(false);
    lamp_.setEnabled(false);
    showLampState();
}

void UpdatePage::setVisible(bool shown) {
    pageShown_ = shown;
    for (QWidget* w : std::initializer_list<QWidget*>{&list_, &mode_, &picture_, &update_, &lamp_, &backUp_, &restore_})
        w->setVisible(shown);
    chooser_.setVisible(shown && chooserWanted_);
}

void UpdatePage::showUnits(const std::vector<RosterEntry>& units, const std::string& chosenPath) {
    chooser_.clear();
    bool chosenThere = false;
    for (const RosterEntry& unit : units) {
        chooser_.addItem(QString::fromStdString(rosterEntryText(unit)), QString::fromStdString(unit.info.path));
        if (unit.info.path == chosenPath) {
            chosenThere = true;
            chooser_.setCurrentIndex(chooser_.count() - 1);
        }
    }
    // The chosen unit stays chosen while it is gone: another is taken only when picked.
    if (!chosenThere && !chosenPath.empty()) {
        chooser_.insertItem(0, QCoreApplication::translate("UpdatePage", "Chosen unit: not attached"), QString());
        chooser_.setCurrentIndex(0);
    }
    chooserWanted_ = units.size() >= 2 || (!chosenThere && !chosenPath.empty() && !units.empty());
    chooser_.setVisible(pageShown_ && chooserWanted_);
}

void UpdatePage::unitChanged(bool ready) {
    if (!ready) sequence_->deviceLost();
    update_.setEnabled(ready);
    lamp_.setEnabled(ready);
    unitReady_ = ready;
    setWorkRunning(workRunning_);
    showLampState();
    if (!ready) resetProgressCells();
}

void UpdatePage::setWorkRunning(bool running) {
    workRunning_ = running;
    backUp_.setEnabled(unitReady_ && !running);
    restore_.setEnabled(unitReady_ && !running);
}

// The lamp's accessible name follows the unit: "Unit connected" or "No unit".
void UpdatePage::showLampState() {
    lamp_.setAccessibleName(lamp_.isEnabled() ? QCoreApplication::translate("UpdatePage", "Unit connected")
                                              : QCoreApplication::translate("UpdatePage", "No unit"));
}

void UpdatePage::resetProgressCells() {
    for (int row = 0; row < SLOT_COUNT; ++row) list_.UpdateProgress(row, 2, 0, COLOUR_WRITE);
}

void UpdatePage::takeConvertedImage(const std::string& path) {
    for (int row = 0; row < list_.GetItemCount() && row < SLOT_COUNT; ++row) {
        const QString text = row == 0 ? QString::fromStdString(path) : QStringLiteral("...");
        list_.SetCellText(row, 1, text, colours::ORANGE);
    }
}

void UpdatePage::onUpdate() {
    // One job at a time talks to the unit, even when the user sent a wait box away.
    if (context_.unit().busy()) return;
    // Asked only when the update would write: a refusal needs no backup first.
    const std::string unit = context_.unit().identity().path;
    if (updateWouldWrite() && offer_->due(unit)) {
        const ui::StoppableAnswer answer =
            ui::prompts().confirmStoppable(&context_.window(), backupText(MSG_OFFER_BACKUP));
        if (answer.dontAskAgain) offer_->stopAsking();
        if (answer.yes) {
            // A backup cancelled or failed leaves the question open for the next Update.
            backups_.backUpBeforeUpdate([this, unit] {
                offer_->settle(unit);
                startSequence();
            });
            return;
        }
        offer_->settle(unit);
    }
    startSequence();
}

bool UpdatePage::updateWouldWrite() const {
    if (!context_.unit().attached() || context_.unit().deviceState().load() != DS_READY) return false;
    for (int row = 0; row < SLOT_COUNT; ++row) {
        // As the sequence reads the cells: the dots of the placeholder are no path.
        if (!list_.GetItemText(row, 1).remove(QStringLiteral("...")).isEmpty()) return true;
    }
    return false;
}

void UpdatePage::startSequence() {
    std::array<std::string, SLOT_COUNT> texts;
    for (int row = 0; row < SLOT_COUNT; ++row) texts[std::size_t(row)] = list_.GetItemText(row, 1).toStdString();
    sequence_->start(texts);
}

void UpdatePage::onMode() {
    if (sequence_->updating()) return;
    const bool automatic = sequence_->toggleAutoApply();
    //: The update mode button: the settings applied by themselves after an update, or not.
    mode_.setText(automatic ? QCoreApplication::translate("WindowButtons", "Auto")
                            : QCoreApplication::translate("WindowButtons", "Manual"));
}

void UpdatePage::stop() { sequence_->stop(); }

} // namespace gpsu::app
