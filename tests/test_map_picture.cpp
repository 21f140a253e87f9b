// The map's drawing: points in their TYPE's colour where the view puts them, user points
// told apart, direction ticks, the graticule and its labels, the legend, and pictures of
// odd inputs that still come out whole.

#include <gtest/gtest.h>

#include <QPainter>

#include "map/map_painter.h"
#include "map/map_picture.h"
#include "map/map_points.h"
#include "map/painting_app.h"

using namespace gpsu::map;
using gpsu::db::DatabaseRow;
using gpsu::db::RowOrigin;

namespace {

// The cells follow the database's column order, with x as longitude and y as latitude. The
// defaults make a camera of TYPE 1 without a direction tick, so a test names only what it is
// about.
DatabaseRow row(const char* x, const char* y, const char* type = "1", RowOrigin origin = RowOrigin::Camera,
                const char* dirType = "0", const char* direction = "0") {
    DatabaseRow r;
    r.cells = {"1", x, y, type, "50", dirType, direction};
    r.origin = origin;
    return r;
}

// The pixel a point is drawn on in renderMapPicture's picture.
QPoint pixelOf(const MapPoints& points, QSize size, std::size_t i) {
    // This repeats the fitting for the same points and size with a default painter, so it matches
    // only pictures drawn in the default style. Rounding down gives the pixel that contains the
    // position.
    const MapViewport view = fittedViewport(points, size, MapPainter());
    const QPointF at = view.worldToPixel(points.points()[i].world);
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

// The area is clipped to the image, so a square around a marker near the border is fine, and an
// area outside counts 0. Each match adds 1, since the predicate's bool converts to a number.
std::size_t countPixels(const QImage& image, const QRect& area, auto predicate) {
    std::size_t n = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            n += predicate(QColor(image.pixel(x, y)));
    return n;
}

// Lightness runs from 0 to 255. The limit of 45 singles out the nearly black outline, while the
// looser 110 below also takes in the softened edges of letters.
bool isDark(const QColor& c) { return c.lightness() < 45; }
bool isText(const QColor& c) { return c.lightness() < 110; }

} // namespace

TEST(MapPicture, EachPointIsDrawnInItsTypesColourWhereTheViewPutsIt) {
    // All five rows have a position, so point i belongs to row i. TYPE 77 has no colour of its own
    // and takes the shared one.
    const std::vector<DatabaseRow> rows{row("4.80", "45.70", "1"), row("4.95", "45.62", "2"), row("4.70", "45.81", "9"),
                                        row("4.88", "45.90", "0"), row("4.60", "45.55", "77")};
    const MapPoints points(rows);
    const QSize size(400, 300);
    const QImage picture = renderMapPicture(points, size);
    ASSERT_EQ(picture.size(), size);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPoint at = pixelOf(points, size, i);
        ASSERT_TRUE(picture.rect().contains(at)) << i;
        // The comparison is exact, so the marker must cover this pixel fully, with no blending at
        // its middle.
        EXPECT_EQ(QColor(picture.pixel(at)), typeColor(points.points()[i].type)) << rows[i][3];
    }
    // TYPEs without a colour of their own share one, unlike any TYPE that has one.
    EXPECT_EQ(typeColor(77), typeColor(-3));
    for (int type = 0; type < OWN_COLOUR_TYPES; ++type) EXPECT_NE(typeColor(type), typeColor(77)) << type;
}

TEST(MapPicture, AUserPointIsADifferentMarkerInTheSameColour) {
    // Both rows have TYPE 3, so the origin alone can make the markers differ.
    const MapPoints points(std::vector<DatabaseRow>{row("4.80", "45.70", "3", RowOrigin::Camera),
                                                    row("4.90", "45.75", "3", RowOrigin::UserPoint)});
    const QSize size(300, 300);
    const QImage picture = renderMapPicture(points, size);
    const QPoint camera = pixelOf(points, size, 0), user = pixelOf(points, size, 1);
    EXPECT_EQ(QColor(picture.pixel(camera)), typeColor(3));
    EXPECT_EQ(QColor(picture.pixel(user)), typeColor(3));
    // The user point's dark outline; the camera has none.
    const QRect around(-8, -8, 17, 17);
    // The square reaches 8 pixels to each side of the marker's middle, 17 by 17 in all.
    EXPECT_EQ(countPixels(picture, around.translated(camera), isDark), 0u);
    EXPECT_GT(countPixels(picture, around.translated(user), isDark), 8u);
}

