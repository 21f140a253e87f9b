// The map beside the database list: Map shows it in the list's place, sharing it through a
// splitter; Tiles puts the tile server's map under the points (remembered in the settings
// file). The two follow each other: a click on a point selects its row, a selected row
// centres its point, and a point dragged elsewhere gives its row the new X and Y, as an
// edit of the cells would.

#include <QItemSelectionModel>

#include "app/oskelt_dlg.h"
#include "tiles/tile_loader.h"

namespace gpsu::app {

void COskeltDlg::SetUpDatabaseMap() {
    m_splitDatabase.setChildrenCollapsible(false);
    m_splitDatabase.setHandleWidth(6);
    m_mapDatabase.hide();
    m_chkMap.setAccessibleName(QStringLiteral("Show the map"));
    m_chkTiles.setAccessibleName(QStringLiteral("Map tiles from the tile server"));
    m_chkTiles.setEnabled(false);
    for (QCheckBox* box : {&m_chkMap, &m_chkTiles}) box->setFocusPolicy(Qt::StrongFocus);
    connect(&m_chkMap, &QCheckBox::toggled, this, &COskeltDlg::OnMapToggled);
    connect(&m_chkTiles, &QCheckBox::toggled, this, &COskeltDlg::OnTilesToggled);
    connect(&m_mapDatabase, &MapView::rowClicked, this, &COskeltDlg::OnMapRowClicked);
    connect(&m_mapDatabase, &MapView::rowMoved, this, &COskeltDlg::OnMapRowMoved);

    connect(m_listDatabase.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnDatabaseRowSelected(current.isValid() ? current.row() : -1); });
}

void COskeltDlg::OnMapToggled(bool shown) {
    if (shown && !m_tiles) {
        if (!m_tileSettings) m_tileSettings = tiles::loadTileSettings();
        QSignalBlocker quiet(&m_chkTiles);
        m_chkTiles.setChecked(m_tileSettings->enabled);
        m_tiles = std::make_unique<tiles::TileLoader>(*m_tileSettings);
        m_mapDatabase.setTileLayer(m_tiles.get());
    }
    m_chkTiles.setEnabled(shown);
    if (shown) {
        // Half of the list's place; the list keeps the rest.
        const int width = m_splitDatabase.width();
        m_mapDatabase.show();
        m_splitDatabase.setSizes({width - width / 2, width / 2});
        refreshMapRows();
    } else {
        m_mapDatabase.hide();
    }
}

void COskeltDlg::OnTilesToggled(bool on) {
    if (!m_tileSettings) return;
    m_tileSettings->enabled = on;
    m_mapDatabase.setTileLayer(nullptr);
    m_tiles = std::make_unique<tiles::TileLoader>(*m_tileSettings);
    m_mapDatabase.setTileLayer(m_tiles.get());
    tiles::saveTilesEnabled(on);
}

void COskeltDlg::refreshMapRows() {
    // A hidden map gets the rows when it is shown.
    if (!m_mapDatabase.isVisible()) return;
    m_mapDatabase.setRows(cameraList().rows());
    const QModelIndex current = m_listDatabase.selectionModel()->currentIndex();
    m_mapDatabase.setSelectedRow(current.isValid() ? std::optional<std::size_t>(std::size_t(current.row()))
                                                   : std::nullopt);
}

void COskeltDlg::OnMapRowClicked(std::size_t row) {
    if (row >= cameraList().size()) return;
    // The map shows the point already: only the list moves.
    m_bSelectingFromMap = true;
    m_listDatabase.selectRow(int(row));
    m_listDatabase.scrollTo(m_listDatabase.model()->index(int(row), 0));
    m_bSelectingFromMap = false;
    m_mapDatabase.setSelectedRow(row);
}

void COskeltDlg::OnMapRowMoved(std::size_t row, double x, double y) {
    if (row >= cameraList().size()) return;
    // Four decimals, as the unit keeps a place; the row keeps its origin, so its colours.
    bool changed = m_databaseRows.setCell(row, db::COL_X, QString::number(x, 'f', 4).toStdString());
    changed |= m_databaseRows.setCell(row, db::COL_Y, QString::number(y, 'f', 4).toStdString());
    if (changed) m_mapDatabase.updateRow(row, cameraList().row(row));
}

void COskeltDlg::OnDatabaseRowSelected(int row) {
    if (m_bSelectingFromMap || !m_mapDatabase.isVisible()) return;
    if (row < 0) m_mapDatabase.setSelectedRow(std::nullopt);
    else m_mapDatabase.showRow(std::size_t(row));
}

} // namespace gpsu::app
