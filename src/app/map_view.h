#pragma once
// The database page's map: the rows as points over a tile background or the graticule.
// The wheel, + and - zoom, a drag or the arrow keys pan, Home or the Fit button show every
// point again. A click on a point names its row; a point dragged elsewhere gives its row
// the place it was dropped on, as the unit stores places: four decimals of a degree.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <QPointF>
#include <QWidget>

#include "database/database_row.h"
#include "map/map_painter.h"
#include "map/map_point_index.h"
#include "map/map_points.h"
#include "map/map_viewport.h"

class QToolButton;

namespace gpsu::map {
class TileLayer;
}

namespace gpsu::app {

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);

    // The first rows with a position fit the view to them; later rows keep the view, since
    // they are mostly the same rows with a cell edited. Rows with no position at all let the
    // next ones fit again. A point being dragged is dropped without a move: its row may be
    // another one now.
    void setRows(std::span<const db::DatabaseRow> rows);
    // One row changed (an edit, a point dragged): only its point is made anew, and the view
    // stays where it is. A drag of that row's point is dropped without a move.
    void updateRow(std::size_t row, const db::DatabaseRow& data);
    // Every point in view, clear of the legend and the graticule's labels; the whole world
    // when there are none. The view stays fitted as the widget changes size until it is
    // moved.
    void fitAll();
    // Selects the row and centres its point at the present zoom; a row with no position is
    // selected all the same, there is only nothing to show.
    void showRow(std::size_t row);
    void setSelectedRow(std::optional<std::size_t> row);
    std::optional<std::size_t> selectedRow() const { return selected_; }

    // Not owned: it must outlive the view or be replaced (null: no tiles) before it goes.
    void setTileLayer(map::TileLayer* layer);
    map::TileLayer* tileLayer() const { return tiles_; }
    bool tilesCoveredLastPaint() const { return tilesCovered_; }

    const map::MapViewport& viewport() const { return view_; }
    // A view changed through this is kept as it is when the widget changes size.
    map::MapViewport& viewport() { return view_; }
    // Where the row's point is drawn (while it is dragged, where it would land); none for
    // a row with no position or no such row.
    std::optional<QPointF> pixelOfRow(std::size_t row) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void rowClicked(std::size_t row);
    // x is the longitude and y the latitude, rounded to four decimals.
    void rowMoved(std::size_t row, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Press : std::uint8_t {
        None,
        OnMap,   // not yet a drag: a click if the button comes up here
        OnPoint, // likewise, on a point
        Panning,
        MovingPoint,
        Cancelled, // Escape ended the drag; the rest of it is ignored until the release
    };

    std::optional<std::size_t> pointAt(QPointF pixel) const;
    const map::MapPoint* pointOfRow(std::size_t row) const;
    // Where a point dropped at pixel lands, as the row will store it.
    map::GeoPoint dropPlace(QPointF pixel) const;
    void startPointMove();
    void cancelDrag();
    bool stillFitted() const;
    // After the view changed under a point being moved: it follows the mouse.
    void viewChanged();
    void updateCursor(QPointF pixel);
    void paintSelection(QPainter& painter);

    std::vector<db::DatabaseRow> rows_;
    map::MapPoints points_;
    map::MapPointIndex index_;
    std::vector<std::int32_t> pointOfRow_; // index into points_, -1 for a row with no position
    std::optional<std::size_t> selected_;

    map::MapViewport view_;
    map::MapPainter painter_;
    map::TileLayer* tiles_ = nullptr;
    bool tilesCovered_ = false;
    map::MapViewport fittedView_; // as fitAll left the view
    bool pointsFitted_ = false;   // the points were fitted since they were last absent
    QToolButton* fitButton_ = nullptr;

    Press press_ = Press::None;
    QPointF pressAt_, lastAt_;
    map::MapViewport viewAtPress_;
    std::size_t pressRow_ = 0;
    // While a point moves: the others, and the one at where it would land.
    map::MapPoints restOfPoints_, movingPoint_;
    map::GeoPoint movingTo_;
};

} // namespace gpsu::app
