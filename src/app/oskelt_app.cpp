#include "app/oskelt_app.h"

#include "app/oskelt_dlg.h"
#include "sim/sim_backend.h"
#include "sim/sim_unit.h"
#include "skin/global.h"
#include "util/utf8_path.h"

namespace gpsu::app {

bool COskeltApp::useSimulatedUnit(const QString& folder, int model, sim::SimProfile profile,
                                  const sim::SimFaults& faults, QString* error) {
    sim::SimOptions options;
    options.folder = pathFromUtf8(folder.toStdString());
    options.modelForNewFolder = model;
    options.profile = profile;
    options.timing = sim::SimTiming::realistic();
    options.realTime = true;
    std::string why;
    m_simUnit = sim::SimUnit::open(options, &why);
    if (!m_simUnit) {
        if (error)
            *error =
                QStringLiteral("cannot open the simulated unit in %1: %2").arg(folder, QString::fromStdString(why));
        return false;
    }
    m_simUnit->setFaults(faults);
    addSimulatedUnit(m_simUnit);
    return true;
}

void COskeltApp::PrepareLook() {
    theGlobal.LoadSkinBitmaps();
    theGlobal.LoadSkinIcons();
    // Made before the window rather than after it: the window prepares its lists, and
    // gives them these fonts, as it is built.
    theGlobal.MakeFont(0, QStringLiteral("Arial"), 8, false);
    theGlobal.MakeFont(1, QStringLiteral("Arial"), 9, false);
}

int COskeltApp::InitInstance() {
    PrepareLook();
    COskeltDlg window;
    window.exec();
    return 0;
}

} // namespace gpsu::app
