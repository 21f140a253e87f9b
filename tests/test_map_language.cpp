// The map picture's words in the user's language: the legend, the tile server's credit and
// the refusal of a tile address come through Qt's translators, whole, with their values
// put in.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "map/map_painter.h"
#include "map/map_points.h"
#include "tiles/tile_settings.h"
#include "tiles/tile_url.h"

using namespace gpsu::map;
using gpsu::db::DatabaseRow;
using gpsu::db::RowOrigin;

namespace {

// Every text "[ru]" and its English, installed for as long as it lives.
class MarkingTranslator : public QTranslator {
public:
    // Installing from the constructor body already reaches the overrides below, since the object
    // is a MarkingTranslator by then. The destructor takes it out again, so the tests that follow
    // see English.
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    // A QTranslator with no catalogue loaded reports itself empty. This one has texts without a
    // catalogue, so it must say otherwise.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural number are ignored. The prefix is added once per lookup,
    // so a label glued together from several translated pieces would show "[ru]" more than once,
    // or not at its front.
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("[ru]") + QString::fromUtf8(source);
    }
};

DatabaseRow row(const char* x, const char* y, const char* type, RowOrigin origin = RowOrigin::Camera) {
    DatabaseRow r;
    r.cells = {"1", x, y, type, "50", "0", "0"};
    r.origin = origin;
    return r;
}

// The entries are built anew on each call, so the labels follow whichever translator is installed
// at that moment.
std::vector<std::string> labelsOf(const std::vector<DatabaseRow>& rows) {
    std::vector<std::string> labels;
    for (const LegendEntry& entry : legendEntries(MapPoints(rows))) labels.push_back(entry.label.toStdString());
    return labels;
}

TEST(MapLanguage, TheLegendIsTranslatedWithItsValues) {
    // TYPEs 12 and 40 share one entry, the user point adds an entry of its own, and "abc" is no
    // coordinate, which brings in "no position".
    const std::vector<DatabaseRow> rows{row("4.0", "45.0", "1"), row("5.0", "45.5", "2", RowOrigin::UserPoint),
                                        row("5.5", "45.7", "12"), row("6.0", "46.0", "40"), row("abc", "45.7", "1")};
    // With four TYPEs in the shared entry the label gives their number instead of listing them.
    std::vector<DatabaseRow> many;
    for (const char* type : {"11", "12", "13", "14"}) many.push_back(row("1", "1", type));
    const std::vector<std::string> english = labelsOf(rows);
    EXPECT_EQ(english, (std::vector<std::string>{"TYPE 1", "TYPE 2", "TYPE 12, 40", "user points", "no position"}));

    // From here to the end of the test lookups are marked; the English expectations had to come
    // first.
    const MarkingTranslator ru;
    EXPECT_EQ(labelsOf(rows), (std::vector<std::string>{"[ru]TYPE 1", "[ru]TYPE 2", "[ru]TYPE 12, 40",
                                                        "[ru]user points", "[ru]no position"}));
    EXPECT_EQ(labelsOf(many), std::vector<std::string>{"[ru]4 other TYPEs"});
}

TEST(MapLanguage, TileTextsAreTranslated) {
    EXPECT_EQ(gpsu::tiles::osmAttribution().toStdString(), "\u00A9 OpenStreetMap contributors");
    const MarkingTranslator ru;
    EXPECT_EQ(gpsu::tiles::osmAttribution().toStdString(), "[ru]\u00A9 OpenStreetMap contributors");
    QString error;
    // Only {y} is left out, so the refusal has one possible cause, and its message must still show
    // the literal {y} after translation.
    EXPECT_FALSE(gpsu::tiles::TileUrlTemplate::parse(QStringLiteral("https://tiles.example/{z}/{x}.png"), &error));
    EXPECT_EQ(error.toStdString(), "[ru]the tile address has no {y}");
}

} // namespace
