#pragma once
// The main window: its controls and three pages, the timers that map the device state
// onto the controls and drive the update, the presence thread, and the commands. Each
// page's commands live in a file of their own; their logic lives in the core.

#include <QCheckBox>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bitmap_button.h"
#include "app/camera_list_adaptor.h"
#include "app/map_view.h"
#include "app/settings_list_adaptor.h"
#include "app/wait_dlg.h"
#include "app/window_layout.h"
#include "app/workers.h"
#include "listctrl/xlistctrl.h"
#include "skin/skin_button.h"
#include "skin/skin_dialog.h"
#include "tiles/tile_settings.h"
#include "ui/window_colours.h"
#include "unit/presence.h"
#include "unit/unit_access.h"
#include "update/update_sequence.h"

namespace gpsu::tiles {
class TileLoader;
}

namespace gpsu::app {

// Control ids of the window, kept where they name a control's role.
enum ControlId {
    IDC_BANNER = 1000,
    IDC_PAGE_UPDATE = 1001,
    IDC_LIST_UPDATE = 1002,
    IDC_PAGE_SETTINGS = 1003,
    IDC_LIST_SETTINGS = 1004,
    IDC_UPDATE = 1005,
    IDC_EXIT = 1006,
    IDC_MODE = 1007,
    IDC_PICTURE = 1008,
    IDC_DEFAULT = 1009,
    IDC_APPLY = 1010,
    IDC_UPLOAD = 1011,
    IDC_PAGE_DATABASE = 1012,
    IDC_LIST_DATABASE = 1013,
    IDC_SAVE = 1014,
    IDC_CONVERT = 1015,
    IDC_LAMP = 1017,
    IDC_CHECK_DB = 1019,
    IDC_OPEN = 1020,
    IDC_CHECK_USER = 1021,
    IDC_IMPORT = 1022,
    IDC_ROW_COUNT = 1023,
    IDC_DATABASE_SPLIT = 1024,
    IDC_MAP = 1025,
    IDC_MAP_VIEW = 1026,
    IDC_TILES = 1027,
};

inline constexpr int TIMER_OPERATION = 0;
inline constexpr int TIMER_UI = 1;
inline constexpr int TIMER_PERIOD_MS = 100;

// The progress bars' colours: red while a slot is erased, green while it is written and
// when the bars are reset.
inline constexpr Rgb COLOUR_WRITE = colours::WRITE_GREEN;
inline constexpr Rgb COLOUR_ERASE = colours::ERASE_RED;

class COskeltDlg : public CSkinDialog {
    Q_OBJECT
public:
    explicit COskeltDlg(QWidget* parent = nullptr);
    ~COskeltDlg() override;

    // Finds a control by its id (tests click them like a user).
    QWidget* control(int id) const;
    // Which page shows: IDC_PAGE_UPDATE, IDC_PAGE_SETTINGS or IDC_PAGE_DATABASE.
    int currentPage() const { return m_nPage; }

    QIcon m_hIcon;
    // The two shared fonts: 0 for list headers, 1 for list cells (they outlive the lists).
    QFont m_fonts[2];
    std::atomic<std::int32_t> m_nDeviceState{DS_NODEVICE};
    std::int32_t m_nShownState = DS_NODEVICE;
    UnitAccess m_Device;
    std::atomic<std::int32_t> m_bWatchDevice{1};
    std::array<std::uint8_t, 2> m_ModelId{0, 0};
    int m_bUploading = 0;
    std::string m_strConvertedDfu;
    // The database list and its map share the list's place; declared before them, so that
    // they leave it before it goes.
    QSplitter m_splitDatabase;
    // The map's tiles, made when the map is first shown; before the map, which paints them.
    std::unique_ptr<tiles::TileLoader> m_tiles;
    // Where the tiles come from: the settings file's, unless a test set its own before the
    // map was shown.
    std::optional<tiles::TileSettings> m_tileSettings;
    MapView m_mapDatabase;
    CXListCtrl m_listUpdate;
    CXListCtrl m_listSettings;
    CXListCtrl m_listDatabase;
    int m_nModel = 0;
    CWaitDlg m_waitDlg;
    std::string m_strTextFolder;
    QCheckBox m_chkDb;
    QCheckBox m_chkUser;
    QCheckBox m_chkMap;
    QCheckBox m_chkTiles;
    // The model read keeps its wait box up for a second and the update's load step pauses
    // 400 ms, as the unit expects; tests switch the pauses off.
    bool m_bPauses = true;

    // The database page's rows as the list shows them, each with its origin.
    const db::CameraList& cameraList() const { return m_databaseRows.cameras(); }
    // Shows cameras in place of the database page's rows, as a load does.
    void setCameraList(db::CameraList cameras);
    // The settings page's values, as Apply writes them.
    const SettingsValues& settingsValues() const { return m_settingsRows.values(); }
    // Sets an option's value as a pick in its cell would: false when there is no such
    // option or it had that value.
    bool setOptionValue(std::size_t row, std::string text);

