#include "app/settings_page.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <memory>

#include "app/button_looks.h"
#include "app/control_ids.h"
#include "settings/settings_list.h"
#include "unit/settings_transfer.h"

namespace gpsu::app {

namespace {

// What one Apply has come to; the worker and the wait box may end in either order.
struct ApplyRun {
    std::string message;
    bool ended = false;     // the write is over
    bool boxClosed = false; // the wait box is gone (the write ended, or the user dismissed it)
    bool shown = false;
};

} // namespace

SettingsPage::SettingsPage(PageContext& context) : context_(context) {
    connect(&default_, &QAbstractButton::clicked, this, &SettingsPage::onDefault);
    connect(&apply_, &QAbstractButton::clicked, this, &SettingsPage::onApply);
    // A value picked in the list goes into the settings values.
    connect(&list_, &CXListCtrl::xlistctrlComboboxChange, this, [this](int row, int column) {
        if (column == 1) rows_.takeCellPick(row);
    });
}

std::vector<ControlPlace> SettingsPage::places() {
    using namespace anchors;
    return {
        {&list_, IDC_LIST_SETTINGS, 69, 25, 350, 148, nullptr, GROW},
        {&default_, IDC_DEFAULT, 69, 7, 50, 16, QT_TRANSLATE_NOOP("WindowButtons", "Default"), FIXED},
        {&apply_, IDC_APPLY, 315, 7, 50, 16, QT_TRANSLATE_NOOP("WindowButtons", "Apply"), RIGHT},
    };
}

void SettingsPage::setUp() {
    context_.columns().setUp(list_, {QCoreApplication::translate("SettingsPage", "Option"),
                                     QCoreApplication::translate("SettingsPage", "Value")});
    context_.columns().setWidths(list_, {OPTION_SHARE, VALUE_SHARE});
    list_.setAccessibleName(QCoreApplication::translate("SettingsPage", "Settings"));
    dressButton(apply_, ICO_OK);
    dressButton(default_, ICO_SETTING);
    apply_.setEnabled(false);
    setVisible(false);
}

void SettingsPage::setVisible(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{&list_, &default_, &apply_}) w->setVisible(shown);
}

bool SettingsPage::prepareToOpen() {
    const UnitJob running = context_.unit().runningJob();
    if (running == UnitJob::Update || running == UnitJob::ModelRead) return false;
    const int model = context_.knownModel();
    if (!model) return false;
    fillForModel(model);
    return true;
}

void SettingsPage::fillForModel(int model) {
    rows_.show(SettingsValues(model));
    fitOptionColumn();
    onDefault();
}

// The option column takes what its longest label needs (longer in some languages), up to
// two thirds of the list; never less than the layout's share.
void SettingsPage::fitOptionColumn() {
    if (!list_.m_pDrawFont || list_.width() <= 0) return;
    const QFontMetrics metrics(*list_.m_pDrawFont);
    int widest = 0;
    for (int row = 0; row < list_.GetItemCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(list_.GetItemText(row, 0)));
    // Room for the cell's margins and the scroll bar's share.
    const int wanted = (widest + 3 * metrics.averageCharWidth()) * 100 / list_.width() + 1;
    const int option = std::clamp(wanted, OPTION_SHARE, 66);
    context_.columns().setWidths(list_, {option, std::min(VALUE_SHARE, 97 - option)});
}

// The defaults of the options the list shows: those of the attached model whenever the
// page has just been opened.
void SettingsPage::onDefault() {
    if (list_.GetColumnCount() < 2) return;
    rows_.setDefaults();
}

void SettingsPage::onApply() {
    if (context_.unit().busy()) return;
    // The unit may have been changed since the model was read (a lost unit forgets its
    // model): the attached one is asked, and a read that did not finish writes nothing.
    const int model = context_.knownModel();
    if (!model) return;
    // A unit of another model than the list was filled for must not get these values,
    // nor be wiped with an empty block: the page is rebuilt for it instead, for the user
    // to check before pressing Apply again.
    if (ListIsForAnotherModel(model, values().model())) {
        fillForModel(model);
        context_.message(SwappedUnitMessage(model));
        return;
    }
    const SettingsBlock block = values().blockFor(model);
    std::string refusal;
    std::optional<UnitJobLease> lease = context_.unit().begin(UnitJob::SettingsWrite, &refusal);
    if (!lease) return;

    // The write runs on a worker so that the window keeps painting; the user waits in the
    // wait box, and its message comes once both the write and the box are over.
    auto held = std::make_shared<UnitJobLease>(std::move(*lease));
    auto run = std::make_shared<ApplyRun>();
    auto showOnce = [this, run] {
        if (!run->ended || !run->boxClosed || run->shown) return;
        run->shown = true;
        context_.message(run->message);
    };
    UnitAccess& device = context_.unit().device();
    context_.runJob(
        [&device, block] {
            std::string message;
            static_cast<void>(device.writeSettings(block, &message));
            return message;
        },
        [](const std::string&) { return setOptionResultText(false); },
        [held, run, showOnce](std::string message) {
            held->release();
            run->message = std::move(message);
            run->ended = true;
            showOnce();
        });
    run->boxClosed = true;
    showOnce();
}

} // namespace gpsu::app
