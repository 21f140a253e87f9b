#include "app/map_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QWheelEvent>

#include "map/map_attribution.h"
#include "map/map_picture.h"
#include "map/tile_layer.h"
#include "ui/focus_frame.h"

namespace gpsu::app {

namespace {

// A wheel notch (120 eighths of a degree) zooms by half a level: a level per notch jumps
// past the town one was aiming at.
constexpr double LEVELS_PER_NOTCH = 0.5;
// The keys step by whole levels, as the + and - of any web map do.
constexpr double LEVELS_PER_KEY = 1.0;
// An arrow key moves the map by this share of the view.
constexpr double PAN_SHARE = 0.2;
// The place a point is dropped on is stored as the unit stores it.
constexpr double PLACE_UNITS = 1e4;

const QColor RING(0x1E, 0x1E, 0x1E);
const QColor RING_HALO(255, 255, 255, 230);

// Half away from zero, and never a negative zero: "-0.0000" in a cell would read as a
// different place to whoever compares the text.
double roundPlace(double degrees) {
    const double rounded = std::round(degrees * PLACE_UNITS) / PLACE_UNITS;
    return rounded == 0 ? 0.0 : rounded;
}

std::string placeText(double degrees) { return QByteArray::number(degrees, 'f', 4).toStdString(); }

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("MapView", "Camera map"));
    setMouseTracking(true); // the cursor tells a point from the map before any press
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);

    fitButton_ = new QToolButton(this);
    //: Fits the map to every point.
    fitButton_->setText(QCoreApplication::translate("MapView", "Fit"));
    //: Home is the key on the keyboard.
    fitButton_->setToolTip(QCoreApplication::translate("MapView", "Show every point (Home)"));
    fitButton_->setAccessibleName(QCoreApplication::translate("MapView", "Show every point"));
    // Home does the same from the keyboard; Tab has no need to stop here.
    fitButton_->setFocusPolicy(Qt::NoFocus);
    fitButton_->setCursor(Qt::ArrowCursor);
    fitButton_->move(8, 8);
    connect(fitButton_, &QToolButton::clicked, this, &MapView::fitAll);

    view_.setSize(size());
    fitAll();
}

QSize MapView::sizeHint() const { return {480, 360}; }
QSize MapView::minimumSizeHint() const { return {160, 120}; }

void MapView::setRows(std::span<const db::DatabaseRow> rows) {
    if (press_ == Press::OnPoint || press_ == Press::MovingPoint) cancelDrag();
    rows_.assign(rows.begin(), rows.end());
    points_ = map::MapPoints(rows_);
    index_ = map::MapPointIndex(points_);
    pointOfRow_.assign(rows_.size(), -1);
    for (std::size_t i = 0; i < points_.size(); ++i) pointOfRow_[points_.points()[i].row] = std::int32_t(i);
    if (selected_ && *selected_ >= rows_.size()) selected_.reset();
    if (points_.empty()) pointsFitted_ = false;
    if (!points_.empty() && !pointsFitted_) fitAll();
    else update();
}

void MapView::updateRow(std::size_t row, const db::DatabaseRow& data) {
    if (row >= rows_.size()) return;
    if ((press_ == Press::OnPoint || press_ == Press::MovingPoint) && pressRow_ == row) cancelDrag();
    rows_[row] = data;
    const bool hadPoint = pointOfRow_[row] >= 0;
    const std::size_t place = points_.updateRow(row, data);
    const bool hasPoint = place < points_.size() && points_.points()[place].row == row;
    if (hadPoint != hasPoint) {
        // The points after it moved up or down by one.
        pointOfRow_[row] = hasPoint ? std::int32_t(place) : -1;
        for (std::size_t i = place + (hasPoint ? 1 : 0); i < points_.size(); ++i)
            pointOfRow_[points_.points()[i].row] = std::int32_t(i);
    }
    // The grid holds where the points lie; a point that moved may sit in another bucket.
    index_ = map::MapPointIndex(points_);
    update();
}

void MapView::fitAll() {
    view_ = map::fittedViewport(points_, size(), painter_);
    fittedView_ = view_;
    pointsFitted_ = !points_.empty();
    viewChanged();
}

bool MapView::stillFitted() const {
    return view_.size() == fittedView_.size() && view_.zoom() == fittedView_.zoom() &&
           view_.centreWorld() == fittedView_.centreWorld();
}

void MapView::showRow(std::size_t row) {
    setSelectedRow(row);
    if (const map::MapPoint* point = pointOfRow(row)) {
        view_.setCentreWorld(point->world);
        viewChanged();
    }
}

