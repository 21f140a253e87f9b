// The database page's commands. File dialogs are asked on the UI thread before a worker
// starts; the work runs on the worker behind the wait box, and its results reach the list
// in one go afterwards.

#include "app/database_page.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <fstream>

#include "app/button_looks.h"
#include "app/control_ids.h"
#include "app/upload_sel_dlg.h"
#include "database/convert.h"
#include "database/db_image.h"
#include "database/kml_export.h"
#include "tiles/tile_loader.h"
#include "ui/ui_prompts.h"
#include "ui/window_colours.h"
#include "unit/database_reader.h"
#include "util/utf8_path.h"

namespace gpsu::app {

namespace {

// toStdString() gives UTF-8, the encoding pathFromUtf8 expects, so a file name from a dialog keeps
// its letters outside ASCII.
std::filesystem::path localPath(const QString& path) { return pathFromUtf8(path.toStdString()); }

// The file dialogs of Open and Import offer every format the page reads; the names are
// translated, the patterns not.
QString cameraFilesFilter() {
    // Qt splits this string at each ;; and takes an entry's patterns from its parentheses, so a
    // translated name must contain neither.
    return QCoreApplication::translate("DatabasePage", "Camera files") +
           QStringLiteral(" (*.txt *.csv *.gpx *.kml *.ov2 *.asc);;") +
           QCoreApplication::translate("DatabasePage", "Database text") + QStringLiteral(" (*.txt);;") +
           QCoreApplication::translate("DatabasePage", "All files") + QStringLiteral(" (*)");
}

// What Open's worker hands to the UI thread. When failure is set, from read.error or from the
// failure handler, the end step ignores cameras and rows and leaves the list alone.
struct OpenRun {
    db::CameraFileRead read;
    db::CameraList cameras;
    std::vector<CXListRow> rows;
    std::string failure; // empty: the file's rows
};

} // namespace

// What Upload's worker hands to uploadEnded. The worker moves read.rows into cameras, so
// afterwards read serves only for unitLost and error. A unit lost midway is not a failure here:
// failure stays empty and the rows read so far are shown.
struct DatabasePage::Upload {
    db::DatabaseReadResult read;
    db::CameraList cameras;
    std::vector<CXListRow> rows;
    std::string failure; // empty: read (as far as the unit let it)
};

// Joins the widgets and their signals only; titles, icons, enabled states and the map's own
// connections wait for setUp().
DatabasePage::DatabasePage(PageContext& context) : context_(context) {
    // The list must go in before the map: onMapToggled() gives the splitter its sizes by position,
    // the list's first.
    split_.addWidget(&list_);
    split_.addWidget(&map_);
    // places() names the splitter but not the two widgets inside it, so they get their object
    // names here.
    list_.setObjectName(QString::number(IDC_LIST_DATABASE));
    map_.setObjectName(QString::number(IDC_MAP_VIEW));
    const std::pair<QAbstractButton*, void (DatabasePage::*)()> commands[] = {{&upload_, &DatabasePage::onUpload},
                                                                              {&save_, &DatabasePage::onSave},
                                                                              {&open_, &DatabasePage::onOpen},
                                                                              {&import_, &DatabasePage::onImport},
                                                                              {&convert_, &DatabasePage::onConvert}};
    // clicked carries a bool that the commands do not take; Qt drops the surplus argument.
    for (const auto& [button, command] : commands) connect(button, &QAbstractButton::clicked, this, command);
    // An edit of a cell goes into the camera list; the count and the map follow the list.
    connect(&list_, &CXListCtrl::xlistctrlEditboxChange, this, &DatabasePage::onCellEdited);
}

// Defined here and not in the header, which only forward-declares TileLoader: destroying the
// unique_ptr tiles_ needs the complete type from tile_loader.h.
DatabasePage::~DatabasePage() = default;

// Each entry gives the control, its id, left, top, width, height, its text and how it follows the
// window's size. The splitter and the row count have no text here; showRowCount() writes the
// latter.
std::vector<ControlPlace> DatabasePage::places() {
    using namespace anchors;
    // The numbers depend on each other. The splitter ends at 69 + 350 = 419, as Tiles does at 379
    // + 40, and at 25 + 138 = 163, just above the row at 165. DB and USER, 8 high at 7 and 15,
    // together match a button's height of 16. QT_TRANSLATE_NOOP only marks a text for translation
    // and leaves the literal untranslated.
    return {
        {&split_, IDC_DATABASE_SPLIT, 69, 25, 350, 138, nullptr, GROW},
        {&rowCount_, IDC_ROW_COUNT, 69, 165, 240, 8, nullptr, BOTTOM_WIDE},
        {&showMap_, IDC_MAP, 339, 165, 36, 8, QT_TRANSLATE_NOOP("WindowButtons", "Map"), BOTTOM_RIGHT},
        {&showTiles_, IDC_TILES, 379, 165, 40, 8, QT_TRANSLATE_NOOP("WindowButtons", "Tiles"), BOTTOM_RIGHT},
        {&upload_, IDC_UPLOAD, 315, 7, 50, 16, QT_TRANSLATE_NOOP("WindowButtons", "Upload"), RIGHT},
        {&save_, IDC_SAVE, 262, 7, 50, 16, QT_TRANSLATE_NOOP("WindowButtons", "Save"), RIGHT},
        {&convert_, IDC_CONVERT, 163, 7, 48, 16, QT_TRANSLATE_NOOP("WindowButtons", "Convert"), FIXED},
        {&open_, IDC_OPEN, 69, 7, 44, 16, QT_TRANSLATE_NOOP("WindowButtons", "Open"), FIXED},
        {&import_, IDC_IMPORT, 116, 7, 44, 16, QT_TRANSLATE_NOOP("WindowButtons", "Import"), FIXED},
        {&db_, IDC_CHECK_DB, 220, 7, 38, 8, QT_TRANSLATE_NOOP("WindowButtons", "DB"), RIGHT},
        {&user_, IDC_CHECK_USER, 220, 15, 38, 8, QT_TRANSLATE_NOOP("WindowButtons", "USER"), RIGHT},
    };
}

// The titles must stay in the order of a database row's cells, because makeDatabaseListRows() puts
// cell k into column k and edits come back by the same column number. The widths below follow that
// order too.
void DatabasePage::setUp() {
    // The database text's own column names; X and Y are the same in every language.
    context_.columns().setUp(list_, {QCoreApplication::translate("DatabasePage", "IDX"), QStringLiteral("X"),
                                     QStringLiteral("Y"), QCoreApplication::translate("DatabasePage", "TYPE"),
                                     QCoreApplication::translate("DatabasePage", "SPEED"),
                                     QCoreApplication::translate("DatabasePage", "DIRTYPE"),
                                     QCoreApplication::translate("DatabasePage", "DIRECTION")});
    context_.columns().setWidths(list_, {10, 20, 20, 10, 10, 10, 15});
    list_.setAccessibleName(QCoreApplication::translate("DatabasePage", "Camera database"));
    const struct {
        CSkinButton* button;
        SkinIconIndex icon;
    } looks[] = {
        {&upload_, ICO_OK}, {&save_, ICO_SAVE}, {&convert_, ICO_CONVERT}, {&open_, ICO_OPEN}, {&import_, ICO_IMPORT}};
    // The buttons start disabled and are enabled by events: Upload by unitChanged(), Open and
    // Import when the page is shown, Convert once the list has rows.
    for (const auto& look : looks) {
        dressButton(*look.button, look.icon);
        look.button->setEnabled(false);
    }
    setUpMap();
    setVisible(false);
    showRowCount();
}

// The map is not in this list because it is a child of the splitter: it disappears and returns
// with it, and stays hidden if the Map box had hidden it.
void DatabasePage::setVisible(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{&split_, &upload_, &save_, &convert_, &open_, &import_,
                                                      &rowCount_, &showMap_, &showTiles_})
        w->setVisible(shown);
    if (!shown) {
        db_.hide();
        user_.hide();
        return;
    }
    open_.setEnabled(true);
    // A unit read ends by replacing the whole list, which would discard rows imported meanwhile.
    // onImport() checks the same for itself.
    import_.setEnabled(context_.unit().runningJob() != UnitJob::DatabaseRead);
}

