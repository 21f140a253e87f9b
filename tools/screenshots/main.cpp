// gps-update-screenshots [--lang CODE] DIR: the pictures of the window's three pages for the README,
// taken as a user would see them. The window runs offscreen against a simulated unit in
// a temporary folder and is driven through its own buttons: the database page after an
// Upload of both tables, the update page after Convert handed the new image to it and
// Update wrote it, the settings page after it was opened, the three pages of a grown
// window, the database page's map, and the update page with a second unit plugged in.
// Writes DIR/database.png, DIR/update.png, DIR/settings.png, DIR/database-large.png,
// DIR/update-large.png, DIR/settings-large.png, DIR/database-map.png and DIR/units.png.
// With --lang the window speaks that language, as it does when gps-update is started with
// it.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/app_language.h"
#include "app/oskelt_app.h"
#include "app/oskelt_dlg.h"
#include "app/upload_sel_dlg.h"
#include "device/background_operation.h"
#include "device/discovery.h"
#include "sim/sim_backend.h"
#include "sim/sim_unit.h"
#include "ui/ui_prompts.h"

using namespace gpsu;
using namespace gpsu::app;

namespace {

// Answers the window's questions at once: file dialogs from a queue, message boxes are
// printed (a picture with a message in it would be a failed picture).
class ScriptedPrompts final : public ui::Prompts {
public:
    std::deque<QString> answers;
    int messages = 0;

    void message(QWidget*, const QString& text) override {
        std::fprintf(stderr, "gps-update-screenshots: the window said: %s\n", qPrintable(text));
        ++messages;
    }
    bool confirm(QWidget*, const QString&) override { return false; }
    ui::StoppableAnswer confirmStoppable(QWidget*, const QString&) override { return {}; }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return next(); }
    QStringList openFiles(QWidget*, const QString&, const QString&, const QString&) override {
        const QString answer = next();
        return answer.isEmpty() ? QStringList() : QStringList{answer};
    }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return next();
    }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return next(); }

private:
    QString next() {
        if (answers.empty()) return {};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class Session {
public:
    explicit Session(const QString& unitFolder, int model = 1) {
        sim::SimOptions options;
        options.folder = unitFolder.toStdString();
        options.modelForNewFolder = model;
        std::string error;
        unit_ = sim::SimUnit::open(options, &error);
        if (!unit_) throw std::runtime_error("simulated unit: " + error);
        // A unit on this machine's USB must not get into the pictures.
        setUsbEnabled(false);
        path_ = addSimulatedUnit(unit_);
    }
    ~Session() { removeSimulatedUnit(path_); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    std::shared_ptr<sim::SimUnit> unit_;
    std::string path_;
};

void click(COskeltDlg& w, int id) {
    QTest::mouseClick(w.control(id), Qt::LeftButton);
    w.workers().waitForAll();
    QApplication::processEvents();
}

void upload(COskeltDlg& w) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<CUploadSelDlg*>(QApplication::activeModalWidget());
        if (!box) return;
        for (int id : {CUploadSelDlg::IDC_CHECK_DB, CUploadSelDlg::IDC_CHECK_USER, CUploadSelDlg::IDC_OK})
            QTest::mouseClick(box->findChild<QWidget*>(QString::number(id)), Qt::LeftButton);
    });
    click(w, IDC_UPLOAD);
}

// The update runs on the window's own timer and workers; the timer is ticked as soon as
// the unit has finished each step instead of after its period.
void runUpdate(COskeltDlg& w) {
    click(w, IDC_UPDATE);
    for (int tick = 0; tick < 10000 && w.sequence().updating(); ++tick) {
        w.workers().waitForAll();
        QApplication::processEvents();
        if (w.operationTimer().isActive()) {
            w.unit().device().waitForOperation();
            w.sequence().tick();
        }
    }
    // The UI timer's next tick: the commands that stood aside while the update ran are back.
    w.OnTimerUi();
}

