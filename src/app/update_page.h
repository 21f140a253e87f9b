#pragma once
// The update page: the four memory areas with their files and progress bars, Mode (Manual
// or Auto), Update, the lamp that shows the unit, Back up and Restore under the list, and
// the picture. It drives the update sequence: the operation timer's ticks, the load on a
// worker, the progress into the list; and it offers a backup before an update.

#include <QComboBox>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/backup_commands.h"
#include "app/backup_offer.h"
#include "app/bitmap_button.h"
#include "app/page_context.h"
#include "app/window_page.h"
#include "listctrl/xlistctrl.h"
#include "session/unit_roster.h"
#include "skin/skin_button.h"
#include "ui/window_colours.h"
#include "update/update_sequence.h"

namespace gpsu::app {

inline constexpr int TIMER_PERIOD_MS = 100;

// The progress bars' colours: red while a slot is erased, green while it is written and
// when the bars are reset.
inline constexpr Rgb COLOUR_WRITE = colours::WRITE_GREEN;
inline constexpr Rgb COLOUR_ERASE = colours::ERASE_RED;

class UpdatePage : public WindowPage {
public:
    explicit UpdatePage(PageContext& context);
    ~UpdatePage() override;

    std::vector<ControlPlace> places() override;
    void setUp() override;
    void setVisible(bool shown) override;
    // A lost unit also ends a running sequence and resets the bars.
    void unitChanged(bool ready) override;
    // Back up and Restore are offered while the unit is there and no work runs.
    void setWorkRunning(bool running);
    // Update is offered whenever the database page's list holds rows.
    void setUpdateEnabled(bool on) { update_.setEnabled(on); }
    // A database image Convert made goes into the first slot; the others are cleared.
    void takeConvertedImage(const std::string& path);
    // What Auto mode does after a complete sequence: the window's settings write.
    void setApplySettings(std::function<void()> apply) { applySettings_ = std::move(apply); }

    // The unit chooser beside the lamp: shown while more than one unit is attached, or
    // while the chosen one is gone and another is there. choose gets the path the user
    // picks.
    void showUnits(const std::vector<RosterEntry>& units, const std::string& chosenPath);
    void setChooseUnit(std::function<void(const std::string&)> choose) { chooseUnit_ = std::move(choose); }
    void setChooserEnabled(bool on) { chooser_.setEnabled(on); }
    QComboBox& chooser() { return chooser_; }

    // Offers a backup first (BackupOffer), then starts the update.
    void onUpdate();
    void onMode();
    void onBackUp() { backups_.backUp(); }
    void onRestore() { backups_.restore(); }
    // Where the offer before an update is kept: tests give settings of their own.
    void setBackupOffer(std::unique_ptr<BackupOffer> offer) { offer_ = std::move(offer); }
    // The user ends the program: a running sequence is stopped first.
    void stop();

    UpdateSequence& sequence() { return *sequence_; }
    CXListCtrl& list() { return list_; }
    QTimer& operationTimer() { return timerOperation_; }

private:
    class Host;
    void resetProgressCells();
    void showLampState();
    void startSequence();
    // Whether Update would write to the unit now: a file is chosen and the unit is ready.
    bool updateWouldWrite() const;

    PageContext& context_;
    CXListCtrl list_;
    CBitmapButton picture_, lamp_;
    CSkinButton update_, mode_, backUp_, restore_;
    QComboBox chooser_;
    bool chooserWanted_ = false; // whether the chooser shows while the page does
    bool pageShown_ = true;
    bool unitReady_ = false;
    bool workRunning_ = false;
    BackupCommands backups_{context_};
    std::unique_ptr<BackupOffer> offer_ = std::make_unique<BackupOffer>();
    std::function<void(const std::string&)> chooseUnit_;
    QTimer timerOperation_;
    std::function<void()> applySettings_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<UpdateSequence> sequence_;
};

} // namespace gpsu::app
