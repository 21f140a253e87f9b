// Memory of the window: at rest against a simulated unit, and after a two-slot update
// driven as the window drives it (file cells, Update, the operation timer's ticks).

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/oskelt_dlg.h"
#include "device/background_operation.h"
#include "device/dfu_file.h"
#include "device/discovery.h"
#include "sim/sim_backend.h"
#include "sim/sim_unit.h"

namespace {

// Resident and peak resident memory of this process, in KiB.
std::pair<long, long> memoryKiB() {
    // Linux only: each line is a label, spaces and a number in kB. The labels are six characters
    // long, so substr(6) drops them, and stol skips the blanks and stops at the unit. A figure
    // that is not found stays 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    long rss = 0, peak = 0;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) rss = std::stol(line.substr(6));
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stol(line.substr(6));
    }
    return {rss, peak};
}

// Writes a DFU file with one image of n patterned bytes at the given address and returns its path
// as text, ready for a file cell. The bytes step by 7 and wrap at 256: 0, 7, 14, and at i = 37,
// 259 becomes 3.
std::string image(const std::filesystem::path& path, std::uint8_t alternate, std::uint32_t address, std::size_t n) {
    gpsu::DfuFile file;
    std::vector<std::uint8_t> data(n);
    for (std::size_t i = 0; i < n; ++i) data[i] = std::uint8_t(i * 7);
    file.images.push_back({alternate, true, "image", {{address, std::move(data)}}, {}});
    gpsu::writeDfuFile(path, file);
    return path.string();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The process id keeps runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("gpsu-bench-window-" + std::to_string(getpid()));
    gpsu::sim::SimOptions options;
    options.folder = folder / "unit";
    auto unit = gpsu::sim::SimUnit::open(options);
    if (!unit) return 1;
    // Real USB is turned off and the simulated unit registered before the window is built and
    // polls for a unit.
    gpsu::setUsbEnabled(false);
    gpsu::addSimulatedUnit(unit);

    gpsu::app::COskeltDlg w;
    w.setPauses(false);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return 1;
    // Presence check and interface tick are called directly, so the reading at rest does not
    // depend on when timers fire.
    w.pollPresenceNow();
    w.OnTimerUi();
    QApplication::processEvents();
    const auto rest = memoryKiB();

    // Rows 0 and 2 are the two slots used; 512 KiB here and 256 KiB below make up the 768 KiB
    // named in the printout.
    w.updatePage().list().SetCellText(0, 1, QString::fromStdString(image(folder / "db.dfu", 1, 0x100000, 512 * 1024)));
    w.updatePage().list().SetCellText(2, 1,
                                      QString::fromStdString(image(folder / "KT408.dfu", 0, 0x08000000, 256 * 1024)));
    w.updatePage().onUpdate();
    // Each pass lets the workers finish, delivers their events, then ticks if the operation timer
    // is running. The device is waited for before the tick, so no time is spent on ticks during an
    // operation. The limit of 10000 passes ends the loop even if the update never finishes.
    for (int i = 0; i < 10000 && w.sequence().updating(); ++i) {
        w.workers().waitForAll();
        QApplication::processEvents();
        if (w.operationTimer().isActive()) {
            w.unit().device().waitForOperation();
            w.sequence().tick();
        }
    }
    // Read while the window still exists, so the difference shows what the update left resident;
    // the peak also includes what was held only for a while.
    const auto after = memoryKiB();
    std::printf("window memory (resident KiB)\n");
    std::printf("  at rest (baseline)        %8ld  (peak %ld)\n", rest.first, rest.second);
    std::printf("  after a 768 KiB update    %8ld  (peak %ld), %+ld against rest\n", after.first, after.second,
                after.first - rest.first);
    std::printf("  update %s\n", w.sequence().completed() ? "completed" : "did not complete");
    std::filesystem::remove_all(folder);
    // An update that did not complete fails the run; the memory figures have no limit and are only
    // printed.
    return w.sequence().completed() ? 0 : 1;
}
