// The map beside the database list, driven with the mouse: Map shows it, a click on a point
// selects its row, a selected row centres its point, a point dragged elsewhere changes its
// row's X and Y; tiles come from a tile server on the loopback address, and with Tiles off
// the map draws its graticule and asks no server for anything.

#include <QCheckBox>
#include <QMouseEvent>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

#include "app/oskelt_dlg.h"
#include "device/discovery.h"
#include "gui_support/test_prompts.h"
#include "gui_support/window_driver.h"
#include "listctrl/xeditbox.h"
#include "support/temp_dir.h"
#include "support/tile_server.h"

using namespace gpsu;
using namespace gpsu::app;
using gpsu::test::TestPrompts;
using gpsu::test::TileServer;

namespace {

const std::string CAMERAS = "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n"
                            "1,4.8357,45.7640,1,50,0,90\r\n"
                            "2,2.3522,48.8566,2,70,1,180\r\n"
                            "3,5.3698,43.2965,5,90,0,0\r\n";

class DatabaseMap : public ::testing::Test {
protected:
    void SetUp() override {
        setUsbEnabled(false);
        ASSERT_TRUE(test::showWindowWithUnit(w));
        w.resize(1100, 700);
        QTest::mouseClick(w.control(IDC_PAGE_DATABASE), Qt::LeftButton);
        std::ofstream(files / "cameras.txt", std::ios::binary) << CAMERAS;
        TestPrompts::instance().fileAnswers.push_back(QString::fromStdString((files / "cameras.txt").string()));
        QTest::mouseClick(w.control(IDC_OPEN), Qt::LeftButton);
        w.workers().waitForAll();
    }

    // Shows the map with tiles from settings (never the user's, never the internet).
    void showMap(bool tiles) {
        tiles::TileSettings settings;
        settings.enabled = tiles;
        settings.urlTemplate = server.urlTemplate();
        settings.cacheDir = QString::fromStdString((files / "tiles").string());
        w.databasePage().setTileSettings(settings);
        QTest::mouseClick(checkBox(IDC_MAP), Qt::LeftButton, {}, QPoint(6, 6));
        ASSERT_TRUE(map().isVisible());
        QApplication::processEvents();
    }
    QCheckBox* checkBox(int id) { return qobject_cast<QCheckBox*>(w.control(id)); }
    MapView& map() { return w.databasePage().map(); }
    int listRowOf(const char* x) {
        for (int row = 0; row < w.databasePage().list().GetItemCount(); ++row)
            if (w.databasePage().list().GetItemText(row, 1) == QLatin1String(x)) return row;
        return -1;
    }
    QPoint pixelOf(int row) { return map().pixelOfRow(std::size_t(row)).value_or(QPointF(-1, -1)).toPoint(); }
    int selectedRow() { return w.databasePage().list().selectionModel()->currentIndex().row(); }
    // Paints the map now and says whether the tiles covered it.
    bool paintedWithTiles() {
        map().repaint();
        return map().tilesCoveredLastPaint();
    }

