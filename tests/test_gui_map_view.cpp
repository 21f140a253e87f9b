// The database page's map under the mouse, the wheel and the keys: a click names the row of
// a point, a dragged point lands on the place under the mouse in four decimals, a drag of
// the map pans it, Escape undoes either; the wheel zooms about the cursor, Home and Fit
// show every point again; the selection ring; what a tile background decides about the
// graticule and its credit.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/map_view.h"
#include "map/tile_layer.h"

using namespace gpsu;
using gpsu::app::MapView;

namespace {

db::DatabaseRow row(const std::string& x, const std::string& y, const std::string& type,
                    db::RowOrigin origin = db::RowOrigin::Camera) {
    db::DatabaseRow r;
    r.cells = {"1", x, y, type, "50", "1", "90"};
    r.origin = origin;
    return r;
}

// A few capitals, with two rows that have no position among them.
std::vector<db::DatabaseRow> europe() {
    return {
        row("13.4050", "52.5200", "1"),                           // 0 Berlin
        row("2.3522", "48.8566", "2"),                            // 1 Paris
        row("abc", "48.0", "2"),                                  // 2 no position
        row("-3.7038", "40.4168", "3"),                           // 3 Madrid
        row("12.4964", "41.9028", "4", db::RowOrigin::UserPoint), // 4 Rome
        row("", "", "1"),                                         // 5 no position
        row("21.0122", "52.2297", "0"),                           // 6 Warsaw
    };
}
constexpr std::size_t BERLIN = 0, PARIS = 1, MADRID = 3;
const std::vector<std::size_t> PLACED{0, 1, 3, 4, 6};
const std::vector<std::size_t> UNPLACED{2, 5};

// Paints the whole view in one colour and says whether that covered it.
class FakeTiles final : public map::TileLayer {
public:
    bool covers = false;
    QString credit;
    int paints = 0;
    std::function<void()> request;
    static constexpr QRgb COLOUR = 0xFF206020;

    bool paint(QPainter& painter, const map::MapViewport& view) override {
        ++paints;
        painter.fillRect(QRect(QPoint(0, 0), view.size()), QColor::fromRgb(COLOUR));
        return covers;
    }
    QString attribution() const override { return credit; }
    void setRepaintRequest(std::function<void()> r) override { request = std::move(r); }
};

class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(480, 320);
        view.setRows(rows);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QObject::connect(&view, &MapView::rowClicked, [this](std::size_t r) { clicked.push_back(r); });
        QObject::connect(&view, &MapView::rowMoved, [this](std::size_t r, double x, double y) {
            moved.push_back({r, x, y});
        });
    }

    // Moves with the button held, as a window system delivers them.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    void press(QPointF at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void moveHeld(QPointF from, QPointF to) {
        for (int i = 1; i <= 5; ++i) mouse(QEvent::MouseMove, from + (to - from) * i / 5.0, Qt::LeftButton);
    }
    void release(QPointF at) { mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    void hover(QPointF at) { mouse(QEvent::MouseMove, at, Qt::NoButton); }

    void wheel(QPointF at, int eighths) {
        QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }

    QPointF at(std::size_t r) const {
        const std::optional<QPointF> p = view.pixelOfRow(r);
        EXPECT_TRUE(p) << "row " << r;
        return p.value_or(QPointF());
    }
    // Southern France: no capital within tens of pixels.
    QPointF emptySpot() const {
        const QPointF spot = view.viewport().geoToPixel({4.5, 45.0});
        for (std::size_t r : PLACED) EXPECT_GT(QLineF(spot, at(r)).length(), 30) << r;
        return spot;
    }
    std::vector<QPointF> placedPixels() const {
        std::vector<QPointF> pixels;
        for (std::size_t r : PLACED) pixels.push_back(at(r));
        return pixels;
    }
    QToolButton* fitButton() const { return view.findChild<QToolButton*>(); }

    struct Moved {
        std::size_t row;
        double x, y;
    };
    std::vector<db::DatabaseRow> rows = europe();
    MapView view;
    std::vector<std::size_t> clicked;
    std::vector<Moved> moved;
};