    // The update sequence (its members are the update page's state).
    UpdateSequence& sequence() { return *m_sequence; }
    // For tests that look for the unit themselves: ends the presence thread, and polls
    // once on the calling thread.
    void stopPresenceWatch();
    void pollPresenceNow();
    Workers& workers() { return m_workers; }
    // An update, an upload, a settings write or any other worker is under way.
    bool workIsRunning() const;
    // Before the window ends: true when nothing runs, or the user chose to stop what
    // runs (which is then stopped).
    bool mayEndWork();
    QTimer& uiTimer() { return m_timerUi; }
    QTimer& operationTimer() { return m_timerOperation; }

public slots:
    void OnBnClickedPageUpdate();
    void OnBnClickedPageSettings();
    void OnBnClickedPageDatabase();
    void OnBnClickedBanner();
    void OnBnClickedUpdate();
    void OnBnClickedMode();
    void OnBnClickedExit();

    // The database page (database_page.cpp).
    void OnBnClickedUpload();
    void OnBnClickedSave();
    void OnBnClickedOpen();
    void OnBnClickedImport();
    void OnBnClickedConvert();

    // The settings page (settings_page.cpp).
public:
    // The model the settings list was filled for, 0 until the page is first opened: the
    // list may still show another unit's options when Apply runs.
    int m_nListModel = 0;
    // An Apply writing to the unit; a second one meanwhile does nothing.
    bool m_bApplying = false;
    // A model read whose wait box was sent away may still be talking to the unit: no
    // other work on the unit starts until it has ended.
    bool m_bReadingModel = false;
    void FillOptionList();
public slots:
    void OnBnClickedDefault();
    void OnBnClickedApply();
    // TIMER_UI: maps changes of the device state onto the controls.
    void OnTimerUi();
    // TIMER_OPERATION: the update's progress.
    void OnTimerOperation();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The lists' columns follow their lists' widths.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class UpdateHostForWindow;
    void OnInitDialog();
    // Focus for the page buttons, Alt+U/D/S, the tab order, and what screen readers say of
    // the controls that draw themselves.
    void SetUpKeyboardAndScreenReaders();
    // The lamp's accessible name follows the unit: "Unit connected" or "No unit".
    void ShowLampState();
    void SetupListColumns(CXListCtrl& list, const QStringList& names);
    void SetColumnWidths(CXListCtrl& list, const std::vector<int>& percents);
    void ApplyColumnWidths(CXListCtrl& list, const std::vector<int>& percents);
    void showPage(int page);
    void resetProgressCells();
    // Reads the model identification behind the wait box; m_ModelId gets the bytes read.
    ModelIdRead runModelRead();
    // m_nModel, read first when unknown. 0 when the read did not finish (the box was
    // sent away, or the unit was lost, which is said): the caller writes nothing.
    int knownModel();
    void OnDestroy();
    // The database page's helpers (database_page.cpp).
    // The rows a load gave, with the list rows made for them; the count and the map follow.
    void fillDatabaseList(db::CameraList cameras, std::vector<CXListRow> rows);
    // A value picked in the settings list goes into the settings values.
    void OnSettingsValuePicked(int row, int column);
    // A cell the user committed goes into its row, and the row's point follows.
    void OnDatabaseCellEdited(int row, int column);
    // "1,234 of 23,098 rows" under the list, and how far past the unit's room a list is.
    void ShowRowCount();
    // The Convert and Update buttons follow whether the list holds rows.
    void databaseListChanged();
    // The map beside the database list (database_map.cpp).
    void SetUpDatabaseMap();
    void OnMapToggled(bool shown);
    void OnTilesToggled(bool on);
    // The map shows the list's rows as they are now (when it is shown; else when it is).
    void refreshMapRows();
    void OnMapRowClicked(std::size_t row);
    void OnMapRowMoved(std::size_t row, double x, double y);
    void OnDatabaseRowSelected(int row);
    bool m_bSelectingFromMap = false;
    void handConvertedDfuToUpdatePage();

    Workers m_workers;
    std::unique_ptr<UpdateHostForWindow> m_updateHost;
    std::unique_ptr<UpdateSequence> m_sequence;
    std::unique_ptr<PresenceThread> m_presence;
    QTimer m_timerUi;
    QTimer m_timerOperation;
    int m_nPage = IDC_PAGE_UPDATE;
    // The camera list behind m_listDatabase, shown through it.
    CameraListAdaptor m_databaseRows{m_listDatabase};
    // The settings values behind m_listSettings.
    SettingsListAdaptor m_settingsRows{m_listSettings};
    // The controls' seed places and how they follow the window's size; the lists' column
    // shares, applied again when a list grows.
    WindowLayout m_layout;
    QSize m_seedClientSize;
    std::vector<std::pair<CXListCtrl*, std::vector<int>>> m_columnPercents;

    CBitmapButton m_btnBanner, m_btnPicture, m_btnPageUpdate, m_btnPageSettings, m_btnPageDatabase, m_btnLamp;
    CSkinButton m_btnUpdate, m_btnExit, m_btnMode, m_btnDefault, m_btnApply, m_btnUpload, m_btnSave, m_btnConvert,
        m_btnOpen, m_btnImport;
    QLabel m_lblRowCount;
};

} // namespace gpsu::app
