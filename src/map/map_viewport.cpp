/*
 * Converts between world coordinates and picture pixels around a stored centre, and moves that
 * centre for drags, wheel zooms and fits. The conversions scale the offset from the centre by
 * worldPixels() and count from the middle of the picture. A method that changes both zoom and
 * centre settles the zoom first, because the pixel offsets are divided by the scale it gives.
 */
#include "map/map_viewport.h"

#include <algorithm>
#include <limits>

namespace gpsu::map {

void MapViewport::setSize(QSize size) { size_ = QSize(std::max(1, size.width()), std::max(1, size.height())); }

void MapViewport::setZoom(double zoom) {
    // A NaN would survive clamp and poison every pixel after it.
    if (!std::isfinite(zoom)) return;
    zoom_ = std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
}

void MapViewport::setCentreWorld(WorldPoint world) {
    // An infinite x would turn into NaN in wrapWorldX (infinity less infinity), so the old centre
    // is kept.
    if (!std::isfinite(world.x) || !std::isfinite(world.y)) return;
    centre_ = {wrapWorldX(world.x), std::clamp(world.y, 0.0, 1.0)};
}

QPointF MapViewport::worldToPixel(WorldPoint world) const {
    const double scale = worldPixels();
    // With the centre at x 0.9, a point at 0.1 has a delta of 0.2, not -0.8, and is drawn to the
    // right across the antimeridian.
    return {worldXDelta(centre_.x, world.x) * scale + size_.width() / 2.0,
            (world.y - centre_.y) * scale + size_.height() / 2.0};
}

WorldPoint MapViewport::pixelToWorldUnwrapped(QPointF pixel) const {
    const double scale = worldPixels();
    return {centre_.x + (pixel.x() - size_.width() / 2.0) / scale,
            centre_.y + (pixel.y() - size_.height() / 2.0) / scale};
}

void MapViewport::zoomAbout(QPointF pixel, double levels) {
    const WorldPoint held = pixelToWorldUnwrapped(pixel);
    setZoom(zoom_ + levels);
    // Read again after setZoom, which may have clamped or refused the change: the centre must be
    // solved with the zoom in force for held to land back under pixel.
    const double scale = worldPixels();
    setCentreWorld(
        {held.x - (pixel.x() - size_.width() / 2.0) / scale, held.y - (pixel.y() - size_.height() / 2.0) / scale});
}

void MapViewport::panBy(QPointF pixels) {
    const double scale = worldPixels();
    // The centre moves against the drag: at zoom 0, dragging 64 pixels right takes x from 0.5 to
    // 0.25.
    setCentreWorld({centre_.x - pixels.x() / scale, centre_.y - pixels.y() / scale});
}

void MapViewport::fitTo(const WorldRect& box, QMarginsF margins) {
    double width = size_.width(), height = size_.height();
    double left = margins.left(), top = margins.top();
    if (width - margins.left() - margins.right() >= 1) {
        width -= margins.left() + margins.right();
    } else {
        left = 0;
    }
    if (height - margins.top() - margins.bottom() >= 1) {
        height -= margins.top() + margins.bottom();
    } else {
        top = 0;
    }
    const double inf = std::numeric_limits<double>::infinity();
    // Solves box.width * 256 * 2^zoom = width: a box 0.25 wide in 512 pixels gives log2(512 / 64)
    // = 3. A side of zero sets no limit.
    const double byWidth = box.width > 0 ? std::log2(width / (box.width * TILE_PIXELS)) : inf;
    const double byHeight = box.height > 0 ? std::log2(height / (box.height * TILE_PIXELS)) : inf;
    zoom_ = std::clamp(std::min({byWidth, byHeight, FIT_MAX_ZOOM}), MIN_ZOOM, MAX_ZOOM);
    // The box's centre goes to the centre of what the margins leave.
    const double scale = worldPixels();
    const WorldPoint middle = box.centre();
    // A 500 pixel picture with a left margin of 100 has its free middle at 300, so the centre goes
    // 50 pixels west of the box's.
    setCentreWorld({middle.x - (left + width / 2 - size_.width() / 2.0) / scale,
                    middle.y - (top + height / 2 - size_.height() / 2.0) / scale});
}

} // namespace gpsu::map
