#include "app/oskelt_app.h"

#include "app/oskelt_dlg.h"
#include "skin/global.h"

namespace gpsu::app {

bool COskeltApp::useSimulatedUnit(const sim::SimSetup& setup, std::string& error) {
    std::shared_ptr<sim::SimUnit> unit = sim::openSimulatedUnit(setup, error);
    if (!unit) return false;
    m_simUnits.push_back(std::move(unit));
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
