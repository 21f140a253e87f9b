#include "app/oskelt_app.h"

#include "app/oskelt_dlg.h"
#include "device/discovery.h"
#include "sim/sim_unit.h"

namespace gpsu::app {

bool COskeltApp::useSimulatedUnit(const QString& folder, int model, QString* error) {
    sim::SimOptions options;
    options.folder = folder.toStdString();
    options.modelForNewFolder = model;
    options.timing = sim::SimTiming::realistic();
    options.realTime = true;
    std::string why;
    m_simUnit = sim::SimUnit::open(options, &why);
    if (!m_simUnit) {
        if (error) *error = QStringLiteral("cannot open the simulated unit in %1: %2").arg(folder, QString::fromStdString(why));
        return false;
    }
    addSimulatedUnit(m_simUnit);
    return true;
}

int COskeltApp::InitInstance() {
    COskeltDlg window;
    window.exec();
    return 0;
}

} // namespace gpsu::app
