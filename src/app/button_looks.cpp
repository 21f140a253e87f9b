/*
 * Gives a button the shared plate and its command's icon, both passed as pointers into theGlobal's
 * tables.
 */
#include "app/button_looks.h"

namespace gpsu::app {

void dressButton(CSkinButton& button, SkinIconIndex icon) {
    button.SetBitmaps(&theGlobal.m_Bitmap[BMP_BTN_BASE].hBitmap, theGlobal.m_crTransparent);
    button.SetIcon(&theGlobal.m_hIcon[icon][ICON_16]);
    // Keeps Enter in a dialog from pressing the button through Qt's auto-default.
    button.setAutoDefault(false);
}

} // namespace gpsu::app