// Upload is left out because it depends on the unit, not on the list.
void DatabasePage::setFileCommandsEnabled(bool save, bool convert, bool open, bool import) {
    save_.setEnabled(save);
    convert_.setEnabled(convert);
    open_.setEnabled(open);
    import_.setEnabled(import);
}

// The list rows must have been made from these same cameras, in the same order. Workers build them
// beforehand, so the UI thread only puts them in. The listener is not told here; onOpen() and
// onImport() call listChanged() afterwards.
void DatabasePage::fillList(db::CameraList cameras, std::vector<CXListRow> rows) {
    // This comes first, since the count and the map both read the cameras back from rows_.
    rows_.show(std::move(cameras), std::move(rows));
    showRowCount();
    refreshMapRows();
}

// For a caller that has cameras but no list rows made for them. Unlike fillList(), it also updates
// Convert and tells the listener.
void DatabasePage::setCameras(db::CameraList cameras) {
    rows_.show(std::move(cameras));
    showRowCount();
    refreshMapRows();
    listChanged();
}

// An edit that takeCellEdit() does not take leaves the map alone. The row count needs no update,
// as an edit adds and removes no rows.
void DatabasePage::onCellEdited(int row, int column) {
    if (!rows_.takeCellEdit(row, column)) return;
    // Only the edited row's point changes on the map.
    if (map_.isVisible()) map_.updateRow(std::size_t(row), cameras().row(std::size_t(row)));
}

