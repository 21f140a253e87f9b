#include "app/oskelt_app.h"

#include "app/oskelt_dlg.h"
#include "skin/global.h"

namespace gpsu::app {

bool COskeltApp::useSimulatedUnit(const sim::SimSetup& setup, std::string& error) {
    m_simUnit = sim::openSimulatedUnit(setup, error);
    return m_simUnit != nullptr;
}

void COskeltApp::PrepareLook() {
    theGlobal.LoadSkinBitmaps();
    theGlobal.LoadSkinIcons();
    theGlobal.m_crTransparent = 0x00FF00FF;
    theGlobal.m_crBackground = 0x00FFFFFF;
    theGlobal.m_crCaptionActive = 0x00000000;
    theGlobal.m_crCaptionInactive = 0x00B2B2B2;
    theGlobal.m_crListBorder = 0x00CCCCCC;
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
