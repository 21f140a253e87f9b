// The database page's commands: Upload reads the unit, Open and Save the text file,
// Convert makes the KML file and the database image and hands the image to the update
// page. File dialogs are asked on the UI thread before a worker starts; the work runs on
// the worker behind the wait box, and its results reach the list in one go afterwards.

#include <QFileInfo>
#include <QLocale>
#include <fstream>

#include "app/database_list_rows.h"
#include "app/oskelt_dlg.h"
#include "app/upload_sel_dlg.h"
#include "database/camera_import.h"
#include "database/convert.h"
#include "database/db_image.h"
#include "database/kml_export.h"
#include "database/row_sort.h"
#include "database/text_file.h"
#include "ui/ui_prompts.h"
#include "unit/database_reader.h"
#include "util/utf8_path.h"

namespace gpsu::app {

namespace {

constexpr std::uint32_t RGB_ORANGE = 0x3095F2; // RGB(242,149,48)

std::filesystem::path localPath(const QString& path) { return pathFromUtf8(path.toStdString()); }

} // namespace

void COskeltDlg::OnBnClickedPageDatabase() { showPage(IDC_PAGE_DATABASE); }

void COskeltDlg::fillDatabaseList(std::vector<CXListRow> rows) {
    m_listDatabase.DeleteAllRows();
    m_listDatabase.InsertRows(0, std::move(rows));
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
    m_listDatabase.DeleteAllRows();

    struct Upload {
        db::DatabaseReadResult read;
        std::vector<CXListRow> rows;
        std::string failure;
        bool done = false;
    };
    auto upload = std::make_shared<Upload>();
    const db::UploadSelection tables{m_chkDb.isChecked(), m_chkUser.isChecked()};
    const std::string path = m_Device.devicePath();
    const COLORREF crText = m_listDatabase.m_crText, crBack = m_listDatabase.m_crBackground;
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [upload, tables, path, crText, crBack] {
            upload->done = runGuarded(
                [&] {
                    upload->read = db::readDatabase(path, tables);
                    db::sortRowsByY(upload->read.rows);
                    upload->rows = makeDatabaseListRows(upload->read.rows, crText, crBack);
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
            fillDatabaseList(std::move(upload->rows));
            m_bUploading = 0;
            const bool any = m_listDatabase.GetItemCount() > 0;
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
    auto rows = std::make_shared<std::vector<db::DatabaseRow>>(databaseRowsOfList(m_listDatabase));
    auto error = std::make_shared<std::string>();
    const std::filesystem::path path = localPath(chosen);
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [rows, error, path] {
            std::string failure;
            if (!runGuarded([&] { *error = db::exportDatabaseText(path, *rows); }, failure))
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

// The rows a file gives the list, sorted as every load is. The unit's own text file gives
// every line as a row, as it always has; the other formats only the lines that are cameras.
struct OpenedFile {
    db::CameraFileRead read;
    std::vector<db::DatabaseRow> rows;
};

OpenedFile openCameraFile(const std::filesystem::path& path) {
    OpenedFile opened{db::readCameraFile(path), {}};
    if (!opened.read.ok()) return opened;
    opened.rows = opened.read.format == db::CameraFormat::DatabaseText ? std::move(opened.read.rows)
                                                                       : db::cameraRowsOf(opened.read);
    db::sortRowsByY(opened.rows);
    return opened;
}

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
        OpenedFile file;
        std::vector<CXListRow> rows;
        std::string failure;
    };
    auto open = std::make_shared<Open>();
    open->path = path;
    const COLORREF crText = m_listDatabase.m_crText, crBack = m_listDatabase.m_crBackground;
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [open, path, crText, crBack] {
            std::string failure;
            const bool done = runGuarded(
                [&] {
                    open->file = openCameraFile(path);
                    open->rows = makeDatabaseListRows(open->file.rows, crText, crBack);
                },
                failure);
            // Nothing half-read is shown as the file's content.
            if (!done) {
                open->rows.clear();
                open->failure = utf8Of(path) + " could not be read (" + failure + ").";
            } else if (!open->file.read.ok()) {
                open->failure = open->file.read.error;
            }
        },
        [this, open] {
            // A file that is no camera file, or could not be read to its end, leaves the
            // list as it was.
            if (open->failure.empty()) fillDatabaseList(std::move(open->rows));
            else m_strTextFolder.clear();
            databaseListChanged();
            if (!open->failure.empty()) {
                ui::prompts().message(this, QString::fromStdString(open->failure));
            } else if (!open->file.read.skipped.empty()) {
                std::vector<db::FileSkippedLine> skipped;
                for (const db::SkippedLine& line : open->file.read.skipped) skipped.push_back({open->path, line});
                const std::size_t rows = open->file.rows.size();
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
        std::vector<db::DatabaseRow> list;
        db::CameraImport result;
        std::vector<CXListRow> rows;
        std::string failure;
    };
    auto import = std::make_shared<Import>();
    import->list = databaseRowsOfList(m_listDatabase);
    const COLORREF crText = m_listDatabase.m_crText, crBack = m_listDatabase.m_crBackground;
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [import, paths, crText, crBack] {
            std::string failure;
            const bool done = runGuarded(
                [&] {
                    import->result = db::importCameraFiles(import->list, paths);
                    if (!import->result.ok()) return;
                    db::sortRowsByY(import->list);
                    import->rows = makeDatabaseListRows(import->list, crText, crBack);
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
            fillDatabaseList(std::move(import->rows));
            databaseListChanged();
            ui::prompts().message(this, QString::fromStdString(db::importSummary(import->result)));
        });
}

void COskeltDlg::databaseListChanged() {
    const bool any = m_listDatabase.GetItemCount() > 0;
    m_btnConvert.setEnabled(any);
    m_btnUpdate.setEnabled(any);
}

void COskeltDlg::ShowRowCount() {
    const QLocale locale;
    const qsizetype rows = m_listDatabase.GetItemCount();
    const auto room = qsizetype(db::DB_IMAGE_MAX_ROWS);
    QString text = QStringLiteral("%1 of %2 rows").arg(locale.toString(rows), locale.toString(room));
    // Convert refuses such a list; say so before the user gets there.
    if (rows > room) text += QStringLiteral(": %1 more than the unit holds").arg(locale.toString(rows - room));
    m_lblRowCount.setText(text);
    m_lblRowCount.setAccessibleName(text);
    QPalette palette = m_lblRowCount.palette();
    palette.setColor(QPalette::WindowText, rows > room ? QColor(0xC0, 0x1C, 0x28) : QColor(0x4B, 0x55, 0x63));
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

    auto rows = std::make_shared<std::vector<db::DatabaseRow>>(databaseRowsOfList(m_listDatabase));
    auto result = std::make_shared<db::ConvertResult>();
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [rows, result, kmlPath, date] {
            std::string failure;
            if (!runGuarded([&] { *result = db::convertDatabase(*rows, kmlPath, date); }, failure)) {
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
        m_listUpdate.SetCellText(row, 1, text, RGB_ORANGE);
    }
    OnBnClickedPageUpdate();
}

} // namespace gpsu::app