TEST(MapPicture, DirectionTicksPointTheWayTheDirectionSays) {
    // Pixels 9 away from the point to the north, east, south and west; a tick changes
    // those it runs over, compared with the same picture without direction.
    struct Case {
        const char* dirType;
        const char* direction;
        std::array<bool, 4> ticked; // N E S W
    };
    // DIRTYPE 1 draws one tick, 2 draws a tick and its opposite, and 3 draws none. DIRECTION
    // counts clockwise from north: type 2 at 90 changes the pixels to the east and west.
    const Case cases[] = {
        {"1", "0", {true, false, false, false}},   {"1", "90", {false, true, false, false}},
        {"1", "180", {false, false, true, false}}, {"2", "90", {false, true, false, true}},
        {"2", "0", {true, false, true, false}},    {"3", "90", {false, false, false, false}},
    };
    const QSize size(200, 200);
    // The same lone point without direction gets the same fitted view, so a pixel that differs
    // from this picture can only come from the tick.
    const MapPoints plain(std::vector<DatabaseRow>{row("4.8", "45.7", "2")});
    const QImage reference = renderMapPicture(plain, size);
    const QPoint at = pixelOf(plain, size, 0);
    // Pixel rows count downwards, so north is the negative y offset. The order must match the N E
    // S W of the ticked array.
    const QPoint away[4] = {{0, -9}, {9, 0}, {0, 9}, {-9, 0}};
    for (const Case& c : cases) {
        const QImage picture = renderMapPicture(
            MapPoints(std::vector<DatabaseRow>{row("4.8", "45.7", "2", RowOrigin::Camera, c.dirType, c.direction)}),
            size);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(picture.pixel(at + away[k]) != reference.pixel(at + away[k]), c.ticked[k])
                << "DIRTYPE " << c.dirType << " DIRECTION " << c.direction << " side " << k;
    }
}

TEST(MapPicture, TicksAreLeftOutWhereTooManyPointsCrowdTheView) {
    MapStyle style;
    // Two directed points are in view, one more than this limit, so neither may get its tick.
    style.ticksUpTo = 1;
    const std::vector<DatabaseRow> rows{row("4.8", "45.7", "2", RowOrigin::Camera, "1", "90"),
                                        row("5.8", "46.7", "2", RowOrigin::Camera, "1", "90")};
    const QSize size(200, 200);
    std::vector<DatabaseRow> undirected = rows;
    for (DatabaseRow& r : undirected) r[gpsu::db::COL_DIRTYPE] = "0";
    // The crowded picture must equal one whose rows have no direction at all. The next check uses
    // the default limit and must find a difference; without it, ticks that were never drawn would
    // pass as well.
    EXPECT_EQ(renderMapPicture(rows, size, style), renderMapPicture(undirected, size, style));
    EXPECT_NE(renderMapPicture(rows, size), renderMapPicture(undirected, size));
}

