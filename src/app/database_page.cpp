// The database page's commands: Upload reads the unit, Open and Save the text file,
// Convert makes the KML file and the database image and hands the image to the update
// page. File dialogs are asked on the UI thread before a worker starts; the work runs on
// the worker behind the wait box, and its results reach the list in one go afterwards.

#include <QFileInfo>
#include <QLocale>
#include <fstream>

#include "app/camera_list_adaptor.h"
#include "app/oskelt_dlg.h"
#include "app/upload_sel_dlg.h"
#include "database/convert.h"
#include "database/db_image.h"
#include "database/kml_export.h"
#include "ui/ui_prompts.h"
#include "ui/window_colours.h"
#include "unit/database_reader.h"
#include "util/utf8_path.h"

namespace gpsu::app {

namespace {

std::filesystem::path localPath(const QString& path) { return pathFromUtf8(path.toStdString()); }

} // namespace

void COskeltDlg::OnBnClickedPageDatabase() { showPage(IDC_PAGE_DATABASE); }

void COskeltDlg::fillDatabaseList(db::CameraList cameras, std::vector<CXListRow> rows) {
    m_databaseRows.show(std::move(cameras), std::move(rows));
    ShowRowCount();
    refreshMapRows();
}

void COskeltDlg::setCameraList(db::CameraList cameras) {
    m_databaseRows.show(std::move(cameras));
    ShowRowCount();
    refreshMapRows();
    databaseListChanged();
}

void COskeltDlg::OnDatabaseCellEdited(int row, int column) {
    if (!m_databaseRows.takeCellEdit(row, column)) return;
    // Only the edited row's point changes on the map.
    if (m_mapDatabase.isVisible()) m_mapDatabase.updateRow(std::size_t(row), cameraList().row(std::size_t(row)));
}

void COskeltDlg::OnBnClickedUpload() {
    if (m_bUploading || m_bApplying || m_bReadingModel || m_sequence->updating()) return;
    CUploadSelDlg selection(this);
    selection.exec();
    if (!selection.m_nDb && !selection.m_nUser) return;
    m_chkDb.setChecked(selection.m_nDb != 0);
    m_chkUser.setChecked(selection.m_nUser != 0);

    m_strTextFolder.clear();
    m_bUploading = 1;
    for (QWidget* w : std::initializer_list<QWidget*>{&m_btnSave, &m_btnConvert, &m_btnOpen, &m_btnImport})
        w->setEnabled(false);
    fillDatabaseList({}, {});

    struct Upload {
        db::DatabaseReadResult read;
        db::CameraList cameras;
        std::vector<CXListRow> rows;
        std::string failure;
        bool done = false;
    };
    auto upload = std::make_shared<Upload>();
    const db::UploadSelection tables{m_chkDb.isChecked(), m_chkUser.isChecked()};
    const std::string path = m_Device.devicePath();
    const Rgb crText = m_listDatabase.m_crText, crBack = m_listDatabase.m_crBackground;
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [upload, tables, path, crText, crBack] {
            upload->done = runGuarded(
                [&] {
                    upload->read = db::readDatabase(path, tables);
                    upload->cameras.replaceRows(std::move(upload->read.rows));
                    upload->rows = makeDatabaseListRows(upload->cameras.rows(), crText, crBack);
                },
                upload->failure);
        },
        [this, upload] {
            if (!upload->done) {
                m_bUploading = 0;
                m_btnOpen.setEnabled(true);
                m_btnImport.setEnabled(true);
                ui::prompts().message(this, QStringLiteral("The database could not be read (%1).")
                                                .arg(QString::fromStdString(upload->failure)));
                return;
            }
            fillDatabaseList(std::move(upload->cameras), std::move(upload->rows));
            m_bUploading = 0;
            const bool any = !cameraList().empty();
            for (QWidget* w : std::initializer_list<QWidget*>{&m_btnSave, &m_btnConvert, &m_btnOpen})
                w->setEnabled(any);
            m_btnImport.setEnabled(true);
            // Blocks the unit refuses are left out without a word, as the unit may hold
            // unreadable blocks; a unit that is gone is worth saying.
            if (upload->read.unitLost)
                ui::prompts().message(this, QStringLiteral("The unit could not be read (%1). The list shows what was "
                                                           "read before that.")
                                                .arg(QString::fromStdString(upload->read.error)));
        });
}

