#include "map/map_point_index.h"

#include <algorithm>
#include <cmath>

namespace gpsu::map {

namespace {

// Some two points a bucket: fewer buckets cost more distances, more cost more empty reads.
constexpr double POINTS_PER_CELL = 2.0;
constexpr int MAX_CELLS_PER_SIDE = 1024;
// The box of points all at one place still needs a size to divide.
constexpr double MIN_EXTENT = 1e-9;

} // namespace

MapPointIndex::MapPointIndex(const MapPoints& points) {
    const std::vector<MapPoint>& all = points.points();
    if (all.empty()) return;
    left_ = top_ = 1;
    for (const MapPoint& p : all) {
        left_ = std::min(left_, p.world.x);
        right_ = std::max(right_, p.world.x);
        top_ = std::min(top_, p.world.y);
        bottom_ = std::max(bottom_, p.world.y);
    }
    const double width = std::max(right_ - left_, MIN_EXTENT);
    const double height = std::max(bottom_ - top_, MIN_EXTENT);
    const double cells = std::max(1.0, double(all.size()) / POINTS_PER_CELL);
    columns_ = int(std::clamp(std::sqrt(cells * width / height), 1.0, double(MAX_CELLS_PER_SIDE)));
    rows_ = int(std::clamp(cells / columns_, 1.0, double(MAX_CELLS_PER_SIDE)));
    cellW_ = width / columns_;
    cellH_ = height / rows_;

    // Counting sort of the points into their buckets.
    std::vector<std::uint32_t> cellOf(all.size());
    cellStart_.assign(std::size_t(columns_) * rows_ + 1, 0);
    for (std::size_t i = 0; i < all.size(); ++i) {
        cellOf[i] = std::uint32_t(row(all[i].world.y) * columns_ + column(all[i].world.x));
        ++cellStart_[cellOf[i] + 1];
    }
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    order_.resize(all.size());
    std::vector<std::uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
    world_.resize(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::uint32_t k = next[cellOf[i]]++;
        order_[k] = std::uint32_t(i);
        world_[k] = all[i].world;
    }
}

int MapPointIndex::column(double x) const {
    return int(std::clamp(std::floor((x - left_) / cellW_), 0.0, double(columns_ - 1)));
}

int MapPointIndex::row(double y) const {
    return int(std::clamp(std::floor((y - top_) / cellH_), 0.0, double(rows_ - 1)));
}

std::optional<std::size_t> MapPointIndex::nearest(const MapViewport& view, QPointF pixel, double maxPixels) const {
    if (order_.empty() || !(maxPixels >= 0) || !std::isfinite(pixel.x()) || !std::isfinite(pixel.y()))
        return std::nullopt;
    const double scale = view.worldPixels();
    const WorldPoint at = view.pixelToWorldUnwrapped(pixel);
    const double reach = maxPixels / scale;
    const double limit = maxPixels * maxPixels;

    std::optional<std::size_t> best;
    double bestDistance = 0;
    auto consider = [&](std::uint32_t k) {
        const std::uint32_t i = order_[k];
        // The copy of the point nearest the pixel: the one drawn there, if any is.
        const double dx = worldXDelta(at.x, world_[k].x) * scale;
        const double dy = (world_[k].y - at.y) * scale;
        const double d = dx * dx + dy * dy;
        if (d <= limit && (!best || d < bestDistance || (d == bestDistance && i < *best))) {
            best = i;
            bestDistance = d;
        }
    };

    if (reach >= 0.5 || at.y + reach < top_ || at.y - reach > bottom_) {
        if (reach >= 0.5)
            for (std::uint32_t k = 0; k < order_.size(); ++k) consider(k);
        return best;
    }
    const int firstRow = row(at.y - reach), lastRow = row(at.y + reach);
    // The world repeats: the pixel's neighbourhood may hold the points of the next copy
    // east or west. With reach below half the world the three stretches never overlap.
    const double x = wrapWorldX(at.x);
    for (double copy : {-1.0, 0.0, 1.0}) {
        const double from = x + copy - reach, to = x + copy + reach;
        if (to < left_ || from > right_) continue;
        const int firstColumn = column(from), lastColumn = column(to);
        for (int r = firstRow; r <= lastRow; ++r)
            for (int c = firstColumn; c <= lastColumn; ++c) {
                const std::size_t cell = std::size_t(r) * columns_ + c;
                for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) consider(k);
            }
    }
    return best;
}

} // namespace gpsu::map
