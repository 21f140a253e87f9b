// The map with a full database: 23,098 points over a country, redrawn into a 1200x800
// picture frame after frame while the view pans a few pixels at a time, as the window
// will redraw on a drag. Each frame's time against the 16 ms of a 60 Hz screen, beside
// drawing every point on its own with drawEllipse (the worst frame is judged on its CPU
// time, which a busy machine does not inflate; its wall time is printed beside it); then
// the look-up of the point under the mouse beside reading every point.
//
//   bench_map [PICTURE.png]   also writes the last frame of each pan there (-overview,
//                             -closer before the extension) to look at

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "database/database_row.h"
#include "map/map_painter.h"
#include "map/map_picture.h"
#include "map/map_point_index.h"
#include "map/map_points.h"
#include "map/map_viewport.h"
#include "map/painting_app.h"

namespace {

using namespace gpsu;
using Clock = std::chrono::steady_clock;

constexpr std::size_t ROWS = 23098;
constexpr int FRAMES = 60;
constexpr double FRAME_TARGET_MS = 16.0;
constexpr double LOOKUP_TARGET_US = 100.0; // well inside one mouse move
constexpr int LOOKUPS = 20000;
constexpr double LOOKUP_PIXELS = 8;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Cameras over a country the size of France: most around some forty towns, the rest
// along the roads between them, which a uniform spread stands in for.
std::vector<db::DatabaseRow> countryRows() {
    std::mt19937 random(20251216);
    std::uniform_real_distribution<double> lon(-4.5, 8.0), lat(42.5, 51.0), unit(0, 1);
    std::normal_distribution<double> near(0, 0.12);
    std::vector<std::pair<double, double>> towns;
    for (int i = 0; i < 40; ++i) towns.emplace_back(lon(random), lat(random));
    // Few TYPEs make most cameras, as in real databases; 12 and 15 have no colour of their own.
    const std::vector<int> types{1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 0, 12, 15};
    std::vector<db::DatabaseRow> rows(ROWS);
    for (std::size_t i = 0; i < ROWS; ++i) {
        double x = lon(random), y = lat(random);
        if (unit(random) < 0.7) {
            const auto& town = towns[random() % towns.size()];
            x = town.first + near(random);
            y = town.second + near(random) * 0.7;
        }
        db::DatabaseRow& row = rows[i];
        row[db::COL_IDX] = std::to_string(i + 1);
        row[db::COL_X] = number(x, 4);
        row[db::COL_Y] = number(y, 4);
        row[db::COL_TYPE] = std::to_string(types[random() % types.size()]);
        row[db::COL_SPEED] = std::to_string(30 + 10 * (random() % 10));
        row[db::COL_DIRTYPE] = std::to_string(random() % 3);
        row[db::COL_DIRECTION] = std::to_string(random() % 360);
        row.origin = i % 100 == 0 ? db::RowOrigin::UserPoint : db::RowOrigin::Camera;
    }
    return rows;
}

// The process's CPU time: the drawing is its only busy thread.
double cpuMs() { return double(std::clock()) * 1e3 / CLOCKS_PER_SEC; }

struct FrameFigures {
    double firstMs = 0;
    double meanMs = 0, worstMs = 0;       // wall clock
    double meanCpuMs = 0, worstCpuMs = 0; // CPU time: what a busy machine does not add
};

// A first frame (fonts loaded, markers made), then FRAMES redraws, each after a pan of a
// few pixels as a drag brings them.
template <typename Draw>
FrameFigures panFrames(map::MapViewport view, QImage& image, Draw draw) {
    FrameFigures f;
    for (int frame = 0; frame <= FRAMES; ++frame) {
        if (frame) view.panBy(QPointF(5, 3));
        const auto start = Clock::now();
        const double cpuStart = cpuMs();
        {
            QPainter painter(&image);
            draw(painter, view);
        }
        const double ms = msSince(start), cpu = cpuMs() - cpuStart;
        if (frame == 0) {
            f.firstMs = ms;
            continue;
        }
        f.meanMs += ms / FRAMES;
        f.worstMs = std::max(f.worstMs, ms);
        f.meanCpuMs += cpu / FRAMES;
        f.worstCpuMs = std::max(f.worstCpuMs, cpu);
    }
    return f;
}

void printFrames(const char* name, const FrameFigures& f, bool judged) {
    std::printf("  %-32s mean %6.2f ms (cpu %6.2f)  worst %6.2f ms (cpu %6.2f)  first %6.2f ms", name, f.meanMs,
                f.meanCpuMs, f.worstMs, f.worstCpuMs, f.firstMs);
    if (judged)
        std::printf("  [target %.0f ms a frame: %s]", FRAME_TARGET_MS,
                    f.worstCpuMs <= FRAME_TARGET_MS ? "met" : "MISSED");
    std::printf("\n");
}

std::string pictureName(const std::string& path, const char* tag) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? path + tag : path.substr(0, dot) + tag + path.substr(dot);
}

} // namespace