void MapView::setSelectedRow(std::optional<std::size_t> row) {
    if (row && *row >= rows_.size()) row.reset();
    if (row == selected_) return;
    selected_ = row;
    update();
}

void MapView::setTileLayer(map::TileLayer* layer) {
    if (layer == tiles_) return;
    if (tiles_) tiles_->setRepaintRequest({});
    tiles_ = layer;
    // Tiles may still arrive for a view that is gone.
    if (tiles_)
        tiles_->setRepaintRequest([view = QPointer<MapView>(this)] {
            if (view) view->update();
        });
    update();
}

const map::MapPoint* MapView::pointOfRow(std::size_t row) const {
    if (row >= pointOfRow_.size() || pointOfRow_[row] < 0) return nullptr;
    return &points_.points()[std::size_t(pointOfRow_[row])];
}

std::optional<QPointF> MapView::pixelOfRow(std::size_t row) const {
    if (press_ == Press::MovingPoint && row == pressRow_) return view_.geoToPixel(movingTo_);
    if (const map::MapPoint* point = pointOfRow(row)) return view_.worldToPixel(point->world);
    return std::nullopt;
}

std::optional<std::size_t> MapView::pointAt(QPointF pixel) const {
    const map::MapStyle& style = painter_.style();
    // A little beyond the marker: the small camera discs are hard to hit exactly.
    const double reach = std::max(style.cameraRadius, style.userPointRadius) + 3;
    const std::optional<std::size_t> index = index_.nearest(view_, pixel, reach);
    if (!index) return std::nullopt;
    return points_.points()[*index].row;
}

map::GeoPoint MapView::dropPlace(QPointF pixel) const {
    const map::GeoPoint geo = view_.pixelToGeo(pixel);
    return {std::clamp(roundPlace(geo.lon), -180.0, 180.0),
            std::clamp(roundPlace(geo.lat), -map::MAX_LATITUDE, map::MAX_LATITUDE)};
}

void MapView::startPointMove() {
    press_ = Press::MovingPoint;
    // The point leaves its place while it moves: the others are drawn without it.
    db::DatabaseRow& moving = rows_[pressRow_];
    std::string x = std::exchange(moving.cells[db::COL_X], std::string());
    restOfPoints_ = map::MapPoints(rows_);
    moving.cells[db::COL_X] = std::move(x);
    setCursor(Qt::ClosedHandCursor);
}

void MapView::cancelDrag() {
    if (press_ == Press::Panning) view_ = viewAtPress_;
    restOfPoints_ = {};
    movingPoint_ = {};
    press_ = Press::Cancelled;
    updateCursor(lastAt_);
    update();
}

void MapView::viewChanged() {
    if (press_ == Press::MovingPoint) {
        movingTo_ = dropPlace(lastAt_);
        db::DatabaseRow row = rows_[pressRow_];
        row.cells[db::COL_X] = placeText(movingTo_.lon);
        row.cells[db::COL_Y] = placeText(movingTo_.lat);
        movingPoint_ = map::MapPoints(std::span(&row, 1));
    }
    update();
}

void MapView::updateCursor(QPointF pixel) {
    Qt::CursorShape shape = Qt::OpenHandCursor;
    if (press_ == Press::Panning || press_ == Press::MovingPoint) shape = Qt::ClosedHandCursor;
    else if (press_ == Press::None && pointAt(pixel)) shape = Qt::PointingHandCursor;
    if (cursor().shape() != shape) setCursor(shape);
}