TEST(MapPicture, TheLegendListsEachTypeWithItsCountAndIsDrawn) {
    // A diagonal from corner to corner: the last point would lie where the legend goes.
    const std::vector<DatabaseRow> rows{
        row("4.0", "45.0", "1"),   row("4.5", "45.25", "1"), row("5.0", "45.5", "2", RowOrigin::UserPoint),
        row("5.5", "45.75", "12"), row("6.0", "46.0", "40"), row("abc", "45.7", "1")};
    const MapPoints points(rows);
    const std::vector<LegendEntry> entries = legendEntries(points);
    struct Expected {
        LegendEntry::Marker marker;
        const char* label;
        std::size_t count;
    };
    // A user point counts under its TYPE and again under "user points", while the row without a
    // position counts only under "no position". So TYPE 1 has 2 although three rows carry it, and
    // the six rows give counts that add up to 7.
    const Expected expected[] = {
        {LegendEntry::Marker::Camera, "TYPE 1", 2},      {LegendEntry::Marker::Camera, "TYPE 2", 1},
        {LegendEntry::Marker::Camera, "TYPE 12, 40", 2}, {LegendEntry::Marker::UserPoint, "user points", 1},
        {LegendEntry::Marker::None, "no position", 1},
    };
    // This has to stop the test on a mismatch, because the loop indexes both lists by the entries'
    // size.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].marker, expected[i].marker) << i;
        EXPECT_EQ(entries[i].label.toStdString(), expected[i].label) << i;
        EXPECT_EQ(entries[i].count, expected[i].count) << i;
    }
    // All four rows have a valid position and a TYPE without its own colour, so the shared entry
    // comes first in the legend.
    std::vector<DatabaseRow> many;
    for (const char* type : {"11", "12", "13", "14"}) many.push_back(row("1", "1", type));
    EXPECT_EQ(legendEntries(MapPoints(many)).front().label.toStdString(), "4 other TYPEs");

    const QSize size(600, 400);
    const QImage picture = renderMapPicture(points, size);
    // The rectangle is asked for with the picture's own size and points, so it is the place where
    // the legend was drawn.
    const QRect legend = MapPainter().legendRect(size, points);
    ASSERT_FALSE(legend.isEmpty());
    EXPECT_TRUE(picture.rect().contains(legend));
    // Its swatches in the TYPEs' colours and its text.
    for (int type : {1, 2, 12})
        EXPECT_GT(countPixels(picture, legend, [&](const QColor& c) { return c == typeColor(type); }), 4u) << type;
    EXPECT_GT(countPixels(picture, legend, isText), 100u);
    // The points were fitted beside it, not under it.
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_FALSE(legend.contains(pixelOf(points, size, i))) << i;
}

TEST(MapPicture, WithoutRowsTheGraticuleAloneIsDrawn) {
    const MapStyle style;
    const QImage picture = renderMapPicture(MapPoints(), QSize(360, 240));
    ASSERT_EQ(picture.size(), QSize(360, 240));
    // With no rows there is nothing to list, and an empty rectangle means no legend.
    EXPECT_TRUE(MapPainter().legendRect(picture.size(), MapPoints()).isEmpty());
    const QRect all = picture.rect();
    const std::size_t background = countPixels(picture, all, [&](const QColor& c) { return c == style.background; });
    // More than half the picture, over 43200 of its 86400 pixels, must stay plain background, so
    // the lines and labels remain sparse.
    EXPECT_GT(background, std::size_t(all.width() * all.height() / 2));
    EXPECT_GT(countPixels(picture, all, [&](const QColor& c) { return c == style.gridLine; }), 200u);
    EXPECT_GT(countPixels(picture, all, isText), 20u); // the degree labels
    // No TYPE colour may appear, which also keeps the colours of the grid and labels distinct from
    // those of the markers.
    for (int type = 0; type < OWN_COLOUR_TYPES; ++type)
        EXPECT_EQ(countPixels(picture, all, [&](const QColor& c) { return c == typeColor(type); }), 0u) << type;
}