// Asks for the tables, reserves the unit, empties the list and reads on the worker. Until the
// lease is taken, every early return leaves the list and its folder as they were.
void DatabasePage::onUpload() {
    if (context_.unit().busy()) return;
    CUploadSelDlg selection(&context_.window());
    selection.exec();
    if (!selection.databaseChosen() && !selection.userPointsChosen()) return;
    // The earlier busy() check only avoids a pointless dialog. Events still run while the dialog
    // is open, so another job may have taken the unit by now, and the lease decides.
    std::optional<UnitJobLease> lease = context_.unit().begin(UnitJob::DatabaseRead);
    if (!lease) return;
    db_.setChecked(selection.databaseChosen());
    user_.setChecked(selection.userPointsChosen());

    // The coming rows belong to no text file, so Convert has to ask where the KML file goes.
    textFolder_.clear();
    setFileCommandsEnabled(false, false, false, false);
    fillList({}, {});
    // The end step holds the lease through this pointer, so the unit stays reserved until the
    // results are back on the UI thread.
    auto held = std::make_shared<UnitJobLease>(std::move(*lease));
    const db::UploadSelection tables{db_.isChecked(), user_.isChecked()};
    const std::string path = context_.unit().device().devicePath();
    // The colours are copied here because the worker must not touch the list widget.
    const Rgb crText = list_.m_crText, crBack = list_.m_crBackground;
    context_.runJob(
        [tables, path, crText, crBack] {
            Upload upload;
            upload.read = db::readDatabase(path, tables);
            upload.cameras.replaceRows(std::move(upload.read.rows));
            upload.rows = makeDatabaseListRows(upload.cameras.rows(), crText, crBack);
            return upload;
        },
        [](const std::string& failure) {
            return Upload{{}, {}, {}, failure};
        },
        [this, held](Upload upload) {
            // Given back before uploadEnded(), so that the unit is not kept reserved while a
            // message is shown.
            held->release();
            uploadEnded(upload);
        });
}