bool inside(const QWidget& w, QPointF p) { return QRectF(w.rect()).contains(p); }

// Four decimals, and the nearest such to where it was meant to go.
void expectPlace(double got, double meant) {
    EXPECT_NEAR(got, meant, 0.00005 + 1e-12);
    EXPECT_NEAR(got * 1e4, std::round(got * 1e4), 1e-6) << got;
}

} // namespace

TEST_F(MapViewTest, AClickOnAPointNamesItsRowAndRowsWithNoPositionHaveNone) {
    EXPECT_EQ(view.accessibleName(), "Camera map");
    for (std::size_t r : UNPLACED) EXPECT_FALSE(view.pixelOfRow(r)) << r;
    for (std::size_t r : PLACED) {
        clicked.clear();
        QTest::mouseClick(&view, Qt::LeftButton, {}, at(r).toPoint());
        EXPECT_EQ(clicked, std::vector<std::size_t>{r});
        EXPECT_EQ(view.selectedRow(), r);
    }
    // A hand never holds quite still: a wobble of two pixels is still a click.
    clicked.clear();
    press(at(PARIS));
    moveHeld(at(PARIS), at(PARIS) + QPointF(2, 1));
    release(at(PARIS) + QPointF(2, 1));
    EXPECT_EQ(clicked, std::vector<std::size_t>{PARIS});

    clicked.clear();
    QTest::mouseClick(&view, Qt::LeftButton, {}, emptySpot().toPoint());
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(moved.empty());

    hover(at(MADRID));
    EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
    hover(emptySpot());
    EXPECT_EQ(view.cursor().shape(), Qt::OpenHandCursor);

    // Only rows with no position: nothing to draw or hit, and nothing breaks.
    view.setRows(std::vector<db::DatabaseRow>{rows[2], rows[5]});
    EXPECT_FALSE(view.grab().isNull());
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.rect().center());
    EXPECT_TRUE(clicked.empty());
}

TEST_F(MapViewTest, ADraggedPointLandsOnThePlaceUnderTheMouse) {
    // Onto the map; then, zoomed out until the world's northern edge shows, beyond it,
    // which holds the latitude at the edge.
    for (bool beyondTheEdge : {false, true}) {
        SCOPED_TRACE(beyondTheEdge ? "beyond the north edge" : "onto the map");
        moved.clear();
        if (beyondTheEdge) {
            view.viewport().setZoom(0);
            view.viewport().setCentre({0, 0});
        }
        const map::MapViewport before = view.viewport();
        const QPointF from = at(BERLIN), to = beyondTheEdge ? QPointF(300, 2) : emptySpot() + QPointF(0.37, -0.61);
        const map::GeoPoint under = before.pixelToGeo(to);

        press(from);
        moveHeld(from, to);
        EXPECT_EQ(view.cursor().shape(), Qt::ClosedHandCursor);
        // Drawn where it would land: at the mouse but for the rounding.
        if (!beyondTheEdge) {
            EXPECT_LT(QLineF(at(BERLIN), to).length(), 0.5);
        }
        release(to);

        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(moved[0].row, BERLIN);
        expectPlace(moved[0].x, under.lon);
        if (beyondTheEdge) {
            EXPECT_DOUBLE_EQ(moved[0].y, 85.0511);
        } else {
            expectPlace(moved[0].y, under.lat);
        }
        EXPECT_TRUE(clicked.empty());
        EXPECT_EQ(view.viewport().centreWorld(), before.centreWorld());
        // Until the list hands back the edited row, the point stays where its row says.
        EXPECT_EQ(at(BERLIN), before.geoToPixel({13.4050, 52.5200}));
    }
}

