// The database page's commands: Upload reads the unit, Open and Save the text file,
// Convert makes the KML file and the database image and hands the image to the update
// page. File dialogs are asked on the UI thread before a worker starts; the work runs on
// the worker behind the wait box, and its results reach the list in one go afterwards.

#include <QFileInfo>
#include <fstream>

#include "app/database_list_rows.h"
#include "app/oskelt_dlg.h"
#include "app/upload_sel_dlg.h"
#include "database/convert.h"
#include "database/kml_export.h"
#include "database/row_sort.h"
#include "database/text_file.h"
#include "ui/ui_prompts.h"
#include "unit/database_reader.h"

namespace gpsu::app {

namespace {

constexpr std::uint32_t RGB_ORANGE = 0x3095F2; // RGB(242,149,48)

std::filesystem::path localPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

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
    for (QWidget* w : std::initializer_list<QWidget*>{&m_btnSave, &m_btnConvert, &m_btnOpen}) w->setEnabled(false);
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
                ui::prompts().message(this, QStringLiteral("The database could not be read (%1).")
                                                .arg(QString::fromStdString(upload->failure)));
                return;
            }
            fillDatabaseList(std::move(upload->rows));
            m_bUploading = 0;
            const bool any = m_listDatabase.GetItemCount() > 0;
            for (QWidget* w : std::initializer_list<QWidget*>{&m_btnSave, &m_btnConvert, &m_btnOpen})
                w->setEnabled(any);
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
                *error = path.string() + " could not be written (" + failure + ").";
        },
        [this, error] {
            if (!error->empty()) ui::prompts().message(this, QString::fromStdString(*error));
        });
}

void COskeltDlg::OnBnClickedOpen() {
    const QString chosen =
        ui::prompts().openFile(this, QStringLiteral("Open a database text file"), QStringLiteral("*.txt"),
                               QStringLiteral("*.txt"));
    if (chosen.isEmpty()) return;
    m_strTextFolder.clear();
    const std::filesystem::path path = localPath(chosen);
    // A file that cannot be opened is passed over: the list keeps its rows.
    if (!std::ifstream(path, std::ios::binary).is_open()) return;
    m_strTextFolder = QFileInfo(chosen).absolutePath().toStdString() + "/";
    m_btnConvert.setEnabled(false);
    m_btnUpdate.setEnabled(false);
    m_listDatabase.DeleteAllRows();

    struct Import {
        db::TextImportResult file;
        std::vector<CXListRow> rows;
    };
    auto import = std::make_shared<Import>();
    const COLORREF crText = m_listDatabase.m_crText, crBack = m_listDatabase.m_crBackground;
    m_workers.runBehindWaitBox(
        m_waitDlg,
        [import, path, crText, crBack] {
            std::string failure;
            const bool done = runGuarded(
                [&] {
                    import->file = db::importDatabaseText(path);
                    import->rows = makeDatabaseListRows(import->file.rows, crText, crBack);
                },
                failure);
            if (!done) {
                // Nothing half-read is shown as the file's content.
                import->rows.clear();
                import->file.rows.clear();
                import->file.status = db::TextImportResult::Status::ReadError;
                import->file.error = path.string() + " could not be read (" + failure + ").";
            }
        },
        [this, import] {
            fillDatabaseList(std::move(import->rows));
            const bool any = m_listDatabase.GetItemCount() > 0;
            m_btnConvert.setEnabled(any);
            m_btnUpdate.setEnabled(any);
            if (import->file.status == db::TextImportResult::Status::ReadError)
                ui::prompts().message(this, QString::fromStdString(import->file.error));
        });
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
            m_strConvertedDfu = result->dfu.dfuPath.string();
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