void COskeltDlg::OnBnClickedSave() {
    const QString chosen = ui::prompts().saveFile(this, QStringLiteral("Save the database as text"), QString(),
                                                  QStringLiteral("TEXT file(*.txt)"), QStringLiteral("txt"));
    if (chosen.isEmpty()) return;
    auto cameras = std::make_shared<db::CameraList>(cameraList());
    auto error = std::make_shared<std::string>();
    const std::filesystem::path path = localPath(chosen);
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [cameras, error, path] {
            std::string failure;
            if (!runGuarded([&] { *error = cameras->save(path); }, failure))
                *error = utf8Of(path) + " could not be written (" + failure + ").";
        },
        [this, error] {
            if (!error->empty()) ui::prompts().message(this, QString::fromStdString(*error));
        });
}

namespace {

// The file dialogs of Open and Import offer every format the page reads.
const QString CAMERA_FILES_FILTER =
    QStringLiteral("Camera files (*.txt *.csv *.gpx *.kml);;Database text (*.txt);;All files (*)");

} // namespace

void COskeltDlg::OnBnClickedOpen() {
    const QString chosen = ui::prompts().openFile(this, QStringLiteral("Open a database text file"),
                                                  QStringLiteral("*.txt"), CAMERA_FILES_FILTER);
    if (chosen.isEmpty()) return;
    m_strTextFolder.clear();
    const std::filesystem::path path = localPath(chosen);
    // A file that cannot be opened is passed over: the list keeps its rows.
    if (!std::ifstream(path, std::ios::binary).is_open()) return;
    m_strTextFolder = QFileInfo(chosen).absolutePath().toStdString() + "/";
    m_btnConvert.setEnabled(false);
    m_btnUpdate.setEnabled(false);

    struct Open {
        std::filesystem::path path;
        db::CameraFileRead read;
        db::CameraList cameras;
        std::vector<CXListRow> rows;
        std::string failure;
    };
    auto open = std::make_shared<Open>();
    open->path = path;
    const Rgb crText = m_listDatabase.m_crText, crBack = m_listDatabase.m_crBackground;
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [open, path, crText, crBack] {
            std::string failure;
            const bool done = runGuarded(
                [&] {
                    open->read = open->cameras.load(path);
                    open->rows = makeDatabaseListRows(open->cameras.rows(), crText, crBack);
                },
                failure);
            // Nothing half-read is shown as the file's content.
            if (!done) {
                open->rows.clear();
                open->failure = utf8Of(path) + " could not be read (" + failure + ").";
            } else if (!open->read.ok()) {
                open->failure = open->read.error;
            }
        },
        [this, open] {
            // A file that is no camera file, or could not be read to its end, leaves the
            // list as it was.
            if (open->failure.empty()) fillDatabaseList(std::move(open->cameras), std::move(open->rows));
            else m_strTextFolder.clear();
            databaseListChanged();
            if (!open->failure.empty()) {
                ui::prompts().message(this, QString::fromStdString(open->failure));
            } else if (!open->read.skipped.empty()) {
                std::vector<db::FileSkippedLine> skipped;
                for (const db::SkippedLine& line : open->read.skipped) skipped.push_back({open->path, line});
                const std::size_t rows = cameraList().size();
                ui::prompts().message(this, QStringLiteral("%1 %2 read, %3.")
                                                .arg(rows)
                                                .arg(rows == 1 ? QStringLiteral("row") : QStringLiteral("rows"))
                                                .arg(QString::fromStdString(db::skippedLinesSummary(skipped))));
            }
        });
}

