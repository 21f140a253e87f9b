#include "app/oskelt_dlg.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <QUrl>
#include <thread>

#include "app/accessible_roles.h"
#include "app/dialog_units.h"
#include "app/resources_init.h"
#include "app/update_host.h"
#include "listctrl/xheaderctrl.h"
#include "skin/global.h"
#include "tiles/tile_loader.h"
#include "ui/ui_prompts.h"
#include "update/update_messages.h"

namespace gpsu::app {

namespace {

QPixmap picture(const QString& name) {
    // The @2x picture keeps the window crisp on high-density screens.
    QPixmap sharp(":/" + name + "@2x.png");
    if (!sharp.isNull()) {
        sharp.setDevicePixelRatio(2.0);
        return sharp;
    }
    return QPixmap(":/" + name + ".png");
}

} // namespace

COskeltDlg::COskeltDlg(QWidget* parent) : CSkinDialog(parent) {
    gpsuInitResources();
    setObjectName("COskeltDlg");
    setWindowTitle(QStringLiteral("GPS Update"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    m_fonts[0] = QFont(QStringLiteral("Arial"), 8);
    m_fonts[1] = QFont(QStringLiteral("Arial"), 9);
    for (int size : {16, 32, 48, 64, 128, 256}) m_hIcon.addFile(QStringLiteral(":/app_icon_%1.png").arg(size));

    m_waitDlg.setParent(this, m_waitDlg.windowFlags());
    m_chkDb.setParent(this);
    m_chkUser.setParent(this);
    m_splitDatabase.addWidget(&m_listDatabase);
    m_splitDatabase.addWidget(&m_mapDatabase);
    m_listDatabase.setObjectName(QString::number(IDC_LIST_DATABASE));
    m_mapDatabase.setObjectName(QString::number(IDC_MAP_VIEW));

    const DialogUnits du(font());
    // The template's size is the area inside the frame; the controls sit in it.
    SetClientSize(du.size(427, 247));
    const QPoint client = ClientRect().topLeft();

    // Where each control sits at the seed size, and how it follows a bigger window: the
    // lists take the extra room, the buttons on the right stay on the right, the banner
    // and the picture stay centred, the page buttons where they are.
    constexpr Anchor FIXED{}, RIGHT{1, 0, 0, 0}, GROW_WIDE{0, 0, 1, 0}, GROW{0, 0, 1, 1};
    constexpr Anchor CENTRED{0.5, 0, 0, 0}, BOTTOM_CENTRED{0.5, 1, 0, 0}, BOTTOM_WIDE{0, 1, 1, 0},
        BOTTOM_RIGHT{1, 1, 0, 0};
    struct Place {
        QWidget* widget;
        int id;
        int x, y, w, h;
        const char* text;
        Anchor anchor;
    };
    const Place places[] = {
        {&m_btnBanner, IDC_BANNER, 7, 180, 414, 60, nullptr, BOTTOM_CENTRED},
        {&m_btnPageUpdate, IDC_PAGE_UPDATE, 7, 7, 57, 53, nullptr, FIXED},
        {&m_btnPageDatabase, IDC_PAGE_DATABASE, 7, 63, 57, 53, nullptr, FIXED},
        {&m_btnPageSettings, IDC_PAGE_SETTINGS, 7, 119, 57, 53, nullptr, FIXED},
        {&m_listUpdate, IDC_LIST_UPDATE, 69, 25, 350, 77, nullptr, GROW_WIDE},
        {&m_listSettings, IDC_LIST_SETTINGS, 69, 25, 350, 148, nullptr, GROW},
        {&m_splitDatabase, IDC_DATABASE_SPLIT, 69, 25, 350, 138, nullptr, GROW},
        {&m_lblRowCount, IDC_ROW_COUNT, 69, 165, 240, 8, nullptr, BOTTOM_WIDE},
        {&m_chkMap, IDC_MAP, 339, 165, 36, 8, "Map", BOTTOM_RIGHT},
        {&m_chkTiles, IDC_TILES, 379, 165, 40, 8, "Tiles", BOTTOM_RIGHT},
        {&m_btnPicture, IDC_PICTURE, 69, 118, 350, 56, nullptr, CENTRED},
        {&m_btnLamp, IDC_LAMP, 295, 7, 18, 16, nullptr, RIGHT},
        {&m_btnUpdate, IDC_UPDATE, 315, 7, 50, 16, "Update", RIGHT},
        {&m_btnExit, IDC_EXIT, 368, 7, 50, 16, "Exit", RIGHT},
        {&m_btnMode, IDC_MODE, 69, 7, 50, 16, "Manual", FIXED},
        {&m_btnDefault, IDC_DEFAULT, 69, 7, 50, 16, "Default", FIXED},
        {&m_btnApply, IDC_APPLY, 315, 7, 50, 16, "Apply", RIGHT},
        {&m_btnUpload, IDC_UPLOAD, 315, 7, 50, 16, "Upload", RIGHT},
        {&m_btnSave, IDC_SAVE, 262, 7, 50, 16, "Save", RIGHT},
        {&m_btnConvert, IDC_CONVERT, 163, 7, 48, 16, "Convert", FIXED},
        {&m_btnOpen, IDC_OPEN, 69, 7, 44, 16, "Open", FIXED},
        {&m_btnImport, IDC_IMPORT, 116, 7, 44, 16, "Import", FIXED},
        {&m_chkDb, IDC_CHECK_DB, 220, 7, 38, 8, "DB", RIGHT},
        {&m_chkUser, IDC_CHECK_USER, 220, 15, 38, 8, "USER", RIGHT},
    };
    for (const Place& p : places) {
        p.widget->setParent(this);
        p.widget->setObjectName(QString::number(p.id));
        const QRect seed = du.rect(p.x, p.y, p.w, p.h).translated(client);
        p.widget->setGeometry(seed);
        m_layout.add(p.widget, seed, p.anchor);
        if (p.text) {
            if (auto* button = qobject_cast<QAbstractButton*>(p.widget)) button->setText(QString::fromLatin1(p.text));
        }
    }
    // The seed layout is the smallest the window gets.
    m_seedClientSize = ClientRect().size();
    setMinimumSize(size());
    for (QPushButton* b : {&m_btnUpdate, &m_btnExit, &m_btnMode, &m_btnDefault, &m_btnApply, &m_btnUpload, &m_btnSave,
                           &m_btnConvert, &m_btnOpen, &m_btnImport})
        b->setAutoDefault(false);
    // Created disabled, as the window's template has them.
    for (QPushButton* b : {&m_btnUpload, &m_btnSave, &m_btnConvert, &m_btnOpen, &m_btnImport}) b->setEnabled(false);

    m_updateHost = std::make_unique<UpdateHostForWindow>(*this);
    m_sequence = std::make_unique<UpdateSequence>(m_Device, m_nDeviceState, m_nModel, m_ModelId, *m_updateHost);

    connect(&m_btnBanner, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedBanner);
    connect(&m_btnPageUpdate, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedPageUpdate);
    connect(&m_btnPageSettings, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedPageSettings);
    connect(&m_btnPageDatabase, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedPageDatabase);
    connect(&m_btnUpdate, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedUpdate);
    connect(&m_btnMode, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedMode);
    connect(&m_btnExit, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedExit);
    connect(&m_btnUpload, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedUpload);
    connect(&m_btnSave, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedSave);
    connect(&m_btnOpen, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedOpen);
    connect(&m_btnImport, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedImport);
    connect(&m_btnConvert, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedConvert);
    connect(&m_btnDefault, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedDefault);
    connect(&m_btnApply, &QAbstractButton::clicked, this, &COskeltDlg::OnBnClickedApply);
    connect(&m_timerUi, &QTimer::timeout, this, &COskeltDlg::OnTimerUi);
    connect(&m_timerOperation, &QTimer::timeout, this, &COskeltDlg::OnTimerOperation);

    OnInitDialog();
}

COskeltDlg::~COskeltDlg() { OnDestroy(); }

void COskeltDlg::OnDestroy() {
    // The presence thread and every worker end before the objects they use go away.
    m_timerUi.stop();
    m_timerOperation.stop();
    m_bWatchDevice = 0;
    if (m_presence) m_presence->stop();
    m_workers.waitForAll();
    m_sequence.reset();
}

void COskeltDlg::stopPresenceWatch() {
    if (m_presence) m_presence->stop();
}

void COskeltDlg::pollPresenceNow() {
    DeviceWatch watch(m_Device, m_nDeviceState);
    PollDevicePresence(watch);
}

void COskeltDlg::OnInitDialog() {
    setWindowIcon(m_hIcon);

    SetupListColumns(m_listUpdate, {"Type", "File", "Progress"});
    for (int row = 0; row < SLOT_COUNT; ++row) {
        m_listUpdate.InsertRow(row, QString::fromLatin1(SLOT_NAMES[std::size_t(row)]), m_listUpdate.m_crText,
                               m_listUpdate.m_crBackground);
        m_listUpdate.SetFileButtonCell(row, 1);
        m_listUpdate.SetCellText(row, 1, QStringLiteral("..."), colours::ORANGE);
        m_listUpdate.SetProgressCell(row, 2);
        m_listUpdate.UpdateProgress(row, 2, 0, COLOUR_WRITE);
    }
    SetColumnWidths(m_listUpdate, {25, 40, 30});

    SetupListColumns(m_listSettings, {"Option", "Value"});
    SetColumnWidths(m_listSettings, {40, 35});
    m_listSettings.hide();
    connect(&m_listSettings, &CXListCtrl::xlistctrlComboboxChange, this, &COskeltDlg::OnSettingsValuePicked);

    SetupListColumns(m_listDatabase, {"IDX", "X", "Y", "TYPE", "SPEED", "DIRTYPE", "DIRECTION"});
    SetColumnWidths(m_listDatabase, {10, 20, 20, 10, 10, 10, 15});
    m_splitDatabase.hide();
    // An edit of a cell goes into the camera list; the count and the map follow the list.
    connect(&m_listDatabase, &CXListCtrl::xlistctrlEditboxChange, this, &COskeltDlg::OnDatabaseCellEdited);
    SetUpDatabaseMap();

    // The push buttons' look: the skin's plate, with each command's icon on it.
    const struct {
        CSkinButton* button;
        SkinIconIndex icon;
    } looks[] = {
        {&m_btnUpdate, ICO_OK},     {&m_btnExit, ICO_CLOSE},      {&m_btnMode, ICO_SETTING},
        {&m_btnApply, ICO_OK},      {&m_btnDefault, ICO_SETTING}, {&m_btnUpload, ICO_OK},
        {&m_btnSave, ICO_SAVE},     {&m_btnConvert, ICO_CONVERT}, {&m_btnOpen, ICO_OPEN},
        {&m_btnImport, ICO_IMPORT},
    };
    for (const auto& look : looks) {
        look.button->SetBitmaps(&theGlobal.m_Bitmap[BMP_BTN_BASE].hBitmap, theGlobal.m_crTransparent);
        look.button->SetIcon(&theGlobal.m_hIcon[look.icon][ICON_16]);
    }
    m_sequence->setAutoApply(false);

    m_btnBanner.LoadBitmaps(picture("banner"));
    m_btnPageUpdate.LoadBitmaps(picture("page_update"));
    m_btnPageSettings.LoadBitmaps(picture("page_settings"), picture("page_settings"),
                                  picture("page_settings_disabled"));
    m_btnPageDatabase.LoadBitmaps(picture("page_database"));
    m_btnPicture.LoadBitmaps(picture("decoration"));
    m_btnLamp.LoadBitmaps(picture("lamp_on"), picture("lamp_on"), picture("lamp_off"));
    // The picture and the lamp are for looking at only.
    m_btnPicture.setAttribute(Qt::WA_TransparentForMouseEvents);
    m_btnLamp.setAttribute(Qt::WA_TransparentForMouseEvents);
    SetUpKeyboardAndScreenReaders();

    for (QWidget* w :
         std::initializer_list<QWidget*>{&m_btnPageSettings, &m_btnUpdate, &m_btnLamp, &m_btnApply, &m_btnUpload})
        w->setEnabled(false);
    ShowLampState();
    for (QWidget* w : std::initializer_list<QWidget*>{&m_btnApply, &m_btnDefault, &m_btnUpload, &m_btnSave,
                                                      &m_btnConvert, &m_btnOpen, &m_btnImport, &m_chkDb, &m_chkUser,
                                                      &m_lblRowCount, &m_chkMap, &m_chkTiles})
        w->hide();
    ShowRowCount();

    m_nDeviceState = DS_NODEVICE;
    m_nShownState = DS_NODEVICE;
    m_nModel = 0;
    m_bWatchDevice = 1;

    m_timerUi.start(TIMER_PERIOD_MS);
    m_presence = std::make_unique<PresenceThread>(m_Device, m_nDeviceState);
    m_bUploading = 0;
}

void COskeltDlg::SetUpKeyboardAndScreenReaders() {
    // The page buttons take the focus like the push buttons, and Alt with the first letter
    // of the page opens it.
    const struct {
        CBitmapButton* button;
        const char* name;
        Qt::Key key;
    } pages[] = {
        {&m_btnPageUpdate, "Update page", Qt::Key_U},
        {&m_btnPageDatabase, "Database page", Qt::Key_D},
        {&m_btnPageSettings, "Settings page", Qt::Key_S},
    };
    for (const auto& page : pages) {
        page.button->setFocusPolicy(Qt::StrongFocus);
        page.button->setAccessibleName(QString::fromLatin1(page.name));
        // A shortcut of its own rather than the button's, which would press it only after
        // a flash of its pressed picture.
        const QKeySequence keys(Qt::ALT | page.key);
        auto* shortcut = new QShortcut(keys, this); // owned by the window
        connect(shortcut, &QShortcut::activated, page.button, &QAbstractButton::click);
        page.button->setToolTip(
            QStringLiteral("%1 (%2)").arg(QString::fromLatin1(page.name), keys.toString(QKeySequence::NativeText)));
    }
    // The banner is a link only when the build names an address.
    m_btnBanner.setAccessibleName(QStringLiteral("GPS Update"));
    if (!QStringLiteral(GPSU_VENDOR_URL).isEmpty()) m_btnBanner.setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(m_btnLamp, QAccessible::Indicator);
    setAccessibleRole(m_btnPicture, QAccessible::Graphic);
    m_btnPicture.setAccessibleName(QStringLiteral("A computer sending an update to the unit"));
    m_listUpdate.setAccessibleName(QStringLiteral("Memory areas"));
    m_listSettings.setAccessibleName(QStringLiteral("Settings"));
    m_listDatabase.setAccessibleName(QStringLiteral("Camera database"));

    // Tab goes as the eye does: the pages down the left, then the commands above the list
    // from left to right, then the list, then the banner. Hidden controls are passed over.
    const std::initializer_list<QWidget*> order{
        &m_btnPageUpdate, &m_btnPageDatabase, &m_btnPageSettings, &m_btnMode,    &m_btnDefault,
        &m_btnOpen,       &m_btnImport,       &m_btnConvert,      &m_btnSave,    &m_btnUpload,
        &m_btnApply,      &m_btnUpdate,       &m_btnExit,         &m_listUpdate, &m_listSettings,
        &m_listDatabase,  &m_mapDatabase,     &m_chkMap,          &m_chkTiles,   &m_btnBanner};
    for (auto it = order.begin(); it + 1 != order.end(); ++it) setTabOrder(*it, *(it + 1));
}

void COskeltDlg::ShowLampState() {
    m_btnLamp.setAccessibleName(m_btnLamp.isEnabled() ? QStringLiteral("Unit connected") : QStringLiteral("No unit"));
}

void COskeltDlg::SetupListColumns(CXListCtrl& list, const QStringList& names) {
    for (int i = 0; i < names.size(); ++i) list.InsertColumn(i, names[i], Qt::AlignLeft, 0);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.SetListFont();
    // The skin kit's fonts once start-up has made them; the window's own until then.
    list.m_pDrawFont = theGlobal.m_pFont[1] ? theGlobal.m_pFont[1].get() : &m_fonts[1];
    list.m_crGrid = colours::LIST_GRID;
    auto* header = new CXHeaderCtrl(&list);
    list.SetHeaderCtrl(header);
    header->m_nHeight = CXListCtrl::HEADER_HEIGHT;
    header->m_pFont = theGlobal.m_pFont[0] ? theGlobal.m_pFont[0].get() : &m_fonts[0];
    header->setFixedHeight(header->m_nHeight);
    header->viewport()->update();
    list.viewport()->update();
}

void COskeltDlg::resizeEvent(QResizeEvent* event) {
    CSkinDialog::resizeEvent(event);
    if (m_seedClientSize.isEmpty()) return; // still being laid out
    m_layout.apply(ClientRect().size() - m_seedClientSize);
}

void COskeltDlg::SetColumnWidths(CXListCtrl& list, const std::vector<int>& percents) {
    // Kept, so that the columns share a list of any width as they shared the seed one:
    // whatever resizes the list (the window, the map's splitter) has them follow.
    auto known = std::find_if(m_columnPercents.begin(), m_columnPercents.end(),
                              [&](const auto& entry) { return entry.first == &list; });
    if (known == m_columnPercents.end()) {
        m_columnPercents.emplace_back(&list, percents);
        list.installEventFilter(this);
    } else {
        known->second = percents;
    }
    ApplyColumnWidths(list, percents);
}

bool COskeltDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        for (const auto& [list, percents] : m_columnPercents)
            if (list == watched) ApplyColumnWidths(*list, percents);
    return CSkinDialog::eventFilter(watched, event);
}

void COskeltDlg::ApplyColumnWidths(CXListCtrl& list, const std::vector<int>& percents) {
    const int width = list.width();
    for (std::size_t i = 0; i < percents.size(); ++i) list.SetColumnWidth(int(i), percents[i] * width / 100);
    list.update();
}

QWidget* COskeltDlg::control(int id) const { return findChild<QWidget*>(QString::number(id)); }

void COskeltDlg::showPage(int page) {
    m_nPage = page;
    const bool update = page == IDC_PAGE_UPDATE, settings = page == IDC_PAGE_SETTINGS,
               database = page == IDC_PAGE_DATABASE;
    m_listUpdate.setVisible(update);
    m_listSettings.setVisible(settings);
    m_splitDatabase.setVisible(database);
    m_btnMode.setVisible(update);
    m_btnDefault.setVisible(settings);
    m_btnApply.setVisible(settings);
    m_btnPicture.setVisible(update);
    m_btnUpdate.setVisible(update);
    m_btnLamp.setVisible(update);
    m_btnUpload.setVisible(database);
    m_btnSave.setVisible(database);
    m_btnConvert.setVisible(database);
    m_btnOpen.setVisible(database);
    m_btnImport.setVisible(database);
    m_lblRowCount.setVisible(database);
    m_chkMap.setVisible(database);
    m_chkTiles.setVisible(database);
    if (database) {
        m_btnOpen.setEnabled(true);
        m_btnImport.setEnabled(!m_bUploading);
    }
}

void COskeltDlg::OnBnClickedPageUpdate() { showPage(IDC_PAGE_UPDATE); }

ModelIdRead COskeltDlg::runModelRead() {
    m_ModelId = {0, 0};
    auto read = std::make_shared<ModelIdRead>();
    const unsigned pauseMs = m_bPauses ? 1000 : 0;
    m_bReadingModel = true;
    const bool ended = m_workers.runBehindWaitBox(
        m_waitDlg,
        [this, read, pauseMs] {
            std::string failure;
            // A read that broke off has not said which model this is, as a lost unit has not.
            if (!runGuarded([&] { *read = readModelId(m_Device); }, failure))
                *read = {ModelIdRead::Outcome::Lost, {0, 0}, failure};
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        },
        [this] { m_bReadingModel = false; });
    // A read the user did not wait for has not said which model this is.
    if (!ended) return {ModelIdRead::Outcome::Dismissed, {0, 0}, "the wait box was closed before the read ended"};
    m_ModelId = read->id;
    return *read;
}

int COskeltDlg::knownModel() {
    if (m_nModel != 0) return m_nModel;
    const ModelIdRead read = runModelRead();
    m_nModel = read.model();
    if (read.outcome == ModelIdRead::Outcome::Lost) ui::prompts().message(this, QString::fromLatin1(MSG_CONNECT_CABLE));
    return m_nModel;
}

void COskeltDlg::OnBnClickedBanner() {
    const QString address = QStringLiteral(GPSU_VENDOR_URL);
    if (!address.isEmpty()) QDesktopServices::openUrl(QUrl(address));
}

void COskeltDlg::OnBnClickedExit() {
    if (!mayEndWork()) return;
    accept();
}

bool COskeltDlg::mayEndWork() {
    if (!workIsRunning()) return true;
    if (!ui::prompts().confirm(this, QString::fromLatin1(MSG_EXIT_WHILE_WORKING))) return false;
    // Stopped here rather than by the window's end, so that the unit is let go before
    // the window disappears.
    m_sequence->stop();
    return true;
}

void COskeltDlg::resetProgressCells() {
    for (int row = 0; row < SLOT_COUNT; ++row) m_listUpdate.UpdateProgress(row, 2, 0, COLOUR_WRITE);
}

void COskeltDlg::OnTimerUi() {
    const std::int32_t state = m_nDeviceState.load();
    if (state == m_nShownState) return;
    m_nShownState = state;
    if (state == DS_NODEVICE) {
        m_sequence->deviceLost();
        // The next unit may be of the other model: read it afresh.
        m_nModel = 0;
        for (QWidget* w :
             std::initializer_list<QWidget*>{&m_btnUpdate, &m_btnLamp, &m_btnApply, &m_btnUpload, &m_btnPageSettings})
            w->setEnabled(false);
        ShowLampState();
        resetProgressCells();
    } else if (state == DS_READY) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{&m_btnUpdate, &m_btnLamp, &m_btnApply, &m_btnUpload, &m_btnPageSettings})
            w->setEnabled(true);
        ShowLampState();
    }
}