TEST(MapPicture, GraticuleStepsKeepLinesApartAndLabelsReadWell) {
    for (double zoom = MapViewport::MIN_ZOOM; zoom <= MapViewport::MAX_ZOOM; zoom += 0.25) {
        // The step is in degrees and 72 is the least distance in pixels between two lines. At zoom
        // 3 the world is 2048 pixels wide, or 5.69 per degree, so the step must be at least 12.7
        // degrees and below 31.7.
        const double step = graticuleStep(zoom, 72);
        const double pixelsPerDegree = worldPixels(zoom) / 360;
        // Steps of 90 degrees are exempt: at zoom 0 the world is 256 pixels wide and 72 pixels
        // would need 101 degrees, so 90 gives only 64 pixels.
        if (step < 90) {
            EXPECT_GE(step * pixelsPerDegree, 72) << zoom;
        }
        // Steps are at most 2.5 apart: a coarser one than needed would leave the view bare.
        if (step > 0.0001) {
            EXPECT_LT(step * pixelsPerDegree, 72 * 2.5) << zoom;
        }
    }
    struct Case {
        double degrees;
        bool longitude;
        double step;
        const char* text;
    };
    // The step sets the number of decimals: 0.5 gives one, 0.0005 gives four. Longitudes past 180
    // wrap, so 190 becomes 170°W, and both 180 and -180 carry no letter. Nor does a value that
    // rounds to zero, such as 1e-17, which stands for the rounding error left by adding up steps.
    const Case cases[] = {
        {45, false, 5, "45°N"},
        {-30, false, 10, "30°S"},
        {0, false, 1, "0°"},
        {4.5, true, 0.5, "4.5°E"},
        {-0.0005, true, 0.0005, "0.0005°W"},
        {180, true, 10, "180°"},
        {-180, true, 10, "180°"},
        {190, true, 10, "170°W"},
        {0.3, false, 0.1, "0.3°N"},
        {1e-17, true, 0.001, "0.000°"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(degreeLabel(c.degrees, c.longitude, c.step).toStdString(), c.text) << c.degrees;
}

TEST(MapPicture, OddRowsAndSizesStillMakeAWholePicture) {
    // The sets cover no rows, a single point with no extent to fit, the corners of the world, 200
    // points on one spot with a direction past 360, rows without any position, and latitudes just
    // beyond the 85.05 degrees where web Mercator ends, with the smallest int as TYPE.
    const std::vector<std::vector<DatabaseRow>> rowSets{
        {},
        {row("4.8", "45.7")},
        {row("180", "90"), row("-180", "-90"), row("180", "-90", "5", RowOrigin::UserPoint, "2", "45")},
        std::vector<DatabaseRow>(200, row("0", "0", "3", RowOrigin::Camera, "1", "400")),
        {row("abc", "1"), row("", "")},
        {row("-179.9999", "85.06"), row("179.9999", "-85.06", "-2147483648", RowOrigin::Camera, "2", "-99999")},
    };
    for (const QSize size : {QSize(1, 1), QSize(2, 1), QSize(0, 0), QSize(64, 64), QSize(640, 48)}) {
        for (std::size_t i = 0; i < rowSets.size(); ++i) {
            const QImage picture = renderMapPicture(rowSets[i], size);
            // A size of 0 by 0 still yields a picture of 1 by 1, so callers never get a null
            // image.
            EXPECT_EQ(picture.size(), size.expandedTo(QSize(1, 1))) << i;
        }
    }
    // A world narrower than the view: a point is drawn on each copy.
    MapPainter painter;
    // The painter is called directly here because renderMapPicture would fit its own view, and
    // this case needs the lowest zoom, where the world repeats across 900 pixels.
    MapViewport view(QSize(900, 200));
    view.setZoom(MapViewport::MIN_ZOOM);
    const MapPoints one(std::vector<DatabaseRow>{row("0", "0", "4")});
    QImage image(view.size(), QImage::Format_RGB32);
    QPainter p(&image);
    painter.paint(p, view, one);
    // Painting must be finished before the pixels are read.
    p.end();
    const std::size_t copies = countPixels(image, image.rect(), [](const QColor& c) { return c == typeColor(4); });
    // Both sides count pixels, not markers. The small picture tells how many one point takes, so
    // the wide view must show at least ten copies' worth.
    EXPECT_GE(copies, 10 * countPixels(renderMapPicture(one, QSize(64, 64)), QRect(0, 0, 64, 64),
                                       [](const QColor& c) { return c == typeColor(4); }));
}

TEST(MapPicture, EncodesAPngThatReadsBack) {
    const QImage picture = renderMapPicture(std::vector<DatabaseRow>{row("4.8", "45.7")}, QSize(120, 90));
    const QByteArray png = encodePng(picture);
    ASSERT_FALSE(png.isEmpty());
    QImage back;
    ASSERT_TRUE(back.loadFromData(png, "PNG"));
    // The PNG reader chooses its own pixel format, and images of different formats do not compare
    // equal, so the copy is converted first.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture);
    // A null image has nothing to encode and gives empty bytes, which callers can test for.
    EXPECT_TRUE(encodePng(QImage()).isEmpty());
}