TEST_F(MapViewTest, ADragOfTheMapPansItAndSignalsNothing) {
    const std::vector<QPointF> before = placedPixels();
    const QPointF from = emptySpot(), by(60, -40);
    press(from);
    moveHeld(from, from + by);
    EXPECT_EQ(view.cursor().shape(), Qt::ClosedHandCursor);
    release(from + by);
    const std::vector<QPointF> after = placedPixels();
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].x(), before[i].x() + by.x(), 1e-6);
        EXPECT_NEAR(after[i].y(), before[i].y() + by.y(), 1e-6);
    }
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(view.cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(MapViewTest, EscapeUndoesADrag) {
    for (bool ofPoint : {true, false}) {
        SCOPED_TRACE(ofPoint ? "a point" : "the map");
        const std::vector<QPointF> before = placedPixels();
        const QPointF from = ofPoint ? at(PARIS) : emptySpot();
        press(from);
        moveHeld(from, from + QPointF(70, 50));
        QTest::keyClick(&view, Qt::Key_Escape);
        // The rest of the drag does nothing.
        moveHeld(from + QPointF(70, 50), from + QPointF(90, 20));
        release(from + QPointF(90, 20));
        EXPECT_EQ(placedPixels(), before);
        EXPECT_TRUE(moved.empty());
        EXPECT_TRUE(clicked.empty());
        EXPECT_NE(view.cursor().shape(), Qt::ClosedHandCursor);
    }
}

TEST_F(MapViewTest, TheWheelZoomsAboutTheCursor) {
    const QPointF cursor = at(MADRID) + QPointF(23.5, -11.25);
    const map::GeoPoint place = view.viewport().pixelToGeo(cursor);
    const double zoom = view.viewport().zoom();
    for (auto [eighths, levels] : {std::pair{120, 0.5}, std::pair{-360, -1.0}}) {
        wheel(cursor, eighths);
        EXPECT_NEAR(view.viewport().zoom(), zoom + levels, 1e-12);
        const map::GeoPoint still = view.viewport().pixelToGeo(cursor);
        EXPECT_NEAR(still.lon, place.lon, 1e-9);
        EXPECT_NEAR(still.lat, place.lat, 1e-9);
    }
}

TEST_F(MapViewTest, KeysZoomAndPanAndHomeOrFitShowEveryPoint) {
    const map::MapViewport fitted = view.viewport();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(view.viewport().zoom(), fitted.zoom() + 1);
    EXPECT_NEAR(view.viewport().centre().lon, fitted.centre().lon, 1e-9);
    EXPECT_NEAR(view.viewport().centre().lat, fitted.centre().lat, 1e-9);
    QTest::keyClick(&view, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(view.viewport().zoom(), fitted.zoom());

    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Home" : "Fit");
        const QPointF berlin = at(BERLIN);
        QTest::keyClick(&view, Qt::Key_Right);
        QTest::keyClick(&view, Qt::Key_Down);
        EXPECT_LT(at(BERLIN).x(), berlin.x()); // the view went east and south
        EXPECT_LT(at(BERLIN).y(), berlin.y());
        wheel(at(MADRID), 480);
        if (byKey) {
            QTest::keyClick(&view, Qt::Key_Home);
        } else {
            ASSERT_NE(fitButton(), nullptr);
            QTest::mouseClick(fitButton(), Qt::LeftButton);
        }
        EXPECT_EQ(view.viewport().zoom(), fitted.zoom());
        EXPECT_EQ(view.viewport().centreWorld(), fitted.centreWorld());
    }
}

TEST_F(MapViewTest, NewRowsKeepTheViewOnceThePointsWereFitted) {
    for (const QPointF& p : placedPixels()) EXPECT_TRUE(inside(view, p)) << p.x() << "," << p.y();
    // Untouched, the view stays fitted as the map grows.
    view.resize(640, 420);
    for (const QPointF& p : placedPixels()) EXPECT_TRUE(inside(view, p)) << p.x() << "," << p.y();

    wheel(at(PARIS), 240);
    const map::MapViewport moved = view.viewport();
    rows[PARIS][db::COL_X] = "2.5000";
    view.setRows(rows);
    EXPECT_EQ(view.viewport().zoom(), moved.zoom());
    EXPECT_EQ(view.viewport().centreWorld(), moved.centreWorld());
    EXPECT_EQ(at(PARIS), moved.geoToPixel({2.5, 48.8566}));

    // A list emptied and filled again is another database: fitted anew.
    view.setRows({});
    view.setRows(rows);
    EXPECT_LT(view.viewport().zoom(), moved.zoom());
    for (const QPointF& p : placedPixels()) EXPECT_TRUE(inside(view, p));
}

TEST_F(MapViewTest, ShowRowCentresItsPointInARing) {
    auto ringPixel = [&](std::size_t r) {
        const QPointF p = at(r);
        const QImage image = view.grab().toImage();
        // West of the marker: its direction tick points east.
        return image.pixel(int(std::floor(p.x())) - 11, int(std::floor(p.y())));
    };
    const QRgb plain = ringPixel(MADRID);
    view.showRow(MADRID);
    EXPECT_EQ(view.selectedRow(), MADRID);
    EXPECT_NEAR(at(MADRID).x(), view.width() / 2.0, 1e-6);
    EXPECT_NEAR(at(MADRID).y(), view.height() / 2.0, 1e-6);
    EXPECT_GT(qGray(plain), 180);
    EXPECT_LT(qGray(ringPixel(MADRID)), 80);

    const map::MapViewport centred = view.viewport();
    view.setSelectedRow(PARIS);
    EXPECT_EQ(view.selectedRow(), PARIS);
    EXPECT_LT(qGray(ringPixel(PARIS)), 80);
    EXPECT_GT(qGray(ringPixel(MADRID)), 180);
    // A row with no position is selected, and the view stays.
    view.showRow(UNPLACED[0]);
    EXPECT_EQ(view.selectedRow(), UNPLACED[0]);
    EXPECT_EQ(view.viewport().centreWorld(), centred.centreWorld());
    EXPECT_EQ(view.viewport().zoom(), centred.zoom());
}

TEST_F(MapViewTest, TilesThatCoverTheViewHideTheGraticuleAndShowTheirCredit) {
    const QRgb gridLine = map::MapStyle().gridLine.rgb();
    auto gridPixels = [&](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == gridLine;
        return n;
    };
    struct Case {
        bool layer, covers;
        const char* credit;
        bool graticule, creditShown;
    };
    const Case cases[] = {
        {false, false, "", true, false},
        {true, false, "(c) test tiles", true, true},
        {true, true, "(c) test tiles", false, true},
        {true, true, "", false, false},
    };
    FakeTiles tiles;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << c.covers << c.credit);
        tiles.covers = c.covers;
        tiles.credit = c.credit;
        view.setTileLayer(c.layer ? &tiles : nullptr);
        const QImage image = view.grab().toImage();
        EXPECT_EQ(view.tilesCoveredLastPaint(), c.covers);
        EXPECT_EQ(gridPixels(image) > 0, c.graticule);
        // The credit's pale box in the bottom right corner, over the dark tiles.
        const QRgb corner = image.pixel(image.width() - 4, image.height() - 4);
        if (c.layer) {
            EXPECT_EQ(qGray(corner) > 180, c.creditShown);
        }
    }

    // Tiles arriving later repaint the view; a layer taken away is no longer heard.
    view.setTileLayer(&tiles);
    ASSERT_TRUE(tiles.request);
    QApplication::processEvents();
    const int paints = tiles.paints;
    tiles.request();
    QApplication::processEvents();
    EXPECT_GT(tiles.paints, paints);
    view.setTileLayer(nullptr);
    EXPECT_FALSE(tiles.request);
}
