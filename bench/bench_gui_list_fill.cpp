// Filling the database list the way the upload and the text import do: 16000 rows of
// seven text cells, then one sort by latitude. Prints the time of each way of filling
// beside the row-by-row baseline, and the peak resident memory. Budget: fill and sort
// under 100 ms.

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "listctrl/xlistctrl.h"

namespace {

using namespace gpsu;

// A constexpr row count fixes every run at the same size, so the times of the different ways of
// filling can be compared directly.
constexpr int ROWS = 16000;
constexpr Rgb PAGE_TEXT = rgb(242, 149, 48);

// Sorts descending: b's key minus a's is negative when a lies further north, which puts a first.
// Latitudes become whole ten-thousandths of a degree, cut toward zero, so digits beyond the fourth
// decimal cannot order two rows. Both texts are parsed again on each call, a cost that KeyByY
// avoids.
int CompareRowsByY(const CXListRow& a, const CXListRow& b) {
    const auto key = [](const CXListRow& row) { return static_cast<long long>(row.texts[2].toDouble() * 10000); };
    const long long difference = key(b) - key(a);
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

// The same order as a key: a latitude read once per row.
double KeyByY(const CXListRow& row) {
    // Cuts to a whole number exactly as CompareRowsByY does, so both sorts treat the same rows as
    // equal. Change the two together.
    return static_cast<double>(static_cast<long long>(row.texts[2].toDouble() * 10000));
}

void Sort(CXListCtrl& list, bool keyed) {
    // The key itself ascends, so the descending order has to be asked for here; the comparison
    // already has it built in.
    if (keyed) list.SortItemsByKey(KeyByY, Qt::DescendingOrder);
    else list.SortItems(CompareRowsByY);
}

// The multiplier scatters the latitudes so that the sort has real work: row 1 gets 40.7919, while
// row 13 gives 102947, wraps to 2947 and gets 40.2947. 7919 shares no factor with 100000, so no
// two of the 16000 rows get the same latitude text. The largest product, about 127 million, fits
// an int.
QStringList Texts(int i) {
    return {QString::number(i + 1),
            QString::number(8.0 + (i * 31 % 997) / 1000.0, 'f', 4),
            QString::number(40.0 + (i * 7919 % 100000) / 10000.0, 'f', 4),
            "1",
            "50",
            "0",
            "180"};
}

// A fresh list for each run, shown and with its first events handled before the caller starts its
// timer, so window creation stays out of the figures. Latitude must remain column 2, where both
// sort functions read it.
struct Setup {
    CXListCtrl list;
    Setup() {
        list.resize(500, 400);
        for (const char* name : {"IDX", "X", "Y", "TYPE", "SPEED", "DIRTYPE", "DIRECTION"})
            list.InsertColumn(list.GetColumnCount(), name, Qt::AlignLeft, 70);
        list.SetListFont();
        list.show();
        QApplication::processEvents();
    }
};

void Settle() {
    // Handling events can post further ones, so one pass may not be enough. The callers do this
    // before reading the timer, so the repaint counts as part of the time.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

double Bulk(bool keyed) {
    Setup s;
    QElapsedTimer timer;
    timer.start();
    std::vector<CXListRow> rows;
    rows.reserve(ROWS);
    for (int i = 0; i < ROWS; ++i) {
        CXListRow row = s.list.MakeRow(Texts(i), s.list.m_crText, s.list.m_crBackground);
        // Starts at 1, so the index column keeps the plain text colour and is not made editable;
        // RowByRow does the same.
        for (int k = 1; k < 7; ++k) {
            row.cells[k].bEditCell = true;
            row.cells[k].crText = PAGE_TEXT;
        }
        rows.push_back(std::move(row));
    }
    // The rows are moved in, so the vector must not be read afterwards.
    s.list.InsertRows(0, std::move(rows));
    Sort(s.list, keyed);
    Settle();
    return timer.nsecsElapsed() / 1e6;
}

void RowByRow(CXListCtrl& list, bool keyed) {
    for (int i = 0; i < ROWS; ++i) {
        const QStringList texts = Texts(i);
        // The later calls use the row number returned here, not i.
        const int row = list.InsertRow(i, texts[0], list.m_crText, list.m_crBackground);
        for (int k = 1; k < 7; ++k) {
            list.SetEditCell(row, k, XLIST_DEFAULT_EDIT_STYLE);
            list.SetCellText(row, k, texts[k], PAGE_TEXT);
        }
    }
    Sort(list, keyed);
}

double Batched() {
    Setup s;
    QElapsedTimer timer;
    timer.start();
    {
        // The inner scope ends the batch before Settle, so whatever its end costs falls inside the
        // measured time.
        CXListCtrl::Batch batch(s.list);
        RowByRow(s.list, true);
    }
    Settle();
    return timer.nsecsElapsed() / 1e6;
}

double Unbatched() {
    Setup s;
    QElapsedTimer timer;
    timer.start();
    RowByRow(s.list, false);
    Settle();
    return timer.nsecsElapsed() / 1e6;
}

double SortOnly(bool keyed) {
    Setup s;
    std::vector<CXListRow> rows;
    for (int i = 0; i < ROWS; ++i) rows.push_back(s.list.MakeRow(Texts(i), 0, 0));
    s.list.InsertRows(0, std::move(rows));
    // The fill and its repaint are finished here, before the timer starts, leaving only the sort
    // and the repaint after it to be measured.
    Settle();
    QElapsedTimer timer;
    timer.start();
    Sort(s.list, keyed);
    Settle();
    return timer.nsecsElapsed() / 1e6;
}

// The best of a few runs: the machine is shared, and the first run also pays for fonts.
template <class F>
double Best(F run) {
    double best = run();
    // Five runs in all, counting the one above.
    for (int i = 0; i < 4; ++i) best = std::min(best, run());
    return best;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which reads the variable when it is built. A platform already
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double bulk = Best([] { return Bulk(true); });
    const double bulkCompared = Best([] { return Bulk(false); });
    const double batched = Best(Batched);
    const double sortKeyed = Best([] { return SortOnly(true); });
    const double sortCompared = Best([] { return SortOnly(false); });
    const double unbatched = Best(Unbatched);
    rusage usage{};
    // The peak covers the whole process up to here, all ways of filling together, so it cannot be
    // put down to one of them. Linux reports it in KiB, hence the division by 1024 below.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("database list, %d rows of 7 cells, shown: fill, sort by latitude, repaint\n", ROWS);
    std::printf("  InsertRows + SortItemsByKey          %7.1f ms  (budget 100 ms)\n", bulk);
    std::printf("  row by row in a Batch + by key       %7.1f ms  (budget 100 ms)\n", batched);
    std::printf("  InsertRows + SortItems (comparison)  %7.1f ms\n", bulkCompared);
    std::printf("  baseline: row by row, no batch,      %7.1f ms\n", unbatched);
    std::printf("            sorted by comparison\n");
    std::printf("  the sort alone: by key %.1f ms, by comparison %.1f ms\n", sortKeyed, sortCompared);
    std::printf("  peak resident memory                 %7.1f MiB\n", usage.ru_maxrss / 1024.0);
    // Only the two ways that have a budget decide the exit code; the comparison sort and the
    // baseline are just printed.
    return bulk < 100 && batched < 100 ? 0 : 1;
}