void COskeltDlg::OnTimerOperation() { m_sequence->tick(); }

void COskeltDlg::OnBnClickedUpdate() {
    // One thing at a time talks to the unit, even when the user sent a wait box away.
    if (m_bApplying || m_bUploading || m_bReadingModel) return;
    std::array<std::string, SLOT_COUNT> texts;
    for (int row = 0; row < SLOT_COUNT; ++row) texts[std::size_t(row)] = m_listUpdate.GetItemText(row, 1).toStdString();
    m_sequence->start(texts);
}

void COskeltDlg::OnBnClickedMode() {
    if (m_sequence->updating()) return;
    const bool automatic = m_sequence->toggleAutoApply();
    m_btnMode.setText(automatic ? QStringLiteral("Auto") : QStringLiteral("Manual"));
}

void COskeltDlg::closeEvent(QCloseEvent* event) {
    // The desktop's close request (its Alt+F4, the taskbar, logging out) cannot be told
    // apart on Linux. It ends an idle window as Exit does; while the unit is being
    // written or read it is refused, so a half-written unit is never left behind.
    if (event->spontaneous()) {
        if (workIsRunning()) {
            event->ignore();
            return;
        }
        QDialog::closeEvent(event);
        return;
    }
    // The skinned close box asks as Exit does.
    if (!mayEndWork()) {
        event->ignore();
        return;
    }
    CSkinDialog::closeEvent(event);
}

bool COskeltDlg::workIsRunning() const {
    return m_sequence->updating() || m_bUploading || m_bApplying || m_workers.running() > 0;
}

void COskeltDlg::keyPressEvent(QKeyEvent* event) {
    // Enter, Escape and Alt+F4 do not end the window (the skinned dialog swallows them);
    // only Exit and the close box do.
    CSkinDialog::keyPressEvent(event);
}

} // namespace gpsu::app
