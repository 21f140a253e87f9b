#include "app/oskelt_dlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFont>
#include <QShortcut>
#include <QUrl>

#include "app/accessible_roles.h"
#include "app/button_looks.h"
#include "app/dialog_units.h"
#include "app/resources_init.h"
#include "device/discovery.h"
#include "ui/ui_prompts.h"
#include "update/update_messages.h"

namespace gpsu::app {

namespace {

// Where the page pictures (96 x 96) have their captions, inside the tile's edge, and in
// which colour.
const QRectF PAGE_CAPTION_BAND(4, 63, 88, 24);
const QColor PAGE_CAPTION_INK(0x23, 0x3B, 0x55);

} // namespace

COskeltDlg::COskeltDlg(QWidget* parent) : CSkinDialog(parent) {
    gpsuInitResources();
    setObjectName("COskeltDlg");
    setWindowTitle(QStringLiteral("GPS Update"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    for (int size : {16, 32, 48, 64, 128, 256}) icon_.addFile(QStringLiteral(":/app_icon_%1.png").arg(size));
    waitDlg_.setParent(this, waitDlg_.windowFlags());

    update_ = std::make_unique<UpdatePage>(context_);
    database_ = std::make_unique<DatabasePage>(context_);
    settings_ = std::make_unique<SettingsPage>(context_);
    update_->setApplySettings([this] { settings_->onApply(); });
    database_->setOnListChanged([this](bool any) { update_->setUpdateEnabled(any); });
    database_->setOnConverted([this](const std::string& path) {
        update_->takeConvertedImage(path);
        OnBnClickedPageUpdate();
    });
    layOutControls();

    const std::pair<QAbstractButton*, void (COskeltDlg::*)()> commands[] = {
        {&banner_, &COskeltDlg::OnBnClickedBanner},
        {&pageUpdate_, &COskeltDlg::OnBnClickedPageUpdate},
        {&pageSettings_, &COskeltDlg::OnBnClickedPageSettings},
        {&pageDatabase_, &COskeltDlg::OnBnClickedPageDatabase},
        {&exit_, &COskeltDlg::OnBnClickedExit}};
    for (const auto& [button, command] : commands) connect(button, &QAbstractButton::clicked, this, command);
    connect(&timerUi_, &QTimer::timeout, this, &COskeltDlg::OnTimerUi);
    connect(this, &CSkinDialog::captionMenuRequested, &languageMenu_, &LanguageMenu::popUpAt);
    // The banner offers the same menu, for a frame the window system draws.
    banner_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&banner_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { languageMenu_.popUpAt(banner_.mapToGlobal(at)); });

    OnInitDialog();
}

COskeltDlg::~COskeltDlg() {
    // The presence thread and every worker end before the objects they use go away.
    timerUi_.stop();
    if (presence_) presence_->stop();
    workers_.waitForAll();
    settings_.reset();
    database_.reset();
    update_.reset();
}

void COskeltDlg::layOutControls() {
    const DialogUnits du(font());
    // The template's size is the area inside the frame; the controls sit in it.
    SetClientSize(du.size(427, 247));
    const QPoint client = ClientRect().topLeft();
    // Where each control sits at the seed size, and how it follows a bigger window: the
    // lists take the extra room, the buttons on the right stay on the right, the banner
    // and the picture stay centred, the page buttons where they are.
    using namespace anchors;
    std::vector<ControlPlace> places = {
        {&banner_, IDC_BANNER, 7, 180, 414, 60, nullptr, BOTTOM_CENTRED},
        {&pageUpdate_, IDC_PAGE_UPDATE, 7, 7, 57, 53, nullptr, FIXED},
        {&pageDatabase_, IDC_PAGE_DATABASE, 7, 63, 57, 53, nullptr, FIXED},
        {&pageSettings_, IDC_PAGE_SETTINGS, 7, 119, 57, 53, nullptr, FIXED},
        {&exit_, IDC_EXIT, 368, 7, 50, 16, QT_TRANSLATE_NOOP("WindowButtons", "Exit"), RIGHT},
    };
    // Each page's controls and the window's own share the lines they are fitted in.
    textGroups_.clear();
    for (WindowPage* page : pages()) {
        const std::vector<ControlPlace> more = page->places();
        places.insert(places.end(), more.begin(), more.end());
        std::vector<QWidget*> group{&exit_};
        for (const ControlPlace& p : more) group.push_back(p.widget);
        textGroups_.push_back(std::move(group));
    }
    for (const ControlPlace& p : places) {
        p.widget->setParent(this);
        p.widget->setObjectName(QString::number(p.id));
        const QRect seed = du.rect(p.x, p.y, p.w, p.h).translated(client);
        p.widget->setGeometry(seed);
        layout_.add(p.widget, seed, p.anchor);
        if (p.text) {
            if (auto* button = qobject_cast<QAbstractButton*>(p.widget))
                button->setText(QCoreApplication::translate("WindowButtons", p.text));
        }
    }
    // The seed layout is the smallest the window gets.
    seedClientSize_ = ClientRect().size();
    setMinimumSize(size());
}

void COskeltDlg::stopPresenceWatch() {
    if (presence_) presence_->stop();
}

void COskeltDlg::OnInitDialog() {
    setWindowIcon(icon_);
    for (WindowPage* page : pages()) page->setUp();
    dressButton(exit_, ICO_CLOSE);
    banner_.LoadBitmaps(windowPicture("banner"));
    pageUpdate_.LoadBitmaps(windowPicture("page_update"));
    pageSettings_.LoadBitmaps(windowPicture("page_settings"), windowPicture("page_settings"),
                              windowPicture("page_settings_disabled"));
    pageDatabase_.LoadBitmaps(windowPicture("page_database"));
    pageSettings_.setEnabled(false);
    // The page pictures carry their captions in English; another language paints its own
    // over them, where the pictures have theirs.
    const std::pair<CBitmapButton*, const char*> captions[] = {
        {&pageUpdate_, QT_TRANSLATE_NOOP("PageButtons", "Update")},
        {&pageDatabase_, QT_TRANSLATE_NOOP("PageButtons", "Database")},
        {&pageSettings_, QT_TRANSLATE_NOOP("PageButtons", "Settings")}};
    for (const auto& [button, english] : captions) {
        const QString caption = QCoreApplication::translate("PageButtons", english);
        if (caption != QLatin1String(english)) button->SetCaption(caption, PAGE_CAPTION_BAND, PAGE_CAPTION_INK);
    }
    fitTexts();
    SetUpKeyboardAndScreenReaders();

    timerUi_.start(TIMER_PERIOD_MS);
    update_->setChooseUnit([this](const std::string& path) { chooseUnit(path); });
    presence_ = std::make_unique<PresenceThread>([this] { lookForUnits(); });
}

// Texts longer than the English ones the layout was drawn for (other languages) widen
// their buttons, and the window when a line would overflow; the English window is as laid out.
void COskeltDlg::fitTexts() {
    const int shortfall = layout_.fitWidths(textGroups_, [](const QWidget* widget) {
        if (const auto* button = qobject_cast<const CSkinButton*>(widget)) return button->WidthForText();
        if (const auto* box = qobject_cast<const QCheckBox*>(widget)) return box->sizeHint().width();
        return 0;
    });
    if (shortfall > 0) {
        seedClientSize_ += QSize(shortfall, 0);
        SetClientSize(seedClientSize_);
        setMinimumSize(size());
    }
    layout_.apply(ClientRect().size() - seedClientSize_);
}

void COskeltDlg::SetUpKeyboardAndScreenReaders() {
    // The page buttons take the focus like the push buttons, and Alt with the first letter
    // of the page opens it.
    const struct {
        CBitmapButton* button;
        const char* name;
        Qt::Key key;
    } pages[] = {
        {&pageUpdate_, QT_TRANSLATE_NOOP("MainWindow", "Update page"), Qt::Key_U},
        {&pageDatabase_, QT_TRANSLATE_NOOP("MainWindow", "Database page"), Qt::Key_D},
        {&pageSettings_, QT_TRANSLATE_NOOP("MainWindow", "Settings page"), Qt::Key_S},
    };
    for (const auto& page : pages) {
        page.button->setFocusPolicy(Qt::StrongFocus);
        const QString name = QCoreApplication::translate("MainWindow", page.name);
        page.button->setAccessibleName(name);
        // A shortcut of its own rather than the button's, which would press it only after
        // a flash of its pressed picture.
        const QKeySequence keys(Qt::ALT | page.key);
        auto* shortcut = new QShortcut(keys, this); // owned by the window
        connect(shortcut, &QShortcut::activated, page.button, &QAbstractButton::click);
        page.button->setToolTip(QStringLiteral("%1 (%2)").arg(name, keys.toString(QKeySequence::NativeText)));
    }
    // The banner is a link only when the build names an address.
    banner_.setAccessibleName(QStringLiteral("GPS Update"));
    if (!QStringLiteral(GPSU_VENDOR_URL).isEmpty()) banner_.setFocusPolicy(Qt::StrongFocus);

    // Tab goes as the eye does: the pages down the left, then the commands above the list
    // from left to right, then the list and the commands under it, then the banner. Hidden
    // controls are passed over.
    const int order[] = {IDC_PAGE_UPDATE, IDC_PAGE_DATABASE, IDC_PAGE_SETTINGS, IDC_MODE,          IDC_DEFAULT,
                         IDC_OPEN,        IDC_IMPORT,        IDC_CONVERT,       IDC_SAVE,          IDC_UPLOAD,
                         IDC_APPLY,       IDC_UNIT_CHOOSER,  IDC_UPDATE,        IDC_EXIT,          IDC_LIST_UPDATE,
                         IDC_BACKUP,      IDC_RESTORE,       IDC_LIST_SETTINGS, IDC_LIST_DATABASE, IDC_MAP_VIEW,
                         IDC_MAP,         IDC_TILES,         IDC_BANNER};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(control(order[i]), control(order[i + 1]));
}

void COskeltDlg::resizeEvent(QResizeEvent* event) {
    CSkinDialog::resizeEvent(event);
    if (seedClientSize_.isEmpty()) return; // still being laid out
    layout_.apply(ClientRect().size() - seedClientSize_);
}

QWidget* COskeltDlg::control(int id) const { return findChild<QWidget*>(QString::number(id)); }

void COskeltDlg::showPage(int page) {
    page_ = page;
    const int ids[] = {IDC_PAGE_UPDATE, IDC_PAGE_SETTINGS, IDC_PAGE_DATABASE};
    for (std::size_t i = 0; i < std::size(ids); ++i) pages()[i]->setVisible(page == ids[i]);
}

void COskeltDlg::OnBnClickedPageUpdate() { showPage(IDC_PAGE_UPDATE); }

void COskeltDlg::OnBnClickedPageDatabase() { showPage(IDC_PAGE_DATABASE); }

void COskeltDlg::OnBnClickedPageSettings() {
    if (settings_->prepareToOpen()) showPage(IDC_PAGE_SETTINGS);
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
    if (!ui::prompts().confirm(this, QString::fromStdString(exitWhileWorkingMessage()))) return false;
    // Stopped here rather than by the window's end, so that the unit is let go before
    // the window disappears.
    update_->stop();
    return true;
}

void COskeltDlg::lookForUnits() {
    const std::vector<DfuInterfaceInfo> interfaces = listDfuInterfaces();
    unit_.poll(interfaces);
    roster_.update(interfaces, unit_.attached() ? unit_.identity().path : std::string(), unit_.model());
}

void COskeltDlg::showUnits() {
    const std::vector<RosterEntry> units = roster_.units();
    if (units.size() >= 2) unit_.pin();
    std::string chosen = unit_.chosenPath();
    if (chosen.empty() && unit_.attached()) chosen = unit_.identity().path;
    update_->showUnits(units, chosen);
    shownChoice_ = unit_.chosenPath();
}

bool COskeltDlg::chooseUnit(const std::string& path) {
    if (workIsRunning()) {
        showUnits(); // back to the unit the work runs on
        return false;
    }
    if (path != unit_.chosenPath()) unit_.choose(path);
    showUnits();
    return true;
}

void COskeltDlg::OnTimerUi() {
    if (roster_.changes() != shownRoster_ || unit_.chosenPath() != shownChoice_) {
        shownRoster_ = roster_.changes();
        showUnits();
    }
    update_->setChooserEnabled(!workIsRunning());
    update_->setWorkRunning(workIsRunning());
    const std::int32_t state = unit_.deviceState().load();
    if (state == shownState_) return;
    shownState_ = state;
    if (state != DS_NODEVICE && state != DS_READY) return;
    const bool ready = state == DS_READY;
    for (WindowPage* page : pages()) page->unitChanged(ready);
    pageSettings_.setEnabled(ready);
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
    // A running update holds the unit as its job, so the session's job covers it too.
    return unit_.busy() || workers_.running() > 0;
}

} // namespace gpsu::app