    TileServer server;
    test::TempDir files;
    COskeltDlg w;
};

TEST_F(DatabaseMap, APointAndItsRowFollowEachOther) {
    showMap(false);
    // The map and the list share the list's place.
    EXPECT_GT(w.databasePage().list().width(), 200);
    EXPECT_GT(map().width(), 200);
    // The columns keep their shares of the narrower list: none is pushed out of sight.
    int columns = 0;
    for (int column = 0; column < w.databasePage().list().GetColumnCount(); ++column)
        columns += w.databasePage().list().GetColumnWidth(column);
    EXPECT_LE(columns, w.databasePage().list().width());
    EXPECT_GE(columns, w.databasePage().list().width() * 9 / 10);

    // A click on Marseille's point selects its row.
    const int marseille = listRowOf("5.3698");
    ASSERT_GE(marseille, 0);
    QTest::mouseClick(&map(), Qt::LeftButton, {}, pixelOf(marseille));
    EXPECT_EQ(selectedRow(), marseille);

    // A row clicked in the list brings its point to the map's middle.
    const int paris = listRowOf("2.3522");
    QRect cell;
    ASSERT_TRUE(w.databasePage().list().GetCellRect(paris, 0, cell));
    QTest::mouseClick(w.databasePage().list().viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(selectedRow(), paris);
    EXPECT_LE((QPointF(pixelOf(paris)) - QPointF(map().width() / 2.0, map().height() / 2.0)).manhattanLength(), 2);
}

TEST_F(DatabaseMap, ADraggedPointMovesItsRowKeepingItsColours) {
    showMap(false);
    const int lyon = listRowOf("4.8357");
    ASSERT_GE(lyon, 0);
    const auto colour = w.databasePage().list().GetItemData(lyon)[1].crText;
    const QPoint from = pixelOf(lyon), to = from + QPoint(40, 30);
    const auto geo = map().viewport().pixelToGeo(QPointF(to));

    QTest::mousePress(&map(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, QPointF(from + (to - from) * step / 4), map().mapToGlobal(QPointF(from)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&map(), &move);
    }
    QTest::mouseRelease(&map(), Qt::LeftButton, {}, to);

    // The list keeps its order until sorted: the row is where it was, with its new place.
    EXPECT_NEAR(w.databasePage().list().GetItemText(lyon, 1).toDouble(), geo.lon, 0.0001);
    EXPECT_NEAR(w.databasePage().list().GetItemText(lyon, 2).toDouble(), geo.lat, 0.0001);
    EXPECT_EQ(w.databasePage().list().GetItemText(lyon, 1).section('.', 1).size(), 4);
    EXPECT_EQ(w.databasePage().list().GetItemData(lyon)[1].crText, colour);
    EXPECT_EQ(w.databasePage().list().GetItemText(lyon, 3), "1");
    // The camera list holds the new place, and the row is the camera it was.
    EXPECT_EQ(QString::fromStdString(w.cameraList().row(std::size_t(lyon))[db::COL_X]),
              w.databasePage().list().GetItemText(lyon, 1));
    EXPECT_EQ(QString::fromStdString(w.cameraList().row(std::size_t(lyon))[db::COL_Y]),
              w.databasePage().list().GetItemText(lyon, 2));
    EXPECT_EQ(w.cameraList().row(std::size_t(lyon)).origin, db::RowOrigin::Camera);
}

TEST_F(DatabaseMap, AnEditOfOneRowMovesThatRowsPointOnly) {
    showMap(false);
    // The text field ends its edit when the focus leaves it: the window must hold the focus.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const int lyon = listRowOf("4.8357");
    ASSERT_GE(lyon, 0);
    const auto typeIn = [&](int row, int column, const char* text) {
        QRect cell;
        ASSERT_TRUE(w.databasePage().list().GetCellRect(row, column, cell));
        QTest::mouseClick(w.databasePage().list().viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
        CXEditBox* field = CXEditBox::PeekInstance();
        ASSERT_TRUE(field && field->isVisible());
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    };
    // Lyon's row selected first: a selected row centres its point, which no edit must do.
    QRect idx;
    ASSERT_TRUE(w.databasePage().list().GetCellRect(lyon, 0, idx));
    QTest::mouseClick(w.databasePage().list().viewport(), Qt::LeftButton, {}, idx.center());
    ASSERT_EQ(w.databasePage().list().selectionModel()->currentIndex().row(), lyon);
    std::vector<QPointF> before;
    for (int row = 0; row < w.databasePage().list().GetItemCount(); ++row)
        before.push_back(map().pixelOfRow(std::size_t(row)).value());
    const auto zoom = map().viewport().zoom();
    const auto centre = map().viewport().centreWorld();

    typeIn(lyon, db::COL_Y, "46.5000");
    EXPECT_EQ(w.cameraList().row(std::size_t(lyon))[db::COL_Y], "46.5000");
    // The view stays; Lyon's point goes where its new place is, the others stay put.
    EXPECT_EQ(map().viewport().zoom(), zoom);
    EXPECT_EQ(map().viewport().centreWorld(), centre);
    const QPointF moved = map().viewport().geoToPixel({4.8357, 46.5});
    for (int row = 0; row < w.databasePage().list().GetItemCount(); ++row) {
        const QPointF now = map().pixelOfRow(std::size_t(row)).value();
        const QPointF expected = row == lyon ? moved : before[std::size_t(row)];
        EXPECT_LE((now - expected).manhattanLength(), 0.001) << row;
    }
    EXPECT_GT((moved - before[std::size_t(lyon)]).manhattanLength(), 5);
    // A click where it now is finds it.
    QTest::mouseClick(&map(), Qt::LeftButton, {}, moved.toPoint());
    EXPECT_EQ(w.databasePage().list().selectionModel()->currentIndex().row(), lyon);

    // A place that is none takes the point off the map; the others still stay.
    typeIn(lyon, db::COL_X, "abc");
    EXPECT_FALSE(map().pixelOfRow(std::size_t(lyon)));
    for (int row = 0; row < w.databasePage().list().GetItemCount(); ++row) {
        if (row == lyon) continue;
        EXPECT_LE((map().pixelOfRow(std::size_t(row)).value() - before[std::size_t(row)]).manhattanLength(), 0.001)
            << row;
    }
}

TEST_F(DatabaseMap, TilesComeFromTheServerAndTilesOffDrawsTheGraticule) {
    showMap(true);
    EXPECT_TRUE(checkBox(IDC_TILES)->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintedWithTiles(); }, 20000)) << "the tiles never covered the map";
    ASSERT_FALSE(server.requests().empty());
    for (const auto& request : server.requests())
        EXPECT_TRUE(request.userAgent.startsWith("gps-update/")) << request.userAgent.toStdString();
    EXPECT_LE(server.maxOpenRequests(), 2);

    // Tiles off: the graticule, and no request more.
    QTest::mouseClick(checkBox(IDC_TILES), Qt::LeftButton, {}, QPoint(6, 6));
    const std::size_t asked = server.requests().size();
    EXPECT_FALSE(paintedWithTiles());
    map().viewport().panBy(QPointF(300, 0));
    EXPECT_FALSE(paintedWithTiles());
    QApplication::processEvents();
    EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(DatabaseMap, TilesOffAndOnKeepTheLoaderAndWhatItKnows) {
    showMap(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintedWithTiles(); }, 20000)) << "the tiles never covered the map";
    const map::TileLayer* layer = map().tileLayer();
    ASSERT_NE(layer, nullptr);
    const std::size_t asked = server.requests().size();
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(checkBox(IDC_TILES), Qt::LeftButton, {}, QPoint(6, 6));
        EXPECT_FALSE(paintedWithTiles());
        QTest::mouseClick(checkBox(IDC_TILES), Qt::LeftButton, {}, QPoint(6, 6));
        // The same loader, its tiles still in memory: shown at once, nothing asked again.
        EXPECT_EQ(map().tileLayer(), layer);
        EXPECT_TRUE(paintedWithTiles());
    }
    QApplication::processEvents();
    EXPECT_EQ(server.requests().size(), asked);
}

} // namespace
