#pragma once
// Drawing the map into any QPainter, layer by layer, so that the window can put its tiles
// between the background and the graticule: background, graticule, points, the
// graticule's labels (over the points, which would hide them where they crowd), legend.
//
// Text (graticule labels, the legend) needs Qt's fonts, which exist only once a
// QGuiApplication does; without one, the text is left out and everything else is drawn.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include "map/map_points.h"
#include "map/map_viewport.h"

namespace gpsu::map {

// TYPEs 0 to 9 have colours of their own; all others share one grey.
inline constexpr std::int32_t OWN_COLOUR_TYPES = 10;
QColor typeColor(std::int32_t type);
inline bool typeHasOwnColor(std::int32_t type) { return type >= 0 && type < OWN_COLOUR_TYPES; }

struct MapStyle {
    QColor background{0xF4, 0xF2, 0xEC};  // the world where no tile covers it
    QColor beyondWorld{0xE0, 0xDE, 0xD7}; // north and south of Mercator's edge
    QColor gridLine{0xCC, 0xD0, 0xD6};
    QColor gridAxis{0xA4, 0xAB, 0xB5}; // the equator, 0° and 180°
    QColor gridLabel{0x4B, 0x55, 0x63};
    int labelPixelSize = 11;
    // Lines closer than this would crowd their labels.
    double minGridSpacing = 72;
    int cameraRadius = 3;    // the disc, its darker rim included
    int userPointRadius = 6; // half the diagonal of the diamond, outline included
    double tickLength = 13;  // from the point's centre
    // Direction ticks only while this many points or fewer are in view: beyond, they
    // turn a country into a hairy smear and hide the colours.
    std::size_t ticksUpTo = 2500;
};

// The graticule's step in degrees at a zoom: the finest of 90, 45, 30, 20, 10, 5, 2, 1,
// 0.5, 0.2, 0.1, … 0.0001 whose lines of longitude lie minSpacing pixels apart or more.
double graticuleStep(double zoom, double minSpacing);
// "45°N", "4.5°E", "0°", "180°": as many decimals as step needs.
QString degreeLabel(double degrees, bool longitude, double step);

struct LegendEntry {
    enum class Marker { Camera, UserPoint, None };
    Marker marker = Marker::Camera;
    QColor color;
    QString label;
    std::size_t count = 0;
};

// A line per TYPE with a colour of its own; the other TYPEs share a colour and so a line;
// then the user points' shape, and how many rows had no position. A TYPE's count takes
// in the user points of that TYPE.
std::vector<LegendEntry> legendEntries(const MapPoints& points);

class MapPainter {
public:
    explicit MapPainter(MapStyle style = {});

    const MapStyle& style() const { return style_; }

    void paintBackground(QPainter& painter, const MapViewport& view) const;
    void paintGraticule(QPainter& painter, const MapViewport& view) const;
    void paintGraticuleLabels(QPainter& painter, const MapViewport& view) const;
    // Cameras, then user points over them; direction ticks under the markers while few
    // enough points are in view. A point is drawn on every copy of the world in view.
    void paintPoints(QPainter& painter, const MapViewport& view, const MapPoints& points);
    // Where each point's marks (and direction ticks) fall in the view, copies of a narrow
    // world included; returns how many marks are in view.
    std::size_t placeMarks(const MapViewport& view, const MapPoints& points);
    // The direction ticks placed last, a colour at a time.
    void paintTicks(QPainter& painter);
    // The strips along the left and bottom edges where the graticule's labels go (zero
    // without text): a picture keeps its points out of them.
    QMarginsF labelMargins() const;
    // Where paintLegend puts the legend in a picture of that size (top right); empty when
    // there is nothing to list or no text can be drawn.
    QRect legendRect(QSize picture, const MapPoints& points) const;
    void paintLegend(QPainter& painter, QSize picture, const MapPoints& points) const;
    // All the layers, as the picture looks without tiles.
    void paint(QPainter& painter, const MapViewport& view, const MapPoints& points);

private:
    static constexpr std::size_t COLOUR_SLOTS = OWN_COLOUR_TYPES + 1; // the last: other TYPEs
    static constexpr std::size_t SPRITES = 2 * COLOUR_SLOTS;          // camera, user point

    struct GridLine {
        int at;    // pixel row of a parallel, column of a meridian
        bool axis; // the equator, 0° or 180°
        double degrees;
    };
    struct Graticule {
        double step = 0;
        double worldTop = 0, worldBottom = 0; // pixel rows of the world's edges, within the view
        std::vector<GridLine> parallels, meridians;
    };
    Graticule graticule(const MapViewport& view) const;

    struct Mark {
        QPoint at; // the marker's middle pixel
        std::uint8_t sprite;
    };
    struct Tick {
        QPointF at;
        const MapPoint* point;
    };

    MapStyle style_;
    std::array<QImage, SPRITES> sprites_;
    // Reused from frame to frame: a redraw while panning allocates nothing.
    std::array<std::vector<Mark>, 2> marks_; // cameras, user points
    std::vector<Tick> ticks_;
    std::array<std::vector<QLineF>, COLOUR_SLOTS> tickLines_;

    const QImage& sprite(std::size_t index);
    int spriteRadius(std::size_t index) const;
};

} // namespace gpsu::map
