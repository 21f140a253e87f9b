// Camera files of every format on the database page: Import adds the rows of several files
// to the list, leaving out duplicates, and says what happened in one message; Open takes
// any of the formats in place of the list; the count under the list says how many rows
// the unit has room for.

#include <QLabel>
#include <QLocale>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

#include "app/oskelt_dlg.h"
#include "app/page_colours.h"
#include "database/db_image.h"
#include "database/ov2_file.h"
#include "device/discovery.h"
#include "gui_support/test_prompts.h"
#include "gui_support/window_driver.h"
#include "support/temp_dir.h"

using namespace gpsu;
using namespace gpsu::app;
using gpsu::test::TestPrompts;

namespace {

// X, Y, TYPE of each row, in list order.
using Places = std::vector<std::array<std::string, 3>>;

class DatabaseImport : public test::WindowTest<> {
protected:
    void SetUp() override {
        // "23,098" whatever the machine's language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        WindowTest::SetUp();
        click(IDC_PAGE_DATABASE);
    }

    // Every command of the page is seen through to its end.
    void click(int id) { clickAndWait(id); }
    QString pathOf(const std::string& name, const std::string& bytes) {
        std::ofstream(files / name, std::ios::binary) << bytes;
        return QString::fromStdString((files / name).string());
    }
    void open(const QString& path) {
        TestPrompts::instance().fileAnswers.push_back(path);
        click(IDC_OPEN);
    }
    void import(const QStringList& paths) {
        TestPrompts::instance().fileListAnswers.push_back(paths);
        click(IDC_IMPORT);
    }
    Places places() {
        Places shown;
        for (int row = 0; row < w.databasePage().list().GetItemCount(); ++row)
            shown.push_back({w.databasePage().list().GetItemText(row, 1).toStdString(),
                             w.databasePage().list().GetItemText(row, 2).toStdString(),
                             w.databasePage().list().GetItemText(row, 3).toStdString()});
        return shown;
    }
    QString rowCount() { return qobject_cast<QLabel*>(w.control(IDC_ROW_COUNT))->text(); }

    test::TempDir files;
};

const std::string UNIT_FILE = "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n"
                              "1,4.8357,45.7640,1,50,0,90\r\n"
                              "2,2.3522,48.8566,2,70,1,180\r\n";

TEST_F(DatabaseImport, AddsTheRowsOfSeveralFilesLeavingOutDuplicatesAndSaysSo) {
    open(pathOf("unit.txt", UNIT_FILE));
    ASSERT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
    EXPECT_EQ(rowCount(), "2 of 23,098 rows");

    // 8 m east of the Lyon camera, of its TYPE: a duplicate; a bad line; one new camera.
    const QString community = pathOf("community.csv", "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n"
                                                      "4.8358,45.7640,1,50,0,90\r\n"
                                                      "abc,45.1,1,50,0,0\r\n"
                                                      "-0.1276,51.5072,3,30,0,0\r\n");
    const QString gpx = pathOf("finds.gpx", R"(<?xml version="1.0"?>
<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1">
  <wpt lat="43.2965" lon="5.3698"><name>TYPE 5 SPEED 90</name>
    <desc>Type : 5
Speed Limit : 90
Direction : 0</desc></wpt>
</gpx>
)");
    import({community, gpx});

    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().front(), "2 rows added, 1 duplicate left out, 1 line skipped (community.csv line 3).");
    // Sorted as after every load: north first.
    EXPECT_EQ(places(), (Places{{"-0.1276", "51.5072", "3"},
                                {"2.3522", "48.8566", "2"},
                                {"4.8357", "45.7640", "1"},
                                {"5.3698", "43.2965", "5"}}));
    EXPECT_EQ(rowCount(), "4 of 23,098 rows");
    EXPECT_TRUE(w.control(IDC_CONVERT)->isEnabled());
}

TEST_F(DatabaseImport, RowsAlreadyInTheListKeepTheirColours) {
    // A user point read from the unit, then a camera imported beside it.
    const db::DatabaseRow userPoint{{"1", "4.8357", "45.7640", "1", "0", "1", "90"}, db::RowOrigin::UserPoint};
    w.setCameraList(db::CameraList({userPoint}));
    import({pathOf("more.csv", "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\n-0.1276,51.5072,3,30,0,0\n")});
    ASSERT_EQ(places(), (Places{{"-0.1276", "51.5072", "3"}, {"4.8357", "45.7640", "1"}}));
    EXPECT_EQ(w.cameraList().row(0).origin, db::RowOrigin::Imported);
    EXPECT_EQ(w.cameraList().row(1).origin, db::RowOrigin::UserPoint);
    EXPECT_EQ(w.databasePage().list().GetItemData(0)[1].crText, colours::ORANGE);
    EXPECT_EQ(w.databasePage().list().GetItemData(1)[1].crText, colours::USER_POINT_RED);
}

