#pragma once
// The main window: the page buttons, the banner and Exit around three pages (update page,
// database page, settings page; each owns its controls and state), the unit session the
// pages work on, its presence thread, and the timer that maps the unit's state onto the
// pages.

#include <QIcon>
#include <QTimer>
#include <array>
#include <memory>

#include "app/bitmap_button.h"
#include "app/control_ids.h"
#include "app/database_page.h"
#include "app/language_menu.h"
#include "app/list_columns.h"
#include "app/page_context.h"
#include "app/settings_page.h"
#include "app/update_page.h"
#include "app/wait_dlg.h"
#include "app/window_layout.h"
#include "app/workers.h"
#include "session/unit_roster.h"
#include "session/unit_session.h"
#include "skin/skin_button.h"
#include "skin/skin_dialog.h"
#include "unit/presence.h"

namespace gpsu::app {

class COskeltDlg : public CSkinDialog {
    Q_OBJECT
public:
    explicit COskeltDlg(QWidget* parent = nullptr);
    ~COskeltDlg() override;

    // Finds a control by its id (tests click them like a user).
    QWidget* control(int id) const;
    // Which page shows: IDC_PAGE_UPDATE, IDC_PAGE_SETTINGS or IDC_PAGE_DATABASE.
    int currentPage() const { return page_; }

    // The unit the pages work on: its presence, model and running job.
    UnitSession& unit() { return unit_; }
    UpdatePage& updatePage() { return *update_; }
    DatabasePage& databasePage() { return *database_; }
    SettingsPage& settingsPage() { return *settings_; }
    // The update sequence (the update page's).
    UpdateSequence& sequence() { return update_->sequence(); }
    // The database page's rows as the list shows them, each with its origin.
    const db::CameraList& cameraList() const { return database_->cameras(); }
    // Shows cameras in place of the database page's rows, as a load does.
    void setCameraList(db::CameraList cameras) { database_->setCameras(std::move(cameras)); }
    // The settings page's values, as Apply writes them.
    const SettingsValues& settingsValues() const { return settings_->values(); }
    // Sets an option's value as a pick in its cell would: false when there is no such
    // option or it had that value.
    bool setOptionValue(std::size_t row, std::string text) { return settings_->setValue(row, std::move(text)); }
    CWaitDlg& waitBox() { return waitDlg_; }
    Workers& workers() { return workers_; }
    // The model read's second and the load's pause; tests switch them off.
    void setPauses(bool on) { context_.setPauses(on); }

    // For tests that look for the unit themselves: ends the presence thread, and polls
    // once on the calling thread.
    void stopPresenceWatch();
    void pollPresenceNow() { lookForUnits(); }
    // Works on the unit at path from now on; refused (false) while work runs.
    bool chooseUnit(const std::string& path);
    const UnitRoster& roster() const { return roster_; }
    // An update, an upload, a settings write or any other worker is under way.
    bool workIsRunning() const;
    // Before the window ends: true when nothing runs, or the user chose to stop what
    // runs (which is then stopped).
    bool mayEndWork();
    QTimer& uiTimer() { return timerUi_; }
    QTimer& operationTimer() { return update_->operationTimer(); }
    // The caption's menu: the language to start in next time.
    LanguageMenu& languageMenu() { return languageMenu_; }

public slots:
    void OnBnClickedPageUpdate();
    void OnBnClickedPageSettings();
    void OnBnClickedPageDatabase();
    void OnBnClickedBanner();
    void OnBnClickedExit();
    // The UI timer: maps changes of the unit's state onto the pages.
    void OnTimerUi();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The controls at their seed places, and how they follow the window's size.
    void layOutControls();
    void OnInitDialog();
    // Focus for the page buttons, Alt+U/D/S, the tab order, and what screen readers say of
    // the controls that draw themselves.
    void SetUpKeyboardAndScreenReaders();
    void showPage(int page);
    // One look at the bus, from the presence thread: the session's unit and every other.
    void lookForUnits();
    // The chooser follows the units attached; with more than one, the unit worked on is
    // held to (unit_.pin()).
    void showUnits();
    void fitTexts();
    // The update, settings and database pages, in that order.
    std::array<WindowPage*, 3> pages() { return {update_.get(), settings_.get(), database_.get()}; }

    QIcon icon_;
    // Before the pages: the lists' fonts and column shares outlive the lists.
    ListColumns columns_;
    UnitSession unit_;
    UnitRoster roster_;
    std::uint64_t shownRoster_ = 0;
    std::string shownChoice_;
    Workers workers_;
    CWaitDlg waitDlg_;
    LanguageMenu languageMenu_{this};
    // The controls of each page with the window's own, for fitTexts.
    std::vector<std::vector<QWidget*>> textGroups_;
    PageContext context_{*this, unit_, workers_, waitDlg_, columns_};
    std::unique_ptr<UpdatePage> update_;
    std::unique_ptr<DatabasePage> database_;
    std::unique_ptr<SettingsPage> settings_;
    std::unique_ptr<PresenceThread> presence_;
    QTimer timerUi_;
    std::int32_t shownState_ = DS_NODEVICE;
    int page_ = IDC_PAGE_UPDATE;
    WindowLayout layout_;
    QSize seedClientSize_;
    CBitmapButton banner_, pageUpdate_, pageSettings_, pageDatabase_;
    CSkinButton exit_;
};

} // namespace gpsu::app