// Tells two bad endings apart. With failure set there are no rows, and the list stays empty as
// onUpload() left it; with unitLost set, the rows read before the loss are shown first and the
// message follows.
void DatabasePage::uploadEnded(Upload& upload) {
    if (!upload.failure.empty()) {
        open_.setEnabled(true);
        import_.setEnabled(true);
        context_.message(QCoreApplication::translate("DatabasePage", "The database could not be read (%1).")
                             .arg(QString::fromStdString(upload.failure)));
        return;
    }
    fillList(std::move(upload.cameras), std::move(upload.rows));
    const bool any = !cameras().empty();
    setFileCommandsEnabled(any, any, any, true);
    // Blocks the unit refuses are left out without a word, as the unit may hold
    // unreadable blocks; a unit that is gone is worth saying.
    if (upload.read.unitLost)
        context_.message(
            QCoreApplication::translate("DatabasePage",
                                        "The unit could not be read (%1). The list shows what was read before that.")
                .arg(QString::fromStdString(upload.read.error)));
}

void DatabasePage::onSave() {
    const QString chosen = ui::prompts().saveFile(
        &context_.window(), QCoreApplication::translate("DatabasePage", "Save the database as text"), QString(),
        QCoreApplication::translate("DatabasePage", "TEXT file") + QStringLiteral("(*.txt)"), QStringLiteral("txt"));
    if (chosen.isEmpty()) return;
    // Open and Import take no more rows of this file than the unit holds: a larger list
    // would make a file they refuse.
    if (const std::size_t over = cameras().overCapacity(); over > 0) {
        // For example, with room for 23,098 rows, a list of 23,100 is announced as 2 rows too
        // many. Declining ends the command before anything is written.
        const QLocale locale;
        const QString ask =
            QCoreApplication::translate("DatabasePage",
                                        "The list holds %1 rows, %2 more than the unit holds. Open and Import take at "
                                        "most %3 rows of a database text file, so this file could not be opened "
                                        "again. Save it anyway?")
                .arg(locale.toString(qsizetype(cameras().size())), locale.toString(qsizetype(over)),
                     locale.toString(qsizetype(db::CameraList::capacity())));
        if (!ui::prompts().confirm(&context_.window(), ask)) return;
    }
    const std::filesystem::path path = localPath(chosen);
    // The worker saves its own copy of the list, so it shares no rows with the UI thread. The
    // failure handler returns an error text just as save() does, so one end step serves both.
    context_.runJob([cameras = cameras(), path] { return cameras.save(path); },
                    [path](const std::string& failure) {
                        return QCoreApplication::translate("DatabasePage", "%1 could not be written (%2).")
                            .arg(QString::fromStdString(utf8Of(path)), QString::fromStdString(failure))
                            .toStdString();
                    },
                    [this](const std::string& error) { context_.message(error); });
}