TEST_F(DatabaseImport, AFileThatCannotBeReadAddsNothingFromAnyFile) {
    open(pathOf("unit.txt", UNIT_FILE));
    const Places before = places();
    const QString good = pathOf("more.csv", "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\n-0.1276,51.5072,3,30,0,0\n");
    const QString notCameras = pathOf("notes.dat", "shopping list\nmilk\n");
    import({good, notCameras});
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().contains("notes.dat")) << messages().front().toStdString();
    EXPECT_EQ(places(), before);

    // Cancelled: nothing is read, nothing said.
    messages().clear();
    import({});
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(places(), before);
}

TEST_F(DatabaseImport, OpenTakesAnyFormatInPlaceOfTheList) {
    open(pathOf("unit.txt", UNIT_FILE));
    open(pathOf("places.kml", R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2"><Document>
  <Placemark><Point><coordinates>13.4050,52.5200,0</coordinates></Point></Placemark>
  <Placemark><Point><coordinates>north,52.5200,0</coordinates></Point></Placemark>
</Document></kml>
)"));
    EXPECT_EQ(places(), (Places{{"13.4050", "52.5200", "1"}}));
    // The skipped placemark is said; a file that is no camera file leaves the list alone.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().front(), "1 row read, 1 line skipped (places.kml line 4).");
    messages().clear();
    open(pathOf("notes.dat", "shopping list\n"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().contains("notes.dat"));
    EXPECT_EQ(places(), (Places{{"13.4050", "52.5200", "1"}}));
}

TEST_F(DatabaseImport, PointsOfInterestFilesOfNavigationDevicesAreOfferedAndRead) {
    open(pathOf("unit.txt", UNIT_FILE));
    // An OV2 file that ends in a record cut short, and a POI Loader file.
    const std::string ov2 = db::buildOv2({{{"1", "-0.1276", "51.5072", "3", "30", "0", "0"}, db::RowOrigin::Camera}});
    const QString cameras = pathOf("cams.ov2", ov2 + ov2.substr(21, 10));
    const QString poi = pathOf("poi.csv", "5.3698,43.2965,\"TYPE 5@90\",\"Direction Type : 1, Direction : 90\"\r\n");
    import({cameras, poi});
    ASSERT_FALSE(TestPrompts::instance().fileDialogs.empty());
    EXPECT_TRUE(TestPrompts::instance().fileDialogs.back().filter.contains("*.ov2 *.asc"))
        << TestPrompts::instance().fileDialogs.back().filter.toStdString();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().front().toStdString(),
              "2 rows added, 0 duplicates left out, 1 line skipped (cams.ov2 line 3).");
    EXPECT_EQ(places(), (Places{{"-0.1276", "51.5072", "3"},
                                {"2.3522", "48.8566", "2"},
                                {"4.8357", "45.7640", "1"},
                                {"5.3698", "43.2965", "5"}}));
}

// A file said to be UTF-8 that holds Latin-1 is read all the same, and Open and Import say
// so, naming the file and its first such line.
TEST_F(DatabaseImport, AFileReadAsLatin1IsToldByOpenAndImport) {
    const QString gpx = pathOf("pt.gpx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx>\n"
                                         "<wpt lat=\"41.1\" lon=\"-8.6\"><name>S\xE3o Jo\xE3o</name></wpt>\n</gpx>\n");
    const QString warning = "pt.gpx: line 3 holds bytes that are not UTF-8, as the document says it is: they are "
                            "read as Latin-1 (Windows-1252).";
    open(gpx);
    EXPECT_EQ(places(), (Places{{"-8.6000", "41.1000", "1"}}));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().front(), "1 row read, 0 lines skipped.\n" + warning);

    messages().clear();
    open(pathOf("unit.txt", UNIT_FILE));
    import({gpx});
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().front(), "1 row added, 0 duplicates left out, 0 lines skipped.\n" + warning);
}

// More bad lines than a read keeps with their reasons: Open counts them all.
TEST_F(DatabaseImport, OpenCountsEveryLineItSkipped) {
    std::string bad = "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\n";
    for (int i = 0; i < 1500; ++i) bad += "1,2\n";
    open(pathOf("bad.csv", bad + "4.8,45.7,1,50,0,90\n"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().front(),
              "1 row read, 1500 lines skipped (bad.csv line 2, line 3, line 4, line 5, line 6, …).");
}

TEST_F(DatabaseImport, AListBeyondTheUnitsRoomIsKeptCountedAndRefusedByConvert) {
    std::string community = "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\n";
    const std::size_t rows = db::DB_IMAGE_MAX_ROWS + 2;
    // 0.001° apart along a parallel: never within 10 m of each other.
    for (std::size_t i = 0; i < rows; ++i)
        community += std::to_string(i / 1000) + "." + std::to_string(1000 + i % 1000).substr(1) + ",10.0000,1,50,0,0\n";
    import({pathOf("country.csv", community)});
    EXPECT_EQ(w.databasePage().list().GetItemCount(), int(rows));
    EXPECT_EQ(rowCount(), "23,100 of 23,098 rows: 2 more than the unit holds");

    messages().clear();
    TestPrompts::instance().fileAnswers.push_back(QString::fromStdString((files / "country.kml").string()));
    click(IDC_CONVERT);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().contains("at most 23098")) << messages().front().toStdString();
    EXPECT_TRUE(w.databasePage().convertedDfu().empty());
}

} // namespace
