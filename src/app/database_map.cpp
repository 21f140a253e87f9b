// The map beside the database list: Map shows it in the list's place, sharing it through a
// splitter; Tiles puts the tile server's map under the points (remembered in the settings
// file). The two follow each other: a click on a point selects its row, a selected row
// centres its point, and a point dragged elsewhere gives its row the new X and Y, as an
// edit of the cells would.

#include <QCoreApplication>
#include <QItemSelectionModel>

#include "app/database_page.h"
#include "tiles/tile_loader.h"

namespace gpsu::app {

void DatabasePage::setUpMap() {
    split_.setChildrenCollapsible(false);
    split_.setHandleWidth(6);
    map_.hide();
    showMap_.setAccessibleName(QCoreApplication::translate("DatabasePage", "Show the map"));
    showTiles_.setAccessibleName(QCoreApplication::translate("DatabasePage", "Map tiles from the tile server"));
    showTiles_.setEnabled(false);
    for (QCheckBox* box : {&showMap_, &showTiles_}) box->setFocusPolicy(Qt::StrongFocus);
    connect(&showMap_, &QCheckBox::toggled, this, &DatabasePage::onMapToggled);
    connect(&showTiles_, &QCheckBox::toggled, this, &DatabasePage::onTilesToggled);
    connect(&map_, &MapView::rowClicked, this, &DatabasePage::onMapRowClicked);
    connect(&map_, &MapView::rowMoved, this, &DatabasePage::onMapRowMoved);

    connect(list_.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { onRowSelected(current.isValid() ? current.row() : -1); });
}

void DatabasePage::onMapToggled(bool shown) {
    if (shown && !tiles_) {
        if (!tileSettings_) tileSettings_ = tiles::loadTileSettings();
        QSignalBlocker quiet(&showTiles_);
        showTiles_.setChecked(tileSettings_->enabled);
        tiles_ = std::make_unique<tiles::TileLoader>(*tileSettings_);
        map_.setTileLayer(tiles_.get());
    }
    showTiles_.setEnabled(shown);
    if (shown) {
        // Half of the list's place; the list keeps the rest.
        const int width = split_.width();
        map_.show();
        split_.setSizes({width - width / 2, width / 2});
        refreshMapRows();
    } else {
        map_.hide();
    }
}

void DatabasePage::onTilesToggled(bool on) {
    if (!tileSettings_ || !tiles_) return;
    tileSettings_->enabled = on;
    // The same loader: what it learnt of failing tiles and the server still holds.
    tiles_->setEnabled(on);
    map_.update();
    tiles::saveTilesEnabled(on);
}

void DatabasePage::refreshMapRows() {
    // A hidden map gets the rows when it is shown.
    if (!map_.isVisible()) return;
    map_.setRows(cameras().rows());
    const QModelIndex current = list_.selectionModel()->currentIndex();
    map_.setSelectedRow(current.isValid() ? std::optional<std::size_t>(std::size_t(current.row())) : std::nullopt);
}

void DatabasePage::onMapRowClicked(std::size_t row) {
    if (row >= cameras().size()) return;
    // The map shows the point already: only the list moves.
    selectingFromMap_ = true;
    list_.selectRow(int(row));
    list_.scrollTo(list_.model()->index(int(row), 0));
    selectingFromMap_ = false;
    map_.setSelectedRow(row);
}

void DatabasePage::onMapRowMoved(std::size_t row, double x, double y) {
    if (row >= cameras().size()) return;
    // Four decimals, as the unit keeps a place; the row keeps its origin, so its colours.
    bool changed = rows_.setCell(row, db::COL_X, QString::number(x, 'f', 4).toStdString());
    changed |= rows_.setCell(row, db::COL_Y, QString::number(y, 'f', 4).toStdString());
    if (changed) map_.updateRow(row, cameras().row(row));
}

void DatabasePage::onRowSelected(int row) {
    if (selectingFromMap_ || !map_.isVisible()) return;
    if (row < 0) map_.setSelectedRow(std::nullopt);
    else map_.showRow(std::size_t(row));
}

} // namespace gpsu::app