// Replaces the list with a file's rows, but only if the whole file was read. The current rows and
// textFolder_ stay in place until the end step knows the outcome.
void DatabasePage::onOpen() {
    const QString chosen = ui::prompts().openFile(
        &context_.window(), QCoreApplication::translate("DatabasePage", "Open a database text file"),
        QStringLiteral("*.txt"), cameraFilesFilter());
    if (chosen.isEmpty()) return;
    const std::filesystem::path path = localPath(chosen);
    // A file that cannot be opened is passed over: the list keeps its rows, and with them
    // the folder Convert puts their KML in.
    if (!std::ifstream(path, std::ios::binary).is_open()) return;
    // The closing slash is added because absolutePath() gives none: /data/cameras.txt yields
    // /data/.
    const std::string folder = QFileInfo(chosen).absolutePath().toStdString() + "/";
    // Convert is off and the listener hears "no rows" while the file loads. The listChanged() call
    // in the end step undoes both.
    convert_.setEnabled(false);
    if (onListChanged_) onListChanged_(false);

    const Rgb crText = list_.m_crText, crBack = list_.m_crBackground;
    context_.runJob(
        [path, crText, crBack] {
            OpenRun open;
            open.read = open.cameras.load(path);
            open.rows = makeDatabaseListRows(open.cameras.rows(), crText, crBack);
            if (!open.read.ok()) open.failure = open.read.error;
            return open;
        },
        // Nothing half-read is shown as the file's content.
        [path](const std::string& failure) {
            OpenRun open;
            open.failure = QCoreApplication::translate("DatabasePage", "%1 could not be read (%2).")
                               .arg(QString::fromStdString(utf8Of(path)), QString::fromStdString(failure))
                               .toStdString();
            return open;
        },
        [this, path, folder](OpenRun open) {
            // A file that is no camera file, or could not be read to its end, leaves the
            // list as it was, and the folder its rows came from.
            if (open.failure.empty()) {
                fillList(std::move(open.cameras), std::move(open.rows));
                // Set together with the rows, so that Convert writes beside the file they came
                // from.
                textFolder_ = folder;
            }
            // Called after a failure too: the old rows are still there, and Convert and the
            // listener must be set back to match them.
            listChanged();
            if (!open.failure.empty()) return context_.message(open.failure);
            if (open.read.skipped.empty() && open.read.warnings.empty()) return;
            std::vector<db::FileSkippedLine> skipped;
            // The summary functions expect each line and warning paired with its file, so the one
            // path is repeated for all of them.
            for (const db::SkippedLine& line : open.read.skipped) skipped.push_back({path, line});
            std::vector<db::FileWarning> warnings;
            for (const std::string& warning : open.read.warnings) warnings.push_back({path, warning});
            const std::size_t rows = cameras().size();
            // %1: the skipped lines, %2: the warnings after them. One row has a sentence of
            // its own so that the English says "row"; the rest take their plural forms.
            const QString read =
                rows == 1 ? QCoreApplication::translate("DatabasePage", "%n row read, %1.%2", nullptr, 1)
                          : QCoreApplication::translate("DatabasePage", "%n rows read, %1.%2", nullptr, int(rows));
            context_.message(
                read.arg(QString::fromStdString(db::skippedLinesSummary(skipped, 5, open.read.skippedUnlisted)),
                         QString::fromStdString(db::fileWarningsText(warnings))));
        });
}

// Merges the files into a copy of the list on the worker and swaps the result in afterwards, so a
// failure in any file costs the user nothing.
void DatabasePage::onImport() {
    if (context_.unit().runningJob() == UnitJob::DatabaseRead) return;
    const QStringList chosen =
        ui::prompts().openFiles(&context_.window(), QCoreApplication::translate("DatabasePage", "Import camera files"),
                                QString(), cameraFilesFilter());
    if (chosen.isEmpty()) return;
    std::vector<std::filesystem::path> paths;
    for (const QString& file : chosen) paths.push_back(localPath(file));

    struct Import {
        db::CameraList cameras;
        db::CameraImport result;
        std::vector<CXListRow> rows;
        std::string failure;
    };
    const Rgb crText = list_.m_crText, crBack = list_.m_crBackground;
    // The lambda is mutable because it moves its captured copy of the cameras into the result; a
    // captured object is otherwise const and would be copied again.
    context_.runJob(
        [cameras = cameras(), paths, crText, crBack]() mutable {
            Import import{std::move(cameras), {}, {}, {}};
            import.result = import.cameras.import(paths);
            // List rows are made only for a successful import, as a failed one is never shown.
            if (!import.result.ok()) import.failure = import.result.error;
            else import.rows = makeDatabaseListRows(import.cameras.rows(), crText, crBack);
            return import;
        },
        [](const std::string& failure) {
            return Import{{},
                          {},
                          {},
                          QCoreApplication::translate("DatabasePage", "The files could not be imported (%1).")
                              .arg(QString::fromStdString(failure))
                              .toStdString()};
        },
        [this](Import import) {
            // All files or none: the list changes only when every file was read.
            if (!import.failure.empty()) return context_.message(import.failure);
            // textFolder_ is left alone: after an import, Convert still uses the folder of the
            // text file opened last, or asks if there is none.
            fillList(std::move(import.cameras), std::move(import.rows));
            listChanged();
            context_.message(db::importSummary(import.result));
        });
}