bool save(COskeltDlg& w, const QDir& out, const char* name) {
    QApplication::processEvents();
    const QString file = out.filePath(QString::fromLatin1(name));
    if (!w.grab().save(file)) {
        std::fprintf(stderr, "gps-update-screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// The window with the unit chooser's list open over it: the list is a window of its own,
// drawn onto the window's picture where it shows.
bool saveWithChooserOpen(COskeltDlg& w, const QDir& out, const char* name) {
    QComboBox& chooser = w.updatePage().chooser();
    chooser.showPopup();
    QApplication::processEvents();
    QWidget* list = chooser.view()->window();
    QPixmap picture = w.grab();
    {
        QPainter painter(&picture);
        painter.drawPixmap(w.mapFromGlobal(list->mapToGlobal(QPoint(0, 0))), list->grab());
    }
    chooser.hidePopup();
    const QString file = out.filePath(QString::fromLatin1(name));
    if (!picture.save(file)) {
        std::fprintf(stderr, "gps-update-screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString language = askedLanguage(arguments);
    if (arguments.size() < 2 || arguments.last().startsWith(QLatin1Char('-')) || arguments.last() == language) {
        std::fprintf(stderr, "usage: gps-update-screenshots [--lang CODE] DIR\n");
        return 2;
    }
    // English unless asked: the README's pictures should not follow the desktop's language.
    AppLanguage translators;
    if (!translators.install(language.isEmpty() ? QStringLiteral("en") : language)) {
        std::fprintf(stderr, "gps-update-screenshots: there is no translation into %s\n", qPrintable(language));
        return 2;
    }
    const QDir out(arguments.last());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "gps-update-screenshots: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    // A folder of a fixed name: its path shows in the update page's "DB" row, and the
    // pictures should not change from one run to the next.
    QDir work(QDir::tempPath() + QStringLiteral("/gps-update-screenshots"));
    work.removeRecursively();
    if (!work.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "gps-update-screenshots: cannot create %s\n", qPrintable(work.path()));
        return 1;
    }

    ScriptedPrompts prompts;
    ui::setPrompts(&prompts);
    bool ok = true;
    try {
        Session session(work.filePath(QStringLiteral("unit")));
        COskeltApp::PrepareLook(); // the skin, colours and fonts the program starts with
        COskeltDlg w;
        w.setPauses(false);
        w.stopPresenceWatch();
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            std::fprintf(stderr, "gps-update-screenshots: the window is not shown\n");
        w.pollPresenceNow();
        w.OnTimerUi();

        click(w, IDC_PAGE_DATABASE);
        upload(w);
        ok = save(w, out, "database.png") && ok;

        prompts.answers.push_back(work.filePath(QStringLiteral("cameras.kml")));
        click(w, IDC_CONVERT);
        if (w.currentPage() != IDC_PAGE_UPDATE) click(w, IDC_PAGE_UPDATE);
        runUpdate(w);
        ok = save(w, out, "update.png") && ok;

        click(w, IDC_PAGE_SETTINGS);
        ok = save(w, out, "settings.png") && ok;

        // The window grown: the lists take the room.
        click(w, IDC_PAGE_DATABASE);
        w.resize(w.minimumSize() + QSize(340, 220));
        ok = save(w, out, "database-large.png") && ok;
        click(w, IDC_PAGE_UPDATE);
        ok = save(w, out, "update-large.png") && ok;
        click(w, IDC_PAGE_SETTINGS);
        ok = save(w, out, "settings-large.png") && ok;
        click(w, IDC_PAGE_DATABASE);

        // The map beside the list, as it looks offline: the graticule under the points.
        tiles::TileSettings noTiles;
        noTiles.enabled = false;
        w.databasePage().setTileSettings(noTiles);
        w.resize(w.minimumSize() + QSize(520, 260));
        qobject_cast<QCheckBox*>(w.control(IDC_MAP))->setChecked(true);
        ok = save(w, out, "database-map.png") && ok;

        // A second unit plugged in: the chooser beside the lamp lists both.
        qobject_cast<QCheckBox*>(w.control(IDC_MAP))->setChecked(false);
        w.resize(w.minimumSize());
        click(w, IDC_PAGE_UPDATE);
        Session second(work.filePath(QStringLiteral("unit2")), 2);
        w.pollPresenceNow();
        w.OnTimerUi();
        ok = saveWithChooserOpen(w, out, "units.png") && ok;
        w.OnBnClickedExit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gps-update-screenshots: %s\n", e.what());
        ok = false;
    }
    ui::setPrompts(nullptr);
    work.removeRecursively();
    if (prompts.messages) ok = false;
    return ok ? 0 : 1;
}