int main(int argc, char** argv) {
    const map::PaintingApplication painting;
    const std::string picture = argc > 1 ? argv[1] : "";
    const std::vector<db::DatabaseRow> rows = countryRows();

    auto start = Clock::now();
    const map::MapPoints points(rows);
    const double placeMs = msSince(start);
    start = Clock::now();
    const map::MapPointIndex index(points);
    const double indexMs = msSince(start);
    std::printf("%zu rows over a country: placed in %.1f ms, look-up grid built in %.1f ms\n", points.size(), placeMs,
                indexMs);

    map::MapPainter mapPainter;
    QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
    const map::MapViewport overview = map::fittedViewport(points, image.size(), mapPainter);
    map::MapViewport closer = overview;
    closer.zoomAbout(QPointF(600, 400), 3); // a region: direction ticks come in
    auto full = [&](QPainter& p, const map::MapViewport& view) { mapPainter.paint(p, view, points); };
    // Each point drawn as a shape of its own, as against blitting a marker made once.
    auto eachOnItsOwn = [&](QPainter& p, const map::MapViewport& view) {
        mapPainter.paintBackground(p, view);
        mapPainter.paintGraticule(p, view);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 1));
        for (const map::MapPoint& point : points.points()) {
            const QPointF at = view.worldToPixel(point.world);
            if (at.x() < -8 || at.y() < -8 || at.x() > 1208 || at.y() > 808) continue;
            p.setBrush(map::typeColor(point.type));
            p.drawEllipse(at, 4.0, 4.0);
        }
    };

    std::printf("redrawing 1200x800 while panning 5x3 pixels a frame, %d frames\n", FRAMES);
    for (const auto& [name, view] :
         {std::pair{"country (zoom %.1f)", overview}, std::pair{"region (zoom %.1f)", closer}}) {
        char title[64];
        std::snprintf(title, sizeof title, name, view.zoom());
        std::printf(" %s\n", title);
        printFrames("marker sprites, whole map", panFrames(view, image, full), true);
        if (!picture.empty())
            image.save(
                QString::fromStdString(pictureName(picture, view.zoom() > overview.zoom() ? "-closer" : "-overview")));
        printFrames("baseline: drawEllipse per point", panFrames(view, image, eachOnItsOwn), false);
    }

    // The point under the mouse, at pixels all over the picture.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(0, 1200), y(0, 800);
    std::vector<QPointF> pixels(LOOKUPS);
    for (QPointF& p : pixels) p = QPointF(x(random), y(random));
    std::printf("the point within %.0f pixels of the mouse, %d look-ups\n", LOOKUP_PIXELS, LOOKUPS);
    for (const auto& [name, view] : {std::pair{"country", overview}, std::pair{"region", closer}}) {
        std::vector<std::optional<std::size_t>> byGrid(LOOKUPS), byScan(LOOKUPS);
        start = Clock::now();
        for (int i = 0; i < LOOKUPS; ++i) byGrid[i] = index.nearest(view, pixels[i], LOOKUP_PIXELS);
        const double gridUs = msSince(start) * 1000.0 / LOOKUPS;
        start = Clock::now();
        for (int k = 0; k < LOOKUPS; ++k) {
            double bestD = LOOKUP_PIXELS * LOOKUP_PIXELS;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const QPointF d = view.worldToPixel(points.points()[i].world) - pixels[k];
                const double dd = d.x() * d.x() + d.y() * d.y();
                if (dd < bestD || (dd == bestD && !byScan[k])) {
                    byScan[k] = i;
                    bestD = dd;
                }
            }
        }
        const double scanUs = msSince(start) * 1000.0 / LOOKUPS;
        const auto found = std::count_if(byGrid.begin(), byGrid.end(), [](const auto& hit) { return hit.has_value(); });
        const auto agree = std::inner_product(byGrid.begin(), byGrid.end(), byScan.begin(), 0, std::plus<>(),
                                              [](const auto& a, const auto& b) { return int(a == b); });
        std::printf("  %-8s grid %6.2f us a look-up (target %.0f us, %s)  baseline: every point %7.1f us  "
                    "(%td hits, grid and scan agree on %d of %d)\n",
                    name, gridUs, LOOKUP_TARGET_US, gridUs <= LOOKUP_TARGET_US ? "met" : "MISSED", scanUs, found, agree,
                    LOOKUPS);
    }
    return 0;
}