// Brings Convert and the listener in line with whether the list has rows. The listener is
// optional.
void DatabasePage::listChanged() {
    const bool any = !cameras().empty();
    convert_.setEnabled(any);
    if (onListChanged_) onListChanged_(any);
}

// "1,234 of 23,098 rows" under the list, and how far past the unit's room a list is.
void DatabasePage::showRowCount() {
    const QLocale locale;
    const auto rows = qsizetype(cameras().size());
    const auto room = qsizetype(db::CameraList::capacity());
    // With room for 23,098 rows, a list of 23,100 gives over = 2 and the text "23,100 of 23,098
    // rows: 2 more than the unit holds".
    const std::size_t over = cameras().overCapacity();
    // Convert refuses a list past the room; say so before the user gets there. The plural
    // follows the room, the last number.
    const QString text =
        over > 0 ? QCoreApplication::translate("DatabasePage", "%1 of %Ln rows: %2 more than the unit holds", nullptr,
                                               int(room))
                       .arg(locale.toString(rows), locale.toString(qsizetype(over)))
                 : QCoreApplication::translate("DatabasePage", "%1 of %Ln rows", nullptr, int(room))
                       .arg(locale.toString(rows));
    rowCount_.setText(text);
    rowCount_.setAccessibleName(text);
    // The colour is set on every call, not only past the room, so that the label returns to normal
    // when a shorter list follows.
    QPalette palette = rowCount_.palette();
    palette.setColor(QPalette::WindowText, toQColor(over > 0 ? colours::ROW_COUNT_OVER_TEXT : colours::ROW_COUNT_TEXT));
    rowCount_.setPalette(palette);
}

// Makes the KML file and the database image on the worker, then hands the image's path to the
// listener.
void DatabasePage::onConvert() {
    // Cleared first, so that after a cancelled or failed run convertedDfu() does not still name an
    // earlier image.
    convertedDfu_.clear();
    // Taken once and used for both the file name and the conversion, so a run across midnight
    // cannot mix two dates.
    const db::DbDate date = db::localToday();
    std::filesystem::path kmlPath;
    // Without a text file's folder the user chooses the KML path, and cancelling ends the command.
    // With one, the name is made from the date and no dialog appears.
    if (textFolder_.empty()) {
        const QString chosen = ui::prompts().saveFile(
            &context_.window(), QCoreApplication::translate("DatabasePage", "Save the KML file"), QString(),
            QCoreApplication::translate("DatabasePage", "XML file") + QStringLiteral("(*.kml)"), QStringLiteral("kml"));
        if (chosen.isEmpty()) return;
        kmlPath = localPath(chosen);
    } else {
        kmlPath = db::kmlNameForDate(std::filesystem::path(textFolder_), date);
    }
    context_.runJob([cameras = cameras(), kmlPath, date] { return db::convertDatabase(cameras.rows(), kmlPath, date); },
                    [](const std::string& failure) {
                        db::ConvertResult result;
                        // Placed in the result's own error field, so the end step reports it
                        // through message() like an error from convertDatabase().
                        result.kmlError =
                            QCoreApplication::translate("DatabasePage", "The database could not be converted (%1).")
                                .arg(QString::fromStdString(failure))
                                .toStdString();
                        return result;
                    },
                    [this](const db::ConvertResult& result) {
                        if (!result.ok()) return context_.message(result.message());
                        convertedDfu_ = utf8Of(result.dfu.dfuPath);
                        if (onConverted_) onConverted_(convertedDfu_);
                    });
}

} // namespace gpsu::app