void COskeltDlg::OnBnClickedImport() {
    if (m_bUploading) return;
    const QStringList chosen =
        ui::prompts().openFiles(this, QStringLiteral("Import camera files"), QString(), CAMERA_FILES_FILTER);
    if (chosen.isEmpty()) return;
    std::vector<std::filesystem::path> paths;
    for (const QString& file : chosen) paths.push_back(localPath(file));

    struct Import {
        db::CameraList cameras;
        db::CameraImport result;
        std::vector<CXListRow> rows;
        std::string failure;
    };
    auto import = std::make_shared<Import>();
    import->cameras = cameraList();
    const Rgb crText = m_listDatabase.m_crText, crBack = m_listDatabase.m_crBackground;
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [import, paths, crText, crBack] {
            std::string failure;
            const bool done = runGuarded(
                [&] {
                    import->result = import->cameras.import(paths);
                    if (!import->result.ok()) return;
                    import->rows = makeDatabaseListRows(import->cameras.rows(), crText, crBack);
                },
                failure);
            if (!done) import->failure = "The files could not be imported (" + failure + ").";
            else if (!import->result.ok()) import->failure = import->result.error;
        },
        [this, import] {
            // All files or none: the list changes only when every file was read.
            if (!import->failure.empty()) {
                ui::prompts().message(this, QString::fromStdString(import->failure));
                return;
            }
            fillDatabaseList(std::move(import->cameras), std::move(import->rows));
            databaseListChanged();
            ui::prompts().message(this, QString::fromStdString(db::importSummary(import->result)));
        });
}

void COskeltDlg::databaseListChanged() {
    const bool any = !cameraList().empty();
    m_btnConvert.setEnabled(any);
    m_btnUpdate.setEnabled(any);
}

void COskeltDlg::ShowRowCount() {
    const QLocale locale;
    const db::CameraList& cameras = cameraList();
    const auto rows = qsizetype(cameras.size());
    const auto room = qsizetype(db::CameraList::capacity());
    QString text = QStringLiteral("%1 of %2 rows").arg(locale.toString(rows), locale.toString(room));
    // Convert refuses such a list; say so before the user gets there.
    if (cameras.overCapacity() > 0)
        text += QStringLiteral(": %1 more than the unit holds").arg(locale.toString(qsizetype(cameras.overCapacity())));
    m_lblRowCount.setText(text);
    m_lblRowCount.setAccessibleName(text);
    QPalette palette = m_lblRowCount.palette();
    palette.setColor(QPalette::WindowText,
                     toQColor(cameras.overCapacity() > 0 ? colours::ROW_COUNT_OVER_TEXT : colours::ROW_COUNT_TEXT));
    m_lblRowCount.setPalette(palette);
}

void COskeltDlg::OnBnClickedConvert() {
    m_strConvertedDfu.clear();
    const db::DbDate date = db::localToday();
    std::filesystem::path kmlPath;
    if (m_strTextFolder.empty()) {
        const QString chosen = ui::prompts().saveFile(this, QStringLiteral("Save the KML file"), QString(),
                                                      QStringLiteral("XML file(*.kml)"), QStringLiteral("kml"));
        if (chosen.isEmpty()) return;
        kmlPath = localPath(chosen);
    } else {
        kmlPath = db::kmlNameForDate(std::filesystem::path(m_strTextFolder), date);
    }

    auto cameras = std::make_shared<db::CameraList>(cameraList());
    auto result = std::make_shared<db::ConvertResult>();
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [cameras, result, kmlPath, date] {
            std::string failure;
            if (!runGuarded([&] { *result = db::convertDatabase(cameras->rows(), kmlPath, date); }, failure)) {
                *result = {};
                result->kmlError = "The database could not be converted (" + failure + ").";
            }
        },
        [this, result] {
            if (!result->ok()) {
                const std::string message = result->message();
                if (!message.empty()) ui::prompts().message(this, QString::fromStdString(message));
                return;
            }
            m_strConvertedDfu = utf8Of(result->dfu.dfuPath);
            handConvertedDfuToUpdatePage();
        });
}

void COskeltDlg::handConvertedDfuToUpdatePage() {
    if (m_strConvertedDfu.empty()) return;
    for (int row = 0; row < m_listUpdate.GetItemCount() && row < SLOT_COUNT; ++row) {
        const QString text = row == 0 ? QString::fromStdString(m_strConvertedDfu) : QStringLiteral("...");
        m_listUpdate.SetCellText(row, 1, text, colours::ORANGE);
    }
    OnBnClickedPageUpdate();
}

} // namespace gpsu::app