void MapView::resizeEvent(QResizeEvent* event) {
    const bool fitted = stillFitted();
    view_.setSize(size());
    if (fitted) {
        fitAll();
    } else {
        viewChanged();
    }
    QWidget::resizeEvent(event);
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press is always a fresh start: the release of an earlier one may have gone to
    // another window.
    restOfPoints_ = {};
    movingPoint_ = {};
    pressAt_ = lastAt_ = event->position();
    viewAtPress_ = view_;
    if (const std::optional<std::size_t> row = pointAt(pressAt_)) {
        press_ = Press::OnPoint;
        pressRow_ = *row;
    } else {
        press_ = Press::OnMap;
    }
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (press_ != Press::None && !(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere: whatever the press began is over, and undone.
        if (press_ != Press::Cancelled) cancelDrag();
        press_ = Press::None;
    }
    switch (press_) {
    case Press::None: updateCursor(at); break;
    case Press::OnMap:
    case Press::OnPoint:
        // Within a few pixels of the press it is still a click: a hand never holds still.
        if (QLineF(pressAt_, at).length() < QApplication::startDragDistance()) break;
        if (press_ == Press::OnPoint) {
            startPointMove();
            lastAt_ = at;
            viewChanged();
            break;
        }
        press_ = Press::Panning;
        setCursor(Qt::ClosedHandCursor);
        [[fallthrough]];
    case Press::Panning:
        view_.panBy(at - lastAt_);
        lastAt_ = at;
        viewChanged();
        break;
    case Press::MovingPoint:
        lastAt_ = at;
        viewChanged();
        break;
    case Press::Cancelled: break;
    }
    event->accept();
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const Press was = std::exchange(press_, Press::None);
    const std::size_t row = pressRow_;
    // The state is settled before the signals: their receivers may well hand in new rows.
    restOfPoints_ = {};
    movingPoint_ = {};
    update();
    if (was == Press::OnPoint) {
        setSelectedRow(row);
        emit rowClicked(row);
    } else if (was == Press::MovingPoint) {
        const map::GeoPoint place = dropPlace(event->position());
        emit rowMoved(row, place.lon, place.lat);
    }
    updateCursor(event->position());
    event->accept();
}

void MapView::wheelEvent(QWheelEvent* event) {
    const int eighths = event->angleDelta().y();
    if (eighths == 0) {
        event->ignore();
        return;
    }
    view_.zoomAbout(event->position(), eighths / 120.0 * LEVELS_PER_NOTCH);
    viewChanged();
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent* event) {
    const QPointF middle(width() / 2.0, height() / 2.0);
    const double stepX = std::max(16.0, width() * PAN_SHARE), stepY = std::max(16.0, height() * PAN_SHARE);
    switch (event->key()) {
    case Qt::Key_Escape:
        if (press_ == Press::None || press_ == Press::Cancelled) {
            QWidget::keyPressEvent(event); // the window's own Escape
            return;
        }
        cancelDrag();
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without Shift on most layouts
        view_.zoomAbout(middle, LEVELS_PER_KEY);
        viewChanged();
        break;
    case Qt::Key_Minus:
        view_.zoomAbout(middle, -LEVELS_PER_KEY);
        viewChanged();
        break;
    case Qt::Key_Left:
        view_.panBy({stepX, 0});
        viewChanged();
        break;
    case Qt::Key_Right:
        view_.panBy({-stepX, 0});
        viewChanged();
        break;
    case Qt::Key_Up:
        view_.panBy({0, stepY});
        viewChanged();
        break;
    case Qt::Key_Down:
        view_.panBy({0, -stepY});
        viewChanged();
        break;
    case Qt::Key_Home: fitAll(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void MapView::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void MapView::focusOutEvent(QFocusEvent* event) {
    // Escape would no longer reach a drag that goes on without the focus.
    if (press_ != Press::None && press_ != Press::Cancelled) cancelDrag();
    update();
    QWidget::focusOutEvent(event);
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter_.paintBackground(painter, view_);
    tilesCovered_ = false;
    if (tiles_) {
        painter.save();
        tilesCovered_ = tiles_->paint(painter, view_);
        painter.restore();
    }
    if (!tilesCovered_) painter_.paintGraticule(painter, view_);
    if (press_ == Press::MovingPoint) {
        painter_.paintPoints(painter, view_, restOfPoints_);
        painter_.paintPoints(painter, view_, movingPoint_);
    } else {
        painter_.paintPoints(painter, view_, points_);
    }
    if (!tilesCovered_) painter_.paintGraticuleLabels(painter, view_);
    painter_.paintLegend(painter, size(), points_);
    paintSelection(painter);
    // Tiles may show though they did not cover everything: their credit is due all the same.
    // Inside the frame drawn round the map.
    if (tiles_) map::paintAttribution(painter, size(), tiles_->attribution(), font());
    if (hasFocus()) {
        ui::drawFocusFrame(painter, rect());
    } else {
        painter.setPen(QPen(painter_.style().gridAxis, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void MapView::paintSelection(QPainter& painter) {
    if (!selected_) return;
    const std::optional<QPointF> at = pixelOfRow(*selected_);
    if (!at) return;
    // Round the marker's middle pixel, where its sprite is centred.
    const QPointF centre(std::floor(at->x()) + 0.5, std::floor(at->y()) + 0.5);
    const double radius = painter_.style().userPointRadius + 5;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A dark ring on a pale halo reads over the pale map, dark tiles and crowded markers.
    painter.setPen(QPen(RING_HALO, 5));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(RING, 2));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

} // namespace gpsu::app
